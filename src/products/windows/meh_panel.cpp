#include "products/windows/meh_panel.h"

#include "common/base_func.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/guarded_connect.h"
#include "platform/key_codes.h"
#include "platform/popup_menu.h"
#include "platform/select_all_text.h"
#include "products/prod_columns.h"

#include <QLineEdit>

namespace {

enum MehItem { kMehAdd = 1, kMehDelete, kMehDefault };
enum MehColumn { kName = 1, kValue };

} // namespace

MehPanel::MehPanel(QWidget* window, ShownRow row)
    : ProdGridPanel(window), row_(std::move(row)),
      sgrMeh(prodGrid(window, "sgrMeh", QStringLiteral("список вариантов потерь при механической обработке продукта"))),
      txtEdit2(makeEditor<QLineEdit>(window, "txtEdit2")), cPMeh(makeControl<PopupMenu>(this, "cPMeh"))
{
    sgrMeh->setEditHost(this);
    onGotFocus(txtEdit2, [this] { txtEdit2_GotFocus(); });
    connectGuarded(sgrMeh, &Grid::gotFocus, this, &MehPanel::sgrMeh_GotFocus);
    connectGuarded(sgrMeh, &Grid::keyDown, this, &MehPanel::sgrMeh_KeyDown);
    connectGuarded(sgrMeh, &Grid::mouseUp, this, [this](int button, int, int x, int y) { sgrMeh_MouseUp(button, x, y); });
    connectGuarded(sgrMeh, &Grid::columnWidthChanging, this, &MehPanel::sgrMeh_ColWidthChanging);
    connectGuarded(cPMeh, &PopupMenu::click, this, &MehPanel::cPMeh_Click);
}

CellEditor MehPanel::cellEditor(int row, int column, int)
{
    return sgrMeh_BeginEdit(row, column);
}

bool MehPanel::editorKeyPasses(int, int column, int charCode)
{
    return txtEdit2_KeyPress(column, charCode);
}

bool MehPanel::endEdit(int row, int column)
{
    sgrMeh_EndEdit(row, column);
    return true;
}

void MehPanel::editClosed()
{
    sgrMeh_CancelEdit();
}

void MehPanel::Load_Menu_Meh()
{
    cPMeh->setOwner(sgrMeh);
    cPMeh->clear();
    cPMeh->addItem(QStringLiteral("&Добавить"), QStringLiteral("Добавление механической обработки"));
    cPMeh->addItem(QStringLiteral("&Удалить"), QStringLiteral("Удаление механической обработки"));
    cPMeh->addItem(QStringLiteral("&По-умолчанию"), QStringLiteral("Установка механической обработки по-умолчанию"));
    setProdPopupLook(*cPMeh);
}

void MehPanel::Show_Meh()
{
    sgrMeh->clear();
    std::optional<MehView> view;
    view = Meh_View(row_());
    meh_ = view ? *view : MehView{};
    if (!view)
        meh_.rows.clear();
    for (const MehRow& r : meh_.rows) {
        const int row = sgrMeh->addRow();
        sgrMeh->setCellValue(row, kName, r.name);
        sgrMeh->setCellValue(row, kValue, r.value);
    }
}

int MehPanel::selectedSlot() const
{
    const int row = sgrMeh->selectedRow();
    return row >= 1 && row <= int(meh_.rows.size()) ? meh_.rows[size_t(row - 1)].slot : -1;
}

void MehPanel::cPMeh_Click(int number)
{
    const ProdRow row = row_();
    const int slot = selectedSlot();
    switch (number) {
    case kMehAdd:
        Meh_Obr_Add(row);
        break;
    case kMehDelete:
        Del_Meh_Obr(row, slot);
        break;
    case kMehDefault:
        Def_Meh_Obr(row, slot);
        break;
    default:
        break;
    }
    if (number != kMehDefault)
        Show_Meh();
    sgrMeh->setFocus();
}

// The month names and the standard row's name are not edited; a name takes
// any text, a value a decimal number.
CellEditor MehPanel::sgrMeh_BeginEdit(int row, int column)
{
    if (column == kName && meh_.kind != MehView::Kind::Variants)
        return {};
    beforeEdit_ = sgrMeh->cellText(row, column);
    txtEdit2->setText(beforeEdit_);
    return {txtEdit2, column == kValue};
}

// A value left as shown stores nothing: the shown value is rounded.
void MehPanel::sgrMeh_EndEdit(int row, int column)
{
    const QString typed = txtEdit2->text();
    if (!typed.isEmpty() && typed == beforeEdit_)
        return;
    const int slot = meh_.rows[size_t(row - 1)].slot;
    sgrMeh->setCellValue(row, column, typed);
    bool stored = false;
    storeOrRestore(*sgrMeh, row, column, beforeEdit_, [&] {
        stored = column == kName ? Meh_Set_Name(row_(), slot, typed) : Meh_Set_Value(row_(), slot, typed);
    });
    if (!stored)
        sgrMeh->setCellValue(row, column, beforeEdit_);
}

// Every edit ends here, committed or cancelled.
void MehPanel::sgrMeh_CancelEdit()
{
    txtEdit2->hide();
}

// The context-menu key opens the menu at the grid's place in the window.
void MehPanel::sgrMeh_KeyDown(int keyCode)
{
    if (keyCode == KeyCode::Delete || keyCode == KeyCode::Back) {
        if (meh_.kind != MehView::Kind::Seasonal)
            cPMeh_Click(kMehDelete);
    } else if (keyCode == KeyCode::Apps) {
        sgrMeh_MouseUp(MouseButton::Right, sgrMeh->x(), sgrMeh->y());
    }
}

// A seasonal product has no menu.
void MehPanel::sgrMeh_MouseUp(int button, int x, int y)
{
    if (button != MouseButton::Right || meh_.kind == MehView::Kind::Seasonal)
        return;
    const bool variant = meh_.kind == MehView::Kind::Variants && selectedSlot() > 0;
    cPMeh->setEnabled(kMehDelete, variant);
    cPMeh->setEnabled(kMehDefault, variant);
    cPMeh->show(x, y);
}

void MehPanel::sgrMeh_GotFocus()
{
    selectFirstCell(*sgrMeh);
}

void MehPanel::sgrMeh_ColWidthChanging(int column, int width)
{
    Save_Prod_Col_Width(kMehWidthKey, column, width);
}

void MehPanel::txtEdit2_GotFocus()
{
    Select_All_Text();
}

bool MehPanel::txtEdit2_KeyPress(int column, int KeyAscii)
{
    return column == kName || Key_Num(KeyAscii, false);
}
