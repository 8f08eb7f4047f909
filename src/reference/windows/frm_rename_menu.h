#pragma once

#include "reference/windows/name_list_window.h"

// "Варианты меню": the names of the menu variants in the list lMenu, added,
// renamed and deleted; after each change every name is saved and Menu_Types
// reloaded. A name is kept exactly as typed; at most 100 names.
class frmRenameMenu : public NameListWindow {
    Q_OBJECT
public:
    explicit frmRenameMenu(QWidget* parent = nullptr);

private:
    void loadList();
    void renameRow(int row) override;
    void deleteRow(int row) override;
    void addName() override;
    QStringList names() const;
};
