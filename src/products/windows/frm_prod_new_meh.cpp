// The processing grid of the products window.
#include "products/windows/frm_prod_new.h"

#include "common/guard.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// cPMeh_Click switches on these numbers and sgrMeh_MouseUp enables items by them, so they must
// stay in step with the items of the popup cPMeh.
enum MehItem { kMehAdd = 1, kMehDelete, kMehDefault };
constexpr int kRightButton = 2;

} // namespace

void frmProdNew::Show_Meh()
{
    sgrMeh->clear();
    std::optional<MehView> view;
    Run_Guarded([&] { view = Meh_View(actRow_); });
    // A load that gave no view leaves a default MehView with no rows, so the grid and meh_ end up
    // empty together and selectedSlot answers −1.
    meh_ = view ? *view : MehView{};
    if (!view)
        meh_.rows.clear();
    for (const MehRow& r : meh_.rows) {
        const int row = sgrMeh->addRow();
        sgrMeh->setCellValue(row, 1, r.name);
        sgrMeh->setCellValue(row, 2, r.value);
    }
}

// The slot of the selected row; −1 without one.
int frmProdNew::selectedSlot() const
{
    // Grid rows count from 1 and meh_.rows from 0: selected row 3 reads rows[2]. Row 0 means no
    // selection.
    const int row = sgrMeh->selectedRow();
    return row >= 1 && row <= int(meh_.rows.size()) ? meh_.rows[size_t(row - 1)].slot : -1;
}

void frmProdNew::cPMeh_Click(int number)
{
    // Row and slot are read once, before the action, so it works on the selection as it stood at
    // the click.
    const ProdRow row = actRow_;
    const int slot = selectedSlot();
    Run_Guarded([&] {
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
    });
    // Refills even after an action that failed, so the grid shows what is stored; setting the
    // default leaves the rows as they are.
    if (number != kMehDefault)
        Show_Meh();
    sgrMeh->setFocus();
}

void frmProdNew::sgrMeh_BeginEdit(int row, int column, bool& cancel)
{
    // Only variants have names of their own to edit; in the other kinds column 1 is fixed.
    if (column == 1 && meh_.kind != MehView::Kind::Variants) {
        cancel = true;
        return;
    }
    beforeEdit_ = sgrMeh->cellText(row, column);
    mehEditColumn_ = column;
    txtEdit2->setText(beforeEdit_);
    placeEditor(txtEdit2, sgrMeh, row, column);
}

// A value left as shown stores nothing: the shown value is rounded.
void frmProdNew::sgrMeh_EndEdit(int row, int column)
{
    const QString typed = txtEdit2->text();
    // An emptied cell is never taken as unchanged, so clearing it always reaches the store call.
    if (!typed.isEmpty() && typed == beforeEdit_)
        return;
    const int slot = meh_.rows[size_t(row - 1)].slot;
    sgrMeh->setCellValue(row, column, typed);
    bool stored = false;
    Run_Guarded([&] {
        stored = column == 1 ? Meh_Set_Name(actRow_, slot, typed)
                             : Meh_Set_Value(actRow_, slot, typed);
    });
    if (!stored)
        sgrMeh->setCellValue(row, column, beforeEdit_);
}

void frmProdNew::sgrMeh_KeyDown(int& keyCode)
{
    if (keyCode == 46 || keyCode == 8) {
        keyCode = 0;
        if (meh_.kind != MehView::Kind::Seasonal)
            cPMeh_Click(kMehDelete);
    } else if (keyCode == 93) {
        keyCode = 0;
        sgrMeh_MouseUp(kRightButton, 0, 0);
    }
}

// A seasonal product has no menu.
void frmProdNew::sgrMeh_MouseUp(int button, int x, int y)
{
    if (button != kRightButton || chkSez->isChecked())
        return;
    // Slot 0 and the −1 of no selection both disable delete and default; the add item is not
    // touched here.
    const bool variant = meh_.kind == MehView::Kind::Variants && selectedSlot() > 0;
    cPMeh->setEnabled(kMehDelete, variant);
    cPMeh->setEnabled(kMehDefault, variant);
    cPMeh->show(x, y);
}

void frmProdNew::sgrMeh_GotFocus()
{
    selectFirstCell(*sgrMeh);
}
