/*
 * Fills the price grid from the product's lines and lets price, markup and unit be edited in
 * place. Grid row r shows priceLines_[r - 1], and Show_Price refills both together, so later
 * lookups by row depend on that pairing. An edit goes from cellEditor, which remembers the shown
 * text and picks an editor, through endEdit, which stores the value, to editClosed, which hides
 * the editors. A new selection, a refill that brought lines and an edit that got past its store
 * without an exception emit rulesToShow.
 */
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

// Grid columns count from 1, in the order of the cells array in Show_Price: kUnit is 8 and takes
// cells[7]. A column added here needs its text at the same place there.
enum PriceColumn { kSupplier = 1, kKol, kPrice, kNac, kDate, kIdSel, kLineId, kUnit };

} // namespace

PricePanel::PricePanel(QWidget* window, ShownCode code)
    : ProdGridPanel(window), code_(std::move(code)), sgrPrice_(prodGrid(window, "sgrPrice", QString())),
      cboEDI_(makeEditor<QComboBox>(window, "cboEDI")),
      txtEditPrice_(makeEditor<QLineEdit>(window, "txtEditPrice"))
{
    sgrPrice_->setEditHost(this);
    onGotFocus(txtEditPrice_, [this] { txtEditPrice_GotFocus(); });
    connectGuarded(sgrPrice_, &Grid::selectionChanged, this, &PricePanel::sgrPrice_SelectionChange);
    connectGuarded(sgrPrice_, &Grid::gotFocus, this, &PricePanel::sgrPrice_GotFocus);
    connectGuarded(sgrPrice_, &Grid::columnWidthChanged, this, &PricePanel::sgrPrice_ColWidthChanged);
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
    const int row = sgrPrice_->selectedRow();
    // Row 0 means no selection and gives supplier 0, as does a row beyond the list; row 3 reads
    // priceLines_[2].
    return row >= 1 && row <= int(priceLines_.size()) ? priceLines_[size_t(row - 1)].supplier : 0;
}

void PricePanel::Show_Price(const QString& code)
{
    // Clearing, adding rows and selecting a cell can each change the selection. While filling_ is
    // set, sgrPrice_SelectionChange stays quiet, so the rules are not asked for from a half-filled
    // grid.
    filling_ = true;
    sgrPrice_->clear();
    priceLines_.clear();
    priceLines_ = priceLines(code);
    for (const PriceLine& l : priceLines_) {
        const int row = sgrPrice_->addRow();
        const QString cells[] = {l.supplierName, l.kol, l.price, l.nac, l.date,
                                 QString::number(l.supplier), QString::number(l.id), l.pref};
        for (int column = kSupplier; column <= kUnit; ++column)
            sgrPrice_->setCellValue(row, column, cells[column - 1]);
    }
    if (!priceLines_.empty())
        sgrPrice_->selectCell(1, 1);
    filling_ = false;
    // Emitted after the first line is selected, so a listener that calls selectedSupplier gets the
    // new product's supplier. A product without lines emits nothing.
    if (!priceLines_.empty())
        Q_EMIT rulesToShow();
}

void PricePanel::sgrPrice_GotFocus()
{
    selectFirstCell(*sgrPrice_);
}

// The rules' prices follow the line now selected.
void PricePanel::sgrPrice_SelectionChange()
{
    if (!filling_)
        Q_EMIT rulesToShow();
}

void PricePanel::sgrPrice_ColWidthChanged(int column, int width)
{
    saveProdColWidth(kPriceWidthKey, column, width);
}

// Every edit ends here, committed or cancelled.
void PricePanel::sgrPrice_CancelEdit()
{
    txtEditPrice_->hide();
    cboEDI_->hide();
}

CellEditor PricePanel::sgrPrice_BeginEdit(int row, int column)
{
    // Used twice in sgrPrice_EndEdit: to see whether the text was changed, and to put the cell
    // back when the store fails.
    beforeEdit_ = sgrPrice_->cellText(row, column);
    if (column == kPrice || column == kNac) {
        txtEditPrice_->setText(beforeEdit_);
        return {txtEditPrice_, true};
    }
    if (column != kUnit)
        return {};
    cboEDI_->clear();
    units_.clear();
    units_ = readUnits();
    // The items of cboEDI and units_ run in parallel, so an index in the box is also the index of
    // the unit. A line whose unit is not in the list leaves own at -1, which shows the box with
    // nothing chosen.
    int own = -1;
    for (const Unit& u : units_) {
        cboEDI_->addItem(u.pref);
        if (u.id == priceLines_[size_t(row - 1)].unit)
            own = cboEDI_->count() - 1;
    }
    cboEDI_->setCurrentIndex(own);
    return {cboEDI_};
}

// The unit list ends its edit also with no unit chosen.
void PricePanel::sgrPrice_EndEdit(int row, int column)
{
    PriceLine& line = priceLines_[size_t(row - 1)];
    Postav result = Postav::NotFound;
    if (column == kPrice || column == kNac) {
        // A value left as shown stores nothing: the shown value is rounded.
        const QString typed = txtEditPrice_->text();
        // Without this, opening and closing the editor would replace the stored value with its
        // rounded form. An emptied cell is not caught here and goes on to the store.
        if (!typed.isEmpty() && typed == beforeEdit_)
            return;
        sgrPrice_->setCellValue(row, column, typed);
        storeOrRestore(*sgrPrice_, row, column, beforeEdit_, [&] {
            result = Rec_Postav(line.id, column == kPrice ? PriceField::Price : PriceField::Nac, typed);
        });
    } else if (column == kUnit) {
        const int chosen = cboEDI_->currentIndex();
        sgrPrice_->setCellValue(row, column, cboEDI_->currentText());
        const std::optional<qint64> unit = chosen >= 0 ? std::optional(units_[size_t(chosen)].id) : std::nullopt;
        storeOrRestore(*sgrPrice_, row, column, beforeEdit_, [&] { result = Rec_Postav(line.id, PriceField::Unit, QString(), unit); });
        // Keeps the line in step with the database, so that the next edit of this cell preselects
        // the unit just stored.
        if (result == Postav::Stored)
            line.unit = *unit;
    } else {
        return;
    }
    // A refused value comes back as a result, not as an exception, so storeOrRestore has not
    // undone the cell and the old text is put back here.
    if (result == Postav::BadValue)
        sgrPrice_->setCellValue(row, column, beforeEdit_);
    Q_EMIT rulesToShow();
}

void PricePanel::txtEditPrice_GotFocus()
{
    Select_All_Text();
}

// A price or markup takes digits and the comma.
bool PricePanel::txtEditPrice_KeyPress(int keyAscii)
{
    return Key_Num(keyAscii, false);
}
