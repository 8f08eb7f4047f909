#pragma once

#include "reference/windows/name_list_window.h"

// "Точки реализации": the points of sale in the list lReal in record order,
// each line holding its point's ID; added, renamed and deleted by ID. A point
// another copy of the program removed meanwhile gives a box and the list read
// again, nothing written. The list changes only after the table did.
class fReal : public NameListWindow {
    Q_OBJECT
public:
    explicit fReal(QWidget* parent = nullptr);

private:
    void loadList();
    void renameRow(int row) override;
    void deleteRow(int row) override;
    void addName() override;
    void pointGone();
};
