#pragma once

#include <QWidget>

class NameListPanel;

// "Точки реализации": the points of sale in the list lReal in record order,
// each line holding its point's ID; added, renamed and deleted by ID. A point
// another copy of the program removed meanwhile gives a box and the list read
// again, nothing written. The list changes only after the table did.
class fReal : public QWidget {
    Q_OBJECT
public:
    explicit fReal(QWidget* parent = nullptr);

    // The design size, which the sub window opens at.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Load_List();
    void Rename(int row);
    void Delete(int row);
    void Add();
    void Point_Gone();

    NameListPanel* panel_;
};
