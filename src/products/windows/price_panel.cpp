#include "products/windows/price_panel.h"

#include "common/base_func.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/guarded_connect.h"
#include "platform/select_all_text.h"
#include "products/prod_columns.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

enum PriceColumn { kSupplier = 1, kKol, kPrice, kNac, kDate, kIdSel, kLineId, kUnit };

} // namespace

PricePanel::PricePanel(QWidget* window, ShownCode code)
    : ProdGridPanel(window), code_(std::move(code)), sgrPrice(prodGrid(window, "sgrPrice", QString())),
      cboEDI(makeEditor<QComboBox>(window, "cboEDI")),
      txtEditPrice(makeEditor<QLineEdit>(window, "txtEditPrice"))
{
    sgrPrice->setEditHost(this);
    onGotFocus(txtEditPrice, [this] { txtEditPrice_GotFocus(); });
    connectGuarded(sgrPrice, &Grid::selectionChanged, this, &PricePanel::sgrPrice_SelectionChange);
    connectGuarded(sgrPrice, &Grid::gotFocus, this, &PricePanel::sgrPrice_GotFocus);
    connectGuarded(sgrPrice, &Grid::columnWidthChanged, this, &PricePanel::sgrPrice_ColWidthChanged);
}

CellEditor PricePanel::cellEditor(int row, int column, int)
{
    return sgrPrice_BeginEdit(row, column);
}

bool PricePanel::editorKeyPasses(int, int, int charCode)
{
    return txtEditPrice_KeyPress(charCode);
}

bool PricePanel::endEdit(int row, int column)
{
    sgrPrice_EndEdit(row, column);
    return true;
}

void PricePanel::editClosed()
{
    sgrPrice_CancelEdit();
}

qint64 PricePanel::selectedSupplier() const
{
    const int row = sgrPrice->selectedRow();
    return row >= 1 && row <= int(priceLines_.size()) ? priceLines_[size_t(row - 1)].supplier : 0;
}

void PricePanel::Show_Price(const QString& code)
{
    filling_ = true;
    sgrPrice->clear();
    priceLines_.clear();
    priceLines_ = Price_Lines(code);
    for (const PriceLine& l : priceLines_) {
        const int row = sgrPrice->addRow();
        const QString cells[] = {l.supplierName, l.kol, l.price, l.nac, l.date,
                                 QString::number(l.supplier), QString::number(l.id), l.pref};
        for (int column = kSupplier; column <= kUnit; ++column)
            sgrPrice->setCellValue(row, column, cells[column - 1]);
    }
    if (!priceLines_.empty())
        sgrPrice->selectCell(1, 1);
    filling_ = false;
    if (!priceLines_.empty())
        Q_EMIT rulesToShow();
}

void PricePanel::sgrPrice_GotFocus()
{
    selectFirstCell(*sgrPrice);
}

// The rules' prices follow the line now selected.
void PricePanel::sgrPrice_SelectionChange()
{
    if (!filling_)
        Q_EMIT rulesToShow();
}

void PricePanel::sgrPrice_ColWidthChanged(int column, int width)
{
    Save_Prod_Col_Width(kPriceWidthKey, column, width);
}

// Every edit ends here, committed or cancelled.
void PricePanel::sgrPrice_CancelEdit()
{
    txtEditPrice->hide();
    cboEDI->hide();
}

CellEditor PricePanel::sgrPrice_BeginEdit(int row, int column)
{
    beforeEdit_ = sgrPrice->cellText(row, column);
    if (column == kPrice || column == kNac) {
        txtEditPrice->setText(beforeEdit_);
        return {txtEditPrice, true};
    }
    if (column != kUnit)
        return {};
    cboEDI->clear();
    units_.clear();
    units_ = Read_Units();
    int own = -1;
    for (const Unit& u : units_) {
        cboEDI->addItem(u.pref);
        if (u.id == priceLines_[size_t(row - 1)].unit)
            own = cboEDI->count() - 1;
    }
    cboEDI->setCurrentIndex(own);
    return {cboEDI};
}

// The unit list ends its edit also with no unit chosen.
void PricePanel::sgrPrice_EndEdit(int row, int column)
{
    PriceLine& line = priceLines_[size_t(row - 1)];
    Postav result = Postav::NotFound;
    if (column == kPrice || column == kNac) {
        // A value left as shown stores nothing: the shown value is rounded.
        const QString typed = txtEditPrice->text();
        if (!typed.isEmpty() && typed == beforeEdit_)
            return;
        sgrPrice->setCellValue(row, column, typed);
        storeOrRestore(*sgrPrice, row, column, beforeEdit_, [&] {
            result = Rec_Postav(line.id, column == kPrice ? PriceField::Price : PriceField::Nac, typed);
        });
    } else if (column == kUnit) {
        const int chosen = cboEDI->currentIndex();
        sgrPrice->setCellValue(row, column, cboEDI->currentText());
        const std::optional<qint64> unit = chosen >= 0 ? std::optional(units_[size_t(chosen)].id) : std::nullopt;
        storeOrRestore(*sgrPrice, row, column, beforeEdit_, [&] { result = Rec_Postav(line.id, PriceField::Unit, QString(), unit); });
        if (result == Postav::Stored)
            line.unit = *unit;
    } else {
        return;
    }
    if (result == Postav::BadValue)
        sgrPrice->setCellValue(row, column, beforeEdit_);
    Q_EMIT rulesToShow();
}

void PricePanel::txtEditPrice_GotFocus()
{
    Select_All_Text();
}

// A price or markup takes digits and the comma.
bool PricePanel::txtEditPrice_KeyPress(int KeyAscii)
{
    return Key_Num(KeyAscii, false);
}
