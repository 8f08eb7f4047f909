#pragma once

#include "products/nac_rules.h"
#include "products/windows/prod_panel_parts.h"

#include <functional>
#include <vector>

class Grid;
class PopupMenu;
class QComboBox;
class QLineEdit;

// The products window's markup rules by point of sale: the grid sgrNac with its
// editors cboEdit (point) and txtEdit (markup or price) and its popup cPNac. The
// prices are worked out from the line selected in the price grid, whose
// supplier the panel asks for.
class NacPanel : public ProdGridPanel {
    Q_OBJECT
public:
    NacPanel(QWidget* window, ShownCode code, std::function<qint64()> selectedSupplier);

    Grid* grid() const { return sgrNac_; }
    PopupMenu* menu() const { return cPNac_; }
    void Load_Menu_Nac();
    // Fills the grid with the product's rules, keeping the selected cell.
    void Show_Nac();

private:
    CellEditor cellEditor(int row, int column, int charCode) override;
    bool editorKeyPasses(int row, int column, int charCode) override;
    bool endEdit(int row, int column) override;
    void editClosed() override;

    CellEditor sgrNac_BeginEdit(int row, int column);
    bool sgrNac_EndEdit(int row, int column);
    void sgrNac_CancelEdit();
    void sgrNac_KeyDown(int keyCode);
    void sgrNac_MouseUp(int button, int x, int y);
    void sgrNac_GotFocus();
    void sgrNac_ColWidthChanged(int column, int width);
    void sgrNac_ColOrderChanged();
    void cPNac_Click(int number);
    void txtEdit_GotFocus();
    bool txtEdit_KeyPress(int keyAscii);
    void Nac_Add();
    void Nac_Del();

    ShownCode code_;
    std::function<qint64()> selectedSupplier_;
    Grid* sgrNac_;
    QLineEdit* txtEdit_;
    QComboBox* cboEdit_;
    PopupMenu* cPNac_;
    std::vector<NacRule> rules_;    // one per row; an added row has ID 0
    std::vector<PointItem> points_; // the items of cboEdit
    QString beforeEdit_;            // the edited cell's text when the edit began
};
