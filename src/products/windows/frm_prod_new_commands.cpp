// The commands of the products window: navigation, the pick list, adding,
// saving and deleting, the name boxes and the seasonal box.
#include "products/windows/frm_prod_new.h"

#include "common/guard.h"
#include "platform/twips.h"
#include "products/prod_edit.h"
#include "products/prod_record.h"
#include "products/windows/cbo_prod.h"
#include "products/windows/meh_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmProdNew::navigate(ProdMove move)
{
    // A product gone leaves the first one current after its box: that one is shown.
    static_cast<void>(moveProd(actRow_, move));
    Show_Act_Prod();
    Button();
}

void frmProdNew::cmdFirst_Click()
{
    navigate(ProdMove::First);
}

void frmProdNew::cmdBack_Click()
{
    navigate(ProdMove::Back);
}

void frmProdNew::cmdForw_Click()
{
    navigate(ProdMove::Forw);
}

void frmProdNew::cmdEnd_Click()
{
    navigate(ProdMove::End);
}

// The list opens under "...": the window's place in the MDI area plus the
// button's, in twips.
void frmProdNew::cmdSpis_Click()
{
    delete pick_;
    pick_ = new cboProd([this](int position) { Run_Guarded([&] { pickChosen(position); }); }, this);
    pick_->Form_Load();
    pick_->show();
    const QWidget* frame = parentWidget() ? parentWidget() : this;
    const QPoint local = twipsPoint(
        pixelsToTwips(frame->x()) + pixelsToTwips(cmdSpis_->x()) + 50,
        pixelsToTwips(frame->y()) + pixelsToTwips(cmdSpis_->y()) + 2 * pixelsToTwips(cmdSpis_->height()) + 50);
    pick_->move(frame->parentWidget() ? frame->parentWidget()->mapToGlobal(local) : local);
}

void frmProdNew::pickChosen(int position)
{
    goToProd(position);
    Show_Act_Prod();
    Button();
}

void frmProdNew::cmdAdd_Click()
{
    adding_ = true;
    enableCommand(cmdDel_, kDel, false);
    enableCommand(cmdUpdate_, kUpdate, true);
    txtFN_->clear();
    txtSN_->clear();
    clearGrids();
    sgr_Enabed(false);
    txtFN_->setFocus();
}

void frmProdNew::cmdUpdate_Click()
{
    const bool adding = !cmdDel_->isEnabled();
    if (!adding_ && adding)
        return; // no product is shown: only "+" adds one
    bool stored = false;
    if (adding) {
        addProd(txtFN_->text(), txtSN_->text());
        stored = true;
    } else {
        stored = saveProdNames(actRow_, txtFN_->text(), txtSN_->text());
    }
    if (!stored)
        return;
    adding_ = false;
    enableCommand(cmdUpdate_, kUpdate, false);
    sgr_Enabed(true);
    enableCommand(cmdDel_, kDel, true);
    if (adding) {
        Show_Act_Prod();
        Button();
    }
}

void frmProdNew::cmdDel_Click()
{
    if (!deleteProd(actRow_))
        return;
    enableCommand(cmdUpdate_, kUpdate, false);
    Show_Act_Prod();
    Button();
}

// A click stores the flag at once; one the product refuses is taken back.
void frmProdNew::chkSez_Click()
{
    const bool seasonal = chkSez_->isChecked();
    bool stored = false;
    try {
        stored = saveProdSeasonal(actRow_, seasonal);
    } catch (...) {
        chkSez_->setChecked(!seasonal); // a failure takes the click back too
        throw;
    }
    if (!stored) {
        chkSez_->setChecked(!seasonal);
        return;
    }
    meh_->Show_Meh();
}

// "#" stores names into the shown product, or a new one after "+".
void frmProdNew::txtFN_Change()
{
    if (adding_ || cmdDel_->isEnabled())
        enableCommand(cmdUpdate_, kUpdate, true);
}

void frmProdNew::txtFN_GotFocus()
{
    select_All_Str();
}

// Either name box enables "#" alike.
void frmProdNew::txtSN_Change()
{
    txtFN_Change();
}

void frmProdNew::txtSN_GotFocus()
{
    select_All_Str();
}
