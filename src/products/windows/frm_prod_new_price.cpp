// The price grid and the markup grid of the products window.
#include "products/windows/frm_prod_new.h"

#include "common/guard.h"
#include "common/messages.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Show_Price fills columns kSupplier to kUnit from an array in this same order, so a column added
// or moved here must be moved there too.
enum PriceColumn { kSupplier = 1, kKol, kPrice, kNac, kDate, kIdSel, kLineId, kUnit };
enum NacColumn { kPoint = 1, kMarkup, kPointPrice };

constexpr int kRightButton = 2;

} // namespace

void frmProdNew::selectFirstCell(Grid& grid)
{
    // Selected row 0 means nothing is selected yet. A grid that already has a selection keeps it
    // when the focus comes back.
    if (grid.rowCount() > 0 && grid.selectedRow() == 0)
        grid.selectCell(1, 1);
}

// Wires the three grids and two of the popups to their handlers. The lambdas drop the signal
// arguments that a handler does not take.
void frmProdNew::connectGrids()
{
    connect(sgrPrice, &Grid::selectionChanged, this, &frmProdNew::sgrPrice_SelectionChange);
    connect(sgrPrice, &Grid::gotFocus, this, &frmProdNew::sgrPrice_GotFocus);
    connect(sgrPrice, &Grid::beginEdit, this,
            [this](int row, int column, int, bool& cancel) { sgrPrice_BeginEdit(row, column, cancel); });
    // The value carried by the signal is ignored: the EndEdit handlers read the text from the
    // editor control itself, so the editor must still hold it at this point.
    connect(sgrPrice, &Grid::endingEdit, this,
            [this](int row, int column, const QVariant&, bool&) { sgrPrice_EndEdit(row, column); });
    connect(sgrPrice, &Grid::editCancelled, this, &frmProdNew::sgrPrice_CancelEdit);

    connect(sgrNac, &Grid::gotFocus, this, &frmProdNew::sgrNac_GotFocus);
    connect(sgrNac, &Grid::beginEdit, this,
            [this](int row, int column, int, bool& cancel) { sgrNac_BeginEdit(row, column, cancel); });
    connect(sgrNac, &Grid::endingEdit, this,
            [this](int row, int column, const QVariant&, bool&) { sgrNac_EndEdit(row, column); });
    connect(sgrNac, &Grid::editCancelled, this, &frmProdNew::sgrNac_CancelEdit);
    connect(sgrNac, &Grid::keyDown, this, [this](int& keyCode, int) { sgrNac_KeyDown(keyCode); });
    connect(sgrNac, &Grid::mouseUp, this, [this](int button, int, int x, int y) { sgrNac_MouseUp(button, x, y); });
    connect(cPNac, &PopupMenu::click, this, &frmProdNew::cPNac_Click);

    connect(sgrMeh, &Grid::gotFocus, this, &frmProdNew::sgrMeh_GotFocus);
    connect(sgrMeh, &Grid::beginEdit, this,
            [this](int row, int column, int, bool& cancel) { sgrMeh_BeginEdit(row, column, cancel); });
    connect(sgrMeh, &Grid::endingEdit, this,
            [this](int row, int column, const QVariant&, bool&) { sgrMeh_EndEdit(row, column); });
    connect(sgrMeh, &Grid::editCancelled, this, &frmProdNew::sgrMeh_CancelEdit);
    connect(sgrMeh, &Grid::keyDown, this, [this](int& keyCode, int) { sgrMeh_KeyDown(keyCode); });
    connect(sgrMeh, &Grid::mouseUp, this, [this](int button, int, int x, int y) { sgrMeh_MouseUp(button, x, y); });
    connect(cPMeh, &PopupMenu::click, this, &frmProdNew::cPMeh_Click);
}

// --- price lines

void frmProdNew::Show_Price(const QString& code)
{
    // Clearing, adding and selecting rows can change the selection, and each change would refill
    // the markup grid from half-filled data. The flag holds sgrPrice_SelectionChange back until
    // the fill is over, then Show_Nac runs once.
    fillingPrice_ = true;
    sgrPrice->clear();
    priceLines_.clear();
    // priceLines_ is emptied first, so a load that fails leaves no lines of the product shown
    // before. From here on grid row n belongs to priceLines_[n - 1].
    Run_Guarded([&] { priceLines_ = Price_Lines(code); });
    for (const PriceLine& l : priceLines_) {
        const int row = sgrPrice->addRow();
        // The order follows PriceColumn: column kKol is 2 and takes cells[1], column kUnit is 8
        // and takes cells[7].
        const QString cells[] = {l.supplierName, l.kol, l.price, l.nac, l.date,
                                 QString::number(l.supplier), QString::number(l.id), l.pref};
        for (int column = kSupplier; column <= kUnit; ++column)
            sgrPrice->setCellValue(row, column, cells[column - 1]);
    }
    if (!priceLines_.empty())
        sgrPrice->selectCell(1, 1);
    fillingPrice_ = false;
    if (!priceLines_.empty())
        Show_Nac();
}

void frmProdNew::sgrPrice_GotFocus()
{
    selectFirstCell(*sgrPrice);
}

// The rules' prices follow the line now selected.
void frmProdNew::sgrPrice_SelectionChange()
{
    if (!fillingPrice_)
        Show_Nac();
}

// Every edit ends here, committed or cancelled.
void frmProdNew::sgrPrice_CancelEdit()
{
    txtEditPrice->hide();
    cboEDI->hide();
}

void frmProdNew::sgrNac_CancelEdit()
{
    txtEdit->hide();
    cboEdit->hide();
}

void frmProdNew::sgrMeh_CancelEdit()
{
    txtEdit2->hide();
    mehEditColumn_ = 0;
}

void frmProdNew::sgrPrice_BeginEdit(int row, int column, bool& cancel)
{
    // All three grids keep the text from before the edit in this one field, which works as long as
    // only one cell is edited at a time.
    beforeEdit_ = sgrPrice->cellText(row, column);
    if (column == kPrice || column == kNac) {
        txtEditPrice->setText(beforeEdit_);
        placeEditor(txtEditPrice, sgrPrice, row, column);
        return;
    }
    // Supplier, quantity, date and the id columns are read-only; price, markup and unit are what
    // can be edited.
    if (column != kUnit) {
        cancel = true;
        return;
    }
    cboEDI->clear();
    units_.clear();
    Run_Guarded([&] { units_ = Unit_Items(); });
    // Stays −1 when the line's unit is not among the loaded ones, and the list then opens with
    // nothing chosen.
    int own = -1;
    for (const UnitItem& u : units_) {
        cboEDI->addItem(u.pref);
        // The item was just added, so its index is the count less one: for the third unit, 3 - 1 =
        // 2, the same as its index in units_.
        if (u.id == priceLines_[size_t(row - 1)].unit)
            own = cboEDI->count() - 1;
    }
    cboEDI->setCurrentIndex(own);
    placeEditor(cboEDI, sgrPrice, row, column);
}

void frmProdNew::sgrPrice_EndEdit(int row, int column)
{
    // A reference, because a stored unit is written back into priceLines_; the next edit of the
    // cell then preselects the new unit without loading the lines again.
    PriceLine& line = priceLines_[size_t(row - 1)];
    Postav result = Postav::NotFound;
    if (column == kPrice || column == kNac) {
        // A value left as shown stores nothing: the shown value is rounded.
        const QString typed = txtEditPrice->text();
        if (!typed.isEmpty() && typed == beforeEdit_)
            return;
        sgrPrice->setCellValue(row, column, typed);
        Run_Guarded([&] {
            result = Rec_Postav(line.id, column == kPrice ? PriceField::Price : PriceField::Nac, typed);
        });
    } else if (column == kUnit) {
        const int chosen = cboEDI->currentIndex();
        sgrPrice->setCellValue(row, column, cboEDI->currentText());
        // cboEDI was filled in the order of units_, so list index 2 is units_[2]. Index −1, no
        // choice, is passed on as an empty unit.
        const std::optional<qint64> unit = chosen >= 0 ? std::optional(units_[size_t(chosen)].id) : std::nullopt;
        Run_Guarded([&] { result = Rec_Postav(line.id, PriceField::Unit, QString(), unit); });
        if (result == Postav::Stored)
            line.unit = *unit;
    } else {
        return;
    }
    // Only a value refused as bad brings the earlier text back.
    if (result == Postav::BadValue)
        sgrPrice->setCellValue(row, column, beforeEdit_);
    // The prices in the markup grid are worked out from the supplier's base price, so an edit of
    // the line has to refill them.
    Show_Nac();
}

// --- markup rules

void frmProdNew::Show_Nac()
{
    // The product is taken from the code label, so the label must already show the new product
    // when this runs.
    const QString code = lblCodeActProd->text();
    const int priceRow = sgrPrice->selectedRow();
    // With no valid line selected the supplier is 0. Otherwise grid row 2 gives priceLines_[1].
    const qint64 supplier = priceRow >= 1 && priceRow <= int(priceLines_.size())
                                ? priceLines_[size_t(priceRow - 1)].supplier
                                : 0;
    // Remembered before clear() drops the selection, so that a refill after an edit leaves the
    // user in the same cell.
    const int row = sgrNac->selectedRow();
    const int column = sgrNac->selectedColumn();
    sgrNac->clear();
    rules_.clear();
    // The base price is read inside the guard as well; if either call fails, rules_ stays empty
    // and so does the grid.
    Run_Guarded([&] { rules_ = Nac_Rules(code, Base_Price(supplier, code)); });
    for (const NacRule& r : rules_) {
        const int added = sgrNac->addRow();
        sgrNac->setCellValue(added, kPoint, r.pointName);
        sgrNac->setCellValue(added, kMarkup, r.nac);
        sgrNac->setCellValue(added, kPointPrice, r.price);
    }
    // Restores by position, not by rule. After deleting row 3 of 3 only two rows remain and
    // nothing is reselected; after deleting row 1 the rule that moved up into it is selected.
    if (row > 0 && column > 0 && sgrNac->rowCount() >= row)
        sgrNac->selectCell(row, column);
}

void frmProdNew::Nac_Add()
{
    qint32 points = 0;
    // Without a known number of points the limit below cannot be checked, so nothing is added.
    if (!Run_Guarded([&] { points = Point_Count(); }))
        return;
    // Each row stands for one point, rows not yet stored included: with 4 points and 4 rows a
    // fifth is refused.
    if (sgrNac->rowCount() >= points) {
        Msg_Box(QStringLiteral("Все точки реализации уже использованы"));
        return;
    }
    const int row = sgrNac->addRow();
    // The blank rule keeps rules_ as long as the grid, since the edit handlers index it by row.
    // Nothing is stored yet: its id is 0 until a point or markup is committed and the grid is
    // refilled.
    rules_.push_back({});
    sgrNac->selectCell(row, kPoint);
}

void frmProdNew::Nac_Del()
{
    const int row = sgrNac->selectedRow();
    if (sgrNac->rowCount() == 0 || row < 1)
        return;
    const qint64 rule = rules_[size_t(row - 1)].id;
    // Id 0 marks a row that has no stored rule, so there is nothing to delete; the row stays until
    // the next refill.
    if (rule == 0)
        return;
    Run_Guarded([&] { Nac_Rule_Delete(lblCodeActProd->text(), rule); });
    Show_Nac();
}

void frmProdNew::sgrNac_BeginEdit(int row, int column, bool& cancel)
{
    beforeEdit_ = sgrNac->cellText(row, column);
    if (column != kPoint) {
        txtEdit->setText(beforeEdit_);
        placeEditor(txtEdit, sgrNac, row, column);
        return;
    }
    points_.clear();
    Run_Guarded([&] { points_ = Free_Points(lblCodeActProd->text()); });
    // With no free point the edit is refused, also for a rule that has a point, because its own
    // point is only added further down.
    if (points_.empty()) {
        cancel = true;
        return;
    }
    cboEdit->clear();
    for (const PointItem& p : points_)
        cboEdit->addItem(p.name);
    const NacRule& rule = rules_[size_t(row - 1)];
    bool own = false;
    // A new row has no point of its own to look up.
    if (rule.id != 0)
        Run_Guarded([&] { own = Point_Exists(rule.point); });
    if (own) {
        // Added to points_ and to cboEdit together, so that a list index stays valid in both. With
        // 3 free points the rule's own point gets index 3 in each.
        points_.push_back({rule.point, rule.pointName});
        cboEdit->addItem(rule.pointName);
    } else if (!rule.pointName.isEmpty()) {
        // The rule names a point that was not found. The edit still opens, with nothing
        // preselected, so that another point can be chosen.
        Msg_Box(QStringLiteral("Не обнаружена текущая точка реализации"));
    }
    cboEdit->setCurrentIndex(own ? cboEdit->count() - 1 : -1);
    placeEditor(cboEdit, sgrNac, row, column);
}

// Every store fills the grid again, also one that found its rule gone. A markup
// or price left as shown stores nothing: the shown value is rounded.
void frmProdNew::sgrNac_EndEdit(int row, int column)
{
    const QString code = lblCodeActProd->text();
    // A copy, because Show_Nac below replaces the contents of rules_.
    const NacRule rule = rules_[size_t(row - 1)];
    if (column == kPoint) {
        const int chosen = cboEdit->currentIndex();
        // Leaving the list without a choice stores nothing and keeps the cell as it was.
        if (chosen < 0)
            return;
        sgrNac->setCellValue(row, column, cboEdit->currentText());
        // Stored, or refused after its box: the grid shows the rules as they now are.
        Run_Guarded([&] { static_cast<void>(Nac_Rule_Point(code, rule.id, points_[size_t(chosen)].id)); });
        Show_Nac();
        return;
    }
    const QString typed = txtEdit->text();
    if (!typed.isEmpty() && typed == beforeEdit_)
        return;
    sgrNac->setCellValue(row, column, typed);
    // Stays empty when the text gives no number, when there is no base price, or when the guarded
    // call fails. All three end the same way: the old text returns and nothing is stored.
    std::optional<double> markup;
    Run_Guarded([&] {
        if (column == kPointPrice) {
            const int priceRow = sgrPrice->selectedRow();
            const qint64 supplier = priceRow >= 1 ? priceLines_[size_t(priceRow - 1)].supplier : 0;
            // A rule stores a markup, not a price, so a typed price is first turned into the
            // markup that gives it over the selected supplier's base price.
            if (const std::optional<double> base = Base_Price(supplier, code))
                markup = Markup_For_Price(typed, *base);
        } else {
            markup = Typed_Number(typed, true);
        }
    });
    if (!markup) {
        sgrNac->setCellValue(row, column, beforeEdit_);
        return;
    }
    Run_Guarded([&] { static_cast<void>(Nac_Rule_Markup(code, rule.id, *markup)); });
    Show_Nac();
}

void frmProdNew::sgrNac_KeyDown(int& keyCode)
{
    if (keyCode == 46 || keyCode == 8) {
        // Zeroed through the reference, so the grid gets the key back as used up.
        keyCode = 0;
        Nac_Del();
    } else if (keyCode == 93) {
        keyCode = 0;
        // Goes through the mouse handler, so the delete item is enabled by the same test as on a
        // right click.
        sgrNac_MouseUp(kRightButton, 0, 0);
    }
}

void frmProdNew::sgrNac_MouseUp(int button, int x, int y)
{
    if (button != kRightButton)
        return;
    // Item 2 is the delete item, as in cPNac_Click; adding is left as it is and meets its own
    // limit in Nac_Add.
    cPNac->setEnabled(2, sgrNac->rowCount() > 0 && sgrNac->selectedRow() > 0);
    cPNac->show(x, y);
}

void frmProdNew::sgrNac_GotFocus()
{
    selectFirstCell(*sgrNac);
}

void frmProdNew::cPNac_Click(int number)
{
    if (number == 1) {
        Nac_Add();
    } else if (number == 2) {
        // The name is only for the question; Nac_Del reads the selected row again to find the
        // rule.
        const QString name = sgrNac->cellText(sgrNac->selectedRow(), kPoint);
        if (Msg_Box(QStringLiteral("Удалить правило реализации для '") + name + QStringLiteral("' ?"),
                    MsgButtons::YesNo, MsgIcon::Question)
            == MsgAnswer::Yes)
            Nac_Del();
    }
}
