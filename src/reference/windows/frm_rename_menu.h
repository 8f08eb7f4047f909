#pragma once

#include <QWidget>

class NameListPanel;

// "Варианты меню": the names of the menu variants in the list lMenu, added,
// renamed and deleted; after each change every name is saved and Menu_Types
// reloaded. A name is kept exactly as typed; at most 100 names.
class frmRenameMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmRenameMenu(QWidget* parent = nullptr);

    // The design size, which the sub window opens at.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Load_List();
    void Rename(int row);
    void Delete(int row);
    void Add();
    QStringList names() const;

    NameListPanel* panel_;
};
