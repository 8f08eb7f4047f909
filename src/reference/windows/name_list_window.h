#pragma once

#include <QWidget>

class NameListPanel;

// A window that edits one list of names through a NameListPanel: a double click
// runs Rename, the delete keys and cDel run Delete, Insert and cAdd run Add,
// each inside Run_Guarded; the list follows the window's size.
class NameListWindow : public QWidget {
public:
    // The design size, which the sub window opens at.
    QSize sizeHint() const override;

protected:
    // designTwips: the window's design size; the rest as NameListPanel takes it.
    NameListWindow(QWidget* parent, const QString& caption, QSize designTwips, const QString& listName,
                   QPoint buttonsAt, int listTop);

    void resizeEvent(QResizeEvent* event) override;

    virtual void renameRow(int row) = 0;
    virtual void deleteRow(int row) = 0;
    virtual void addName() = 0;

    // "Удалить - '<the line>' ?" with Yes and No and the question icon; true on Yes.
    bool confirmDelete(int row) const;

    NameListPanel* panel_;

private:
    QSize designTwips_;
};
