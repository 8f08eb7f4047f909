#pragma once

#include "platform/grid_edit.h"

#include <QWidget>

class Grid;
class PopupMenu;
class QLineEdit;

// "Поставщики": the suppliers in the grid sgrPostav (name, comment, hidden ID),
// in table order. The popup cPPostav on the grid (right button, or the
// context-menu key on a selected row) adds an empty supplier or deletes the
// selected one by its ID after a question. A name or comment is entered in
// place: a double click or F2 on column 1 or 2 puts txtEdit over the cell, Enter
// stores it at once (the empty text as Null), and so does leaving it; Esc drops it.
class frmPostavshiki : public QWidget, private GridEditHost {
    Q_OBJECT
public:
    explicit frmPostavshiki(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_SGR_Postav();
    void Load_Menu_Poastav();
    void Load_Data();
    void sgrPostav_MouseUp(int button, int x, int y);
    void sgrPostav_KeyDown(int keyCode);
    void cPPostav_Click(int item);
    void addPostav();
    void delPostav();
    CellEditor cellEditor(int row, int column, int charCode) override;
    bool endEdit(int row, int column) override;
    void storeEdit(int row, int column);
    qint64 rowId(int row) const;

    Grid* sgrPostav_;
    QLineEdit* txtEdit_;
    PopupMenu* cPPostav_;
};
