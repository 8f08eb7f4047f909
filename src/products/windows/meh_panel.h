#pragma once

#include "products/meh_obr.h"
#include "products/windows/prod_panel_parts.h"

class Grid;
class PopupMenu;
class QLineEdit;

// The products window's processing losses: the grid sgrMeh with its editor
// txtEdit2 (a variant's name, or a value) and its popup cPMeh.
class MehPanel : public ProdGridPanel {
    Q_OBJECT
public:
    MehPanel(QWidget* window, ShownRow row);

    Grid* grid() const { return sgrMeh_; }
    PopupMenu* menu() const { return cPMeh_; }
    void Load_Menu_Meh();
    // Fills the grid from the shown product: months, variants or the standard row.
    void Show_Meh();

private:
    CellEditor cellEditor(int row, int column, int charCode) override;
    bool editorKeyPasses(int row, int column, int charCode) override;
    bool endEdit(int row, int column) override;
    void editClosed() override;

    CellEditor sgrMeh_BeginEdit(int row, int column);
    void sgrMeh_EndEdit(int row, int column);
    void sgrMeh_CancelEdit();
    void sgrMeh_KeyDown(int keyCode);
    void sgrMeh_MouseUp(int button, int x, int y);
    void sgrMeh_GotFocus();
    void sgrMeh_ColWidthChanging(int column, int width);
    void cPMeh_Click(int number);
    void txtEdit2_GotFocus();
    bool txtEdit2_KeyPress(int column, int keyAscii);
    // The slot of the selected row; −1 without one.
    int selectedSlot() const;

    ShownRow row_;
    Grid* sgrMeh_;
    QLineEdit* txtEdit2_;
    PopupMenu* cPMeh_;
    MehView meh_;        // what the grid shows
    QString beforeEdit_; // the edited cell's text when the edit began
};
