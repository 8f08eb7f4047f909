#pragma once

#include "products/price_lines.h"
#include "products/windows/prod_panel_parts.h"
#include "reference/units.h"

#include <vector>

class Grid;
class QComboBox;
class QLineEdit;

// The products window's price lines: the grid sgrPrice with its editors
// txtEditPrice (price and markup) and cboEDI (unit). A selected, stored or
// refilled line asks for the markup rules to be shown again (rulesToShow).
class PricePanel : public ProdGridPanel {
    Q_OBJECT
public:
    PricePanel(QWidget* window, ShownCode code);

    Grid* grid() const { return sgrPrice_; }
    // Fills the grid with the product's lines and selects the first.
    void Show_Price(const QString& code);
    // ID_Sel of the selected line; 0 without one.
    qint64 selectedSupplier() const;

Q_SIGNALS:
    void rulesToShow();

private:
    CellEditor cellEditor(int row, int column, int charCode) override;
    bool editorKeyPasses(int row, int column, int charCode) override;
    bool endEdit(int row, int column) override;
    void editClosed() override;

    CellEditor sgrPrice_BeginEdit(int row, int column);
    void sgrPrice_EndEdit(int row, int column);
    void sgrPrice_CancelEdit();
    void sgrPrice_GotFocus();
    void sgrPrice_SelectionChange();
    void sgrPrice_ColWidthChanged(int column, int width);
    void txtEditPrice_GotFocus();
    bool txtEditPrice_KeyPress(int keyAscii);

    ShownCode code_;
    Grid* sgrPrice_;
    QComboBox* cboEDI_;
    QLineEdit* txtEditPrice_;
    std::vector<PriceLine> priceLines_; // one per row
    std::vector<Unit> units_;           // the items of cboEDI
    QString beforeEdit_;                // the edited cell's text when the edit began
    bool filling_ = false;
};
