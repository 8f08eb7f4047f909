/*
 * Shows and edits the processing losses of the product in the window, as months, variants or a
 * standard row. Show_Meh loads them into meh_ and fills the grid from it, and the handlers later
 * turn a grid row back into a slot through meh_, so the two must change together. For an edit the
 * grid calls the panel as its host: cellEditor picks and fills the editor, endEdit stores the text
 * and editClosed hides the editor. Menu and keyboard commands meet in cPMeh_Click. The product is
 * asked for through row_ each time it is needed.
 */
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

// The numbers follow the order in which Load_Menu_Meh adds the items, counted from 1; reordering
// the items there means reordering these.
enum MehItem { kMehAdd = 1, kMehDelete, kMehDefault };
enum MehColumn { kName = 1, kValue };

} // namespace

MehPanel::MehPanel(QWidget* window, ShownRow row)
    : ProdGridPanel(window), row_(std::move(row)),
      sgrMeh_(prodGrid(window, "sgrMeh", QStringLiteral("список вариантов потерь при механической обработке продукта"))),
      txtEdit2_(makeEditor<QLineEdit>(window, "txtEdit2")), cPMeh_(makeControl<PopupMenu>(this, "cPMeh"))
{
    // Makes the grid ask this panel for its editors, so the four overrides below take the place of
    // edit signals.
    sgrMeh_->setEditHost(this);
    onGotFocus(txtEdit2_, [this] { txtEdit2_GotFocus(); });
    connectGuarded(sgrMeh_, &Grid::gotFocus, this, &MehPanel::sgrMeh_GotFocus);
    connectGuarded(sgrMeh_, &Grid::keyDown, this, &MehPanel::sgrMeh_KeyDown);
    connectGuarded(sgrMeh_, &Grid::mouseUp, this, [this](int button, int, int x, int y) { sgrMeh_MouseUp(button, x, y); });
    connectGuarded(sgrMeh_, &Grid::columnWidthChanging, this, &MehPanel::sgrMeh_ColWidthChanging);
    connectGuarded(cPMeh_, &PopupMenu::click, this, &MehPanel::cPMeh_Click);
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
    // The edit closes in every case; a refused value has by then been replaced by the earlier
    // text.
    return true;
}

void MehPanel::editClosed()
{
    sgrMeh_CancelEdit();
}

void MehPanel::Load_Menu_Meh()
{
    cPMeh_->setOwner(sgrMeh_);
    cPMeh_->clear();
    cPMeh_->addItem(QStringLiteral("&Добавить"), QStringLiteral("Добавление механической обработки"));
    cPMeh_->addItem(QStringLiteral("&Удалить"), QStringLiteral("Удаление механической обработки"));
    cPMeh_->addItem(QStringLiteral("&По-умолчанию"), QStringLiteral("Установка механической обработки по-умолчанию"));
    setProdPopupLook(*cPMeh_);
}

// Must run again after anything that changes the product or its losses, because nothing else
// refreshes meh_.
void MehPanel::Show_Meh()
{
    sgrMeh_->clear();
    std::optional<MehView> view;
    view = mehView(row_());
    // No view means no rows: the grid and meh_ are then both empty, and selectedSlot gives −1
    // instead of a slot of the previous product.
    meh_ = view ? *view : MehView{};
    if (!view)
        meh_.rows.clear();
    for (const MehRow& r : meh_.rows) {
        const int row = sgrMeh_->addRow();
        sgrMeh_->setCellValue(row, kName, r.name);
        sgrMeh_->setCellValue(row, kValue, r.value);
    }
}

int MehPanel::selectedSlot() const
{
    const int row = sgrMeh_->selectedRow();
    // Grid rows start at 1 and the vector at 0, so row 2 gives rows[1]; row 0, no selection, fails
    // the first test.
    return row >= 1 && row <= int(meh_.rows.size()) ? meh_.rows[size_t(row - 1)].slot : -1;
}

void MehPanel::cPMeh_Click(int number)
{
    // Product and slot are fixed before the action runs, as Show_Meh afterwards rebuilds the rows
    // that the slot was read from.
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
    // Adding or deleting changes the rows, so they are loaded again; a new default leaves the grid
    // alone.
    if (number != kMehDefault)
        Show_Meh();
    sgrMeh_->setFocus();
}

// The month names and the standard row's name are not edited; a name takes
// any text, a value a decimal number.
CellEditor MehPanel::sgrMeh_BeginEdit(int row, int column)
{
    // An empty CellEditor refuses the edit.
    if (column == kName && meh_.kind != MehView::Kind::Variants)
        return {};
    beforeEdit_ = sgrMeh_->cellText(row, column);
    txtEdit2_->setText(beforeEdit_);
    return {txtEdit2_, column == kValue};
}

// A value left as shown stores nothing: the shown value is rounded.
void MehPanel::sgrMeh_EndEdit(int row, int column)
{
    const QString typed = txtEdit2_->text();
    // An emptied cell passes this test even if it was empty before, so clearing a cell is always
    // sent to the store call.
    if (!typed.isEmpty() && typed == beforeEdit_)
        return;
    const int slot = meh_.rows[size_t(row - 1)].slot;
    sgrMeh_->setCellValue(row, column, typed);
    // Turns true only when mehSetName or mehSetValue accepts the text; otherwise the text from
    // before the edit goes back into the cell.
    bool stored = false;
    storeOrRestore(*sgrMeh_, row, column, beforeEdit_, [&] {
        stored = column == kName ? mehSetName(row_(), slot, typed) : mehSetValue(row_(), slot, typed);
    });
    if (!stored)
        sgrMeh_->setCellValue(row, column, beforeEdit_);
}

// Every edit ends here, committed or cancelled.
void MehPanel::sgrMeh_CancelEdit()
{
    txtEdit2_->hide();
}

// The context-menu key opens the menu at the grid's place in the window.
void MehPanel::sgrMeh_KeyDown(int keyCode)
{
    if (keyCode == KeyCode::Delete || keyCode == KeyCode::Back) {
        // The rows of a seasonal product are its months, which are not deleted one by one.
        if (meh_.kind != MehView::Kind::Seasonal)
            cPMeh_Click(kMehDelete);
    } else if (keyCode == KeyCode::Apps) {
        // Passing through the mouse handler applies the same rules to the key: no menu for a
        // seasonal product, and the same items enabled.
        sgrMeh_MouseUp(MouseButton::Right, sgrMeh_->x(), sgrMeh_->y());
    }
}

// A seasonal product has no menu.
void MehPanel::sgrMeh_MouseUp(int button, int x, int y)
{
    if (button != MouseButton::Right || meh_.kind == MehView::Kind::Seasonal)
        return;
    // Delete and default need a variant with a slot above 0, so slot 0 and the −1 of no selection
    // leave just the add item usable.
    const bool variant = meh_.kind == MehView::Kind::Variants && selectedSlot() > 0;
    cPMeh_->setEnabled(kMehDelete, variant);
    cPMeh_->setEnabled(kMehDefault, variant);
    cPMeh_->show(x, y);
}

void MehPanel::sgrMeh_GotFocus()
{
    selectFirstCell(*sgrMeh_);
}

void MehPanel::sgrMeh_ColWidthChanging(int column, int width)
{
    saveProdColWidth(kMehWidthKey, column, width);
}

void MehPanel::txtEdit2_GotFocus()
{
    Select_All_Text();
}

bool MehPanel::txtEdit2_KeyPress(int column, int keyAscii)
{
    // Key_Num is asked for the value column alone, since a name takes any character.
    return column == kName || Key_Num(keyAscii, false);
}
