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

enum NacColumn { kPoint = 1, kMarkup, kPointPrice };

} // namespace

NacPanel::NacPanel(QWidget* window, ShownCode code, std::function<qint64()> selectedSupplier)
    : ProdGridPanel(window), code_(std::move(code)), selectedSupplier_(std::move(selectedSupplier)),
      sgrNac(prodGrid(window, "sgrNac", QStringLiteral("список правил наценки для разных мест реализации"))),
      txtEdit(makeEditor<QLineEdit>(window, "txtEdit")), cboEdit(makeEditor<QComboBox>(window, "cboEdit")),
      cPNac(makeControl<PopupMenu>(this, "cPNac"))
{
    sgrNac->setEditHost(this);
    onGotFocus(txtEdit, [this] { txtEdit_GotFocus(); });
    connectGuarded(sgrNac, &Grid::gotFocus, this, &NacPanel::sgrNac_GotFocus);
    connectGuarded(sgrNac, &Grid::keyDown, this, &NacPanel::sgrNac_KeyDown);
    connectGuarded(sgrNac, &Grid::mouseUp, this, [this](int button, int, int x, int y) { sgrNac_MouseUp(button, x, y); });
    connectGuarded(sgrNac, &Grid::columnWidthChanged, this, &NacPanel::sgrNac_ColWidthChanged);
    connectGuarded(sgrNac, &Grid::columnOrderChanged, this, &NacPanel::sgrNac_ColOrderChanged);
    connectGuarded(cPNac, &PopupMenu::click, this, &NacPanel::cPNac_Click);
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
    cPNac->setOwner(sgrNac);
    cPNac->clear();
    cPNac->addItem(QStringLiteral("&Добавить"));
    cPNac->addItem(QStringLiteral("&Удалить"));
    setProdPopupLook(*cPNac);
}

void NacPanel::Show_Nac()
{
    const QString code = code_();
    const qint64 supplier = selectedSupplier_();
    const int row = sgrNac->selectedRow();
    const int column = sgrNac->selectedColumn();
    sgrNac->clear();
    rules_.clear();
    rules_ = Nac_Rules(code, Base_Price(supplier, code));
    for (const NacRule& r : rules_) {
        const int added = sgrNac->addRow();
        sgrNac->setCellValue(added, kPoint, r.pointName);
        sgrNac->setCellValue(added, kMarkup, r.nac);
        sgrNac->setCellValue(added, kPointPrice, r.price);
    }
    if (row > 0 && column > 0 && sgrNac->rowCount() >= row)
        sgrNac->selectCell(row, column);
}

void NacPanel::Nac_Add()
{
    qint64 points = 0;
    points = Point_Count();
    if (sgrNac->rowCount() >= points) {
        Msg_Box(QStringLiteral("Все точки реализации уже использованы"));
        return;
    }
    const int row = sgrNac->addRow();
    rules_.push_back({});
    sgrNac->selectCell(row, kPoint);
}

void NacPanel::Nac_Del()
{
    const int row = sgrNac->selectedRow();
    if (sgrNac->rowCount() == 0 || row < 1)
        return;
    const qint64 rule = rules_[size_t(row - 1)].id;
    if (rule == 0)
        return;
    Nac_Rule_Delete(code_(), rule);
    Show_Nac();
}

CellEditor NacPanel::sgrNac_BeginEdit(int row, int column)
{
    beforeEdit_ = sgrNac->cellText(row, column);
    if (column != kPoint) {
        txtEdit->setText(beforeEdit_);
        return {txtEdit, true};
    }
    points_.clear();
    points_ = Free_Points(code_());
    if (points_.empty())
        return {};
    cboEdit->clear();
    for (const PointItem& p : points_)
        cboEdit->addItem(p.name);
    const NacRule& rule = rules_[size_t(row - 1)];
    bool own = false;
    if (rule.id != 0)
        own = Point_Exists(rule.point);
    if (own) {
        points_.push_back({rule.point, rule.pointName});
        cboEdit->addItem(rule.pointName);
    } else if (!rule.pointName.isEmpty()) {
        Msg_Box(QStringLiteral("Не обнаружена текущая точка реализации"));
    }
    cboEdit->setCurrentIndex(own ? cboEdit->count() - 1 : -1);
    return {cboEdit};
}

// Every store fills the grid again, also one that found its rule gone. A markup
// or price left as shown stores nothing: the shown value is rounded. Enter in
// the point list with no point chosen keeps the edit going.
bool NacPanel::sgrNac_EndEdit(int row, int column)
{
    const QString code = code_();
    const NacRule rule = rules_[size_t(row - 1)];
    if (column == kPoint) {
        const int chosen = cboEdit->currentIndex();
        if (chosen < 0)
            return false;
        sgrNac->setCellValue(row, column, cboEdit->currentText());
        // Stored, or refused after its box: the grid shows the rules as they now are.
        storeOrRestore(*sgrNac, row, column, beforeEdit_, [&] {
            static_cast<void>(Nac_Name_Rec(code, rule.id, points_[size_t(chosen)].id, std::nullopt));
        });
        Show_Nac();
        return true;
    }
    const QString typed = txtEdit->text();
    if (!typed.isEmpty() && typed == beforeEdit_)
        return true;
    sgrNac->setCellValue(row, column, typed);
    std::optional<double> markup;
    storeOrRestore(*sgrNac, row, column, beforeEdit_, [&] {
        if (column == kPointPrice) {
            if (const std::optional<double> base = Base_Price(selectedSupplier_(), code))
                markup = Markup_For_Price(typed, *base);
        } else {
            markup = Typed_Number(typed, true);
        }
    });
    if (!markup) {
        sgrNac->setCellValue(row, column, beforeEdit_);
        return true;
    }
    storeOrRestore(*sgrNac, row, column, beforeEdit_,
                   [&] { static_cast<void>(Nac_Name_Rec(code, rule.id, rule.point, markup)); });
    Show_Nac();
    return true;
}

// Every edit ends here, committed or cancelled.
void NacPanel::sgrNac_CancelEdit()
{
    txtEdit->hide();
    cboEdit->hide();
}

// The context-menu key opens the menu at the grid's place in the window.
void NacPanel::sgrNac_KeyDown(int keyCode)
{
    if (keyCode == KeyCode::Delete || keyCode == KeyCode::Back)
        Nac_Del();
    else if (keyCode == KeyCode::Apps)
        sgrNac_MouseUp(MouseButton::Right, sgrNac->x(), sgrNac->y());
}

void NacPanel::sgrNac_MouseUp(int button, int x, int y)
{
    if (button != MouseButton::Right)
        return;
    cPNac->setEnabled(2, sgrNac->rowCount() > 0 && sgrNac->selectedRow() > 0);
    cPNac->show(x, y);
}

void NacPanel::sgrNac_GotFocus()
{
    selectFirstCell(*sgrNac);
}

void NacPanel::sgrNac_ColWidthChanged(int column, int width)
{
    Save_Prod_Col_Width(kNacWidthKey, column, width);
}

void NacPanel::sgrNac_ColOrderChanged()
{
    Save_Col_Order(*sgrNac);
}

void NacPanel::cPNac_Click(int number)
{
    if (number == 1) {
        Nac_Add();
    } else if (number == 2) {
        const QString name = sgrNac->cellText(sgrNac->selectedRow(), kPoint);
        if (Msg_Box(QStringLiteral("Удалить правило реализации для '") + name + QStringLiteral("' ?"),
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
bool NacPanel::txtEdit_KeyPress(int KeyAscii)
{
    return Key_Num(KeyAscii, false) || KeyAscii == '-';
}
