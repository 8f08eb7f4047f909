/*
 * Shows and edits a product's markup rules, one grid row for each point of sale. Show_Nac loads
 * the rules for the current code and prices them from the selected supplier's base price; rules_
 * then matches the grid row by row, and edits and deletes look the rule up there. The grid calls
 * the panel as its edit host: cellEditor supplies a text box or a list of points, endEdit stores,
 * editClosed hides both. After a store or a delete the grid is filled again from the stored rules,
 * so it does not drift from them.
 */
#include "products/windows/nac_panel.h"

#include "common/base_func.h"
#include "common/messages.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/grid_layout_store.h"
#include "platform/guarded_connect.h"
#include "platform/key_codes.h"
#include "platform/popup_menu.h"
#include "platform/select_all_text.h"
#include "products/price_lines.h"
#include "products/prod_columns.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Column numbers count from 1, as the grid's do; a column that is not kPoint is edited as a number
// in txtEdit_.
enum NacColumn { kPoint = 1, kMarkup, kPointPrice };

} // namespace

// Code and supplier come as functions and are called at each use, so the panel follows the
// window's current product and price line. Whatever they capture must live as long as the panel.
NacPanel::NacPanel(QWidget* window, ShownCode code, std::function<qint64()> selectedSupplier)
    : ProdGridPanel(window), code_(std::move(code)), selectedSupplier_(std::move(selectedSupplier)),
      sgrNac_(prodGrid(window, "sgrNac", QStringLiteral("список правил наценки для разных мест реализации"))),
      txtEdit_(makeEditor<QLineEdit>(window, "txtEdit")), cboEdit_(makeEditor<QComboBox>(window, "cboEdit")),
      cPNac_(makeControl<PopupMenu>(this, "cPNac"))
{
    sgrNac_->setEditHost(this);
    onGotFocus(txtEdit_, [this] { txtEdit_GotFocus(); });
    connectGuarded(sgrNac_, &Grid::gotFocus, this, &NacPanel::sgrNac_GotFocus);
    connectGuarded(sgrNac_, &Grid::keyDown, this, &NacPanel::sgrNac_KeyDown);
    connectGuarded(sgrNac_, &Grid::mouseUp, this, [this](int button, int, int x, int y) { sgrNac_MouseUp(button, x, y); });
    connectGuarded(sgrNac_, &Grid::columnWidthChanged, this, &NacPanel::sgrNac_ColWidthChanged);
    connectGuarded(sgrNac_, &Grid::columnOrderChanged, this, &NacPanel::sgrNac_ColOrderChanged);
    connectGuarded(cPNac_, &PopupMenu::click, this, &NacPanel::cPNac_Click);
}

CellEditor NacPanel::cellEditor(int row, int column, int)
{
    return sgrNac_BeginEdit(row, column);
}

bool NacPanel::editorKeyPasses(int, int, int charCode)
{
    return txtEdit_KeyPress(charCode);
}

bool NacPanel::endEdit(int row, int column)
{
    return sgrNac_EndEdit(row, column);
}

void NacPanel::editClosed()
{
    sgrNac_CancelEdit();
}

void NacPanel::Load_Menu_Nac()
{
    cPNac_->setOwner(sgrNac_);
    cPNac_->clear();
    // The first item added is number 1 and the second number 2; cPNac_Click and sgrNac_MouseUp
    // rely on that order.
    cPNac_->addItem(QStringLiteral("&Добавить"));
    cPNac_->addItem(QStringLiteral("&Удалить"));
    setProdPopupLook(*cPNac_);
}

void NacPanel::Show_Nac()
{
    const QString code = code_();
    const qint64 supplier = selectedSupplier_();
    // Read before clear(), which loses the selection; the cell is selected again once the rows are
    // back.
    const int row = sgrNac_->selectedRow();
    const int column = sgrNac_->selectedColumn();
    sgrNac_->clear();
    rules_.clear();
    // The owner should call Show_Nac when another price line is selected, as the prices shown
    // depend on that line's supplier.
    rules_ = nacRules(code, basePrice(supplier, code));
    for (const NacRule& r : rules_) {
        const int added = sgrNac_->addRow();
        sgrNac_->setCellValue(added, kPoint, r.pointName);
        sgrNac_->setCellValue(added, kMarkup, r.nac);
        sgrNac_->setCellValue(added, kPointPrice, r.price);
    }
    // Goes by row number: if row 5 was selected and 4 rows came back, nothing is reselected.
    if (row > 0 && column > 0 && sgrNac_->rowCount() >= row)
        sgrNac_->selectCell(row, column);
}

void NacPanel::Nac_Add()
{
    qint64 points = 0;
    points = pointCount();
    // A point takes one row, and rows added but not yet stored count too: 3 points and 3 rows end
    // in the message.
    if (sgrNac_->rowCount() >= points) {
        msgBox(QStringLiteral("Все точки реализации уже использованы"));
        return;
    }
    const int row = sgrNac_->addRow();
    // Keeps rules_ level with the grid, so that rules_[row - 1] exists when the new row is edited.
    // The blank rule is not stored until an edit is committed.
    rules_.push_back({});
    sgrNac_->selectCell(row, kPoint);
}

void NacPanel::Nac_Del()
{
    const int row = sgrNac_->selectedRow();
    if (sgrNac_->rowCount() == 0 || row < 1)
        return;
    const qint64 rule = rules_[size_t(row - 1)].id;
    // A row just added has rule id 0 and nothing stored to delete, so it stays until the grid is
    // next filled.
    if (rule == 0)
        return;
    nacRuleDelete(code_(), rule);
    Show_Nac();
}

CellEditor NacPanel::sgrNac_BeginEdit(int row, int column)
{
    beforeEdit_ = sgrNac_->cellText(row, column);
    if (column != kPoint) {
        txtEdit_->setText(beforeEdit_);
        return {txtEdit_, true};
    }
    points_.clear();
    points_ = freePoints(code_());
    // No free point, no edit: the empty CellEditor refuses it. This comes before the rule's own
    // point is added, so it holds for existing rules too.
    if (points_.empty())
        return {};
    cboEdit_->clear();
    for (const PointItem& p : points_)
        cboEdit_->addItem(p.name);
    const NacRule& rule = rules_[size_t(row - 1)];
    bool own = false;
    // Asked only for a stored rule; a new row has no point yet.
    if (rule.id != 0)
        own = pointExists(rule.point);
    if (own) {
        // The list and points_ grow together, because sgrNac_EndEdit uses the list index in
        // points_. After 2 free points the own one is index 2 in both.
        points_.push_back({rule.point, rule.pointName});
        cboEdit_->addItem(rule.pointName);
    } else if (!rule.pointName.isEmpty()) {
        msgBox(QStringLiteral("Не обнаружена текущая точка реализации"));
    }
    // The own point is the last item, hence count less one; −1 leaves the list without a choice.
    cboEdit_->setCurrentIndex(own ? cboEdit_->count() - 1 : -1);
    return {cboEdit_};
}

// Every store fills the grid again, also one that found its rule gone. A markup
// or price left as shown stores nothing: the shown value is rounded. Enter in
// the point list with no point chosen keeps the edit going.
bool NacPanel::sgrNac_EndEdit(int row, int column)
{
    const QString code = code_();
    // Copied, as Show_Nac refills rules_ and would leave a reference pointing at a rule that is
    // gone.
    const NacRule rule = rules_[size_t(row - 1)];
    if (column == kPoint) {
        const int chosen = cboEdit_->currentIndex();
        if (chosen < 0)
            return false;
        sgrNac_->setCellValue(row, column, cboEdit_->currentText());
        // Stored, or refused after its box: the grid shows the rules as they now are.
        storeOrRestore(*sgrNac_, row, column, beforeEdit_, [&] {
            // A change of point passes no markup, while the markup store below passes the rule's
            // present point along with the new markup.
            static_cast<void>(Nac_Name_Rec(code, rule.id, points_[size_t(chosen)].id, std::nullopt));
        });
        Show_Nac();
        return true;
    }
    const QString typed = txtEdit_->text();
    if (!typed.isEmpty() && typed == beforeEdit_)
        return true;
    sgrNac_->setCellValue(row, column, typed);
    // Empty after the conversion means that the text was no usable number or the base price is
    // unknown; the cell then gets its old text back and nothing is stored.
    std::optional<double> markup;
    storeOrRestore(*sgrNac_, row, column, beforeEdit_, [&] {
        if (column == kPointPrice) {
            // Rules are kept as markups, so a typed price is converted over the base price of the
            // selected supplier before it is stored.
            if (const std::optional<double> base = basePrice(selectedSupplier_(), code))
                markup = markupForPrice(typed, *base);
        } else {
            markup = typedNumber(typed, true);
        }
    });
    if (!markup) {
        sgrNac_->setCellValue(row, column, beforeEdit_);
        // Answers true although nothing was stored, so the edit closes on the restored text
        // instead of holding the user in the cell.
        return true;
    }
    storeOrRestore(*sgrNac_, row, column, beforeEdit_,
                   [&] { static_cast<void>(Nac_Name_Rec(code, rule.id, rule.point, markup)); });
    Show_Nac();
    return true;
}

// Every edit ends here, committed or cancelled.
void NacPanel::sgrNac_CancelEdit()
{
    txtEdit_->hide();
    cboEdit_->hide();
}

// The context-menu key opens the menu at the grid's place in the window.
void NacPanel::sgrNac_KeyDown(int keyCode)
{
    if (keyCode == KeyCode::Delete || keyCode == KeyCode::Back)
        Nac_Del();
    else if (keyCode == KeyCode::Apps)
        sgrNac_MouseUp(MouseButton::Right, sgrNac_->x(), sgrNac_->y());
}

void NacPanel::sgrNac_MouseUp(int button, int x, int y)
{
    if (button != MouseButton::Right)
        return;
    // Item 2, delete, needs a selected row; a row without a stored rule also enables it, and
    // Nac_Del then does nothing.
    cPNac_->setEnabled(2, sgrNac_->rowCount() > 0 && sgrNac_->selectedRow() > 0);
    cPNac_->show(x, y);
}

void NacPanel::sgrNac_GotFocus()
{
    selectFirstCell(*sgrNac_);
}

void NacPanel::sgrNac_ColWidthChanged(int column, int width)
{
    saveProdColWidth(kNacWidthKey, column, width);
}

void NacPanel::sgrNac_ColOrderChanged()
{
    Save_Col_Order(*sgrNac_);
}

void NacPanel::cPNac_Click(int number)
{
    if (number == 1) {
        Nac_Add();
    } else if (number == 2) {
        // The selected row is read here just for the name in the question, and again in Nac_Del
        // for the rule itself.
        const QString name = sgrNac_->cellText(sgrNac_->selectedRow(), kPoint);
        if (msgBox(QStringLiteral("Удалить правило реализации для '") + name + QStringLiteral("' ?"),
                   MsgButtons::YesNo, MsgIcon::Question)
            == MsgAnswer::Yes)
            Nac_Del();
    }
}

void NacPanel::txtEdit_GotFocus()
{
    Select_All_Text();
}

// A markup or price takes digits, the comma and the minus sign.
bool NacPanel::txtEdit_KeyPress(int keyAscii)
{
    // The minus sign is let through on top of what Key_Num accepts, so a negative markup can be
    // typed. Its place in the text is not checked here, only when the edit is stored.
    return Key_Num(keyAscii, false) || keyAscii == '-';
}
