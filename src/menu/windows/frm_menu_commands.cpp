// The commands of frmMenu that change the menu: ">" (and Enter in the output
// box), "<", clearing and the price correction.

#include "common/messages.h"
#include "common/tree_keys.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/add_progress.h"
#include "recipes/recipe_catalogue.h"
#include "menu/menu_commands.h"
#include "menu/windows/frm_menu.h"
#include "menu/windows/real_list_box.h"
#include "menu/windows/tree_nodes.h"
#include "menu/zero_costs.h"
#include "platform/hourglass.h"
#include "platform/keyed_tree.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The dishes a ">" on a base or on the root adds; bases not yet listed are counted.
int dishesUnder(const TreeNode& node)
{
    if (isBB(node.key()))
        return node.childCount();
    int dishes = 0;
    for (int i = 1; i <= node.childCount(); ++i) {
        const TreeNode base = node.child(i);
        dishes += base.childCount() > 0 ? base.childCount() : baseDishCount(Key_Last_Num(base.key()));
    }
    return dishes;
}

} // namespace

void frmMenu::cmdAdd_Click()
{
    // One box for the whole command, after the tree is rebuilt: a base or the
    // root runs this once per dish within the outermost scope.
    const ZeroCostScope zeroCosts;
    Hourglass wait;
    const TreeNode target = trvMenu_->selectedNode();
    if (!target) {
        msgBox(QStringLiteral("Необходимо выделить область вставки"), MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("Меню"));
        Button();
        return;
    }
    TreeNode dish = trvBl_->selectedNode();
    if (!dish || !checkOutput(txtOut_->text()))
        return;
    const qint64 point = Get_ID_Real(*cboReal_, cboReal_->currentIndex() + 1);
    if (point == -1)
        return;
    if (isPro(dish)) {
        dish.parent().select();
        dish = trvBl_->selectedNode();
    }
    if (!isBl(dish)) {
        Add_All_Rec_To_Menu();
        return;
    }
    const QString before = target.key();
    const TreeNode parent = target.parent();
    const int v = selectedVariant(before, parent.key(), parent ? parent.parent().key() : QString());
    const AddOutcome outcome = addDish(menu_, dish.key(), dish.text(), v, txtOut_->text(), point);
    if (outcome == AddOutcome::NoBase)
        return;
    const bool added = outcome == AddOutcome::Added;
    if (Refresh_Tree_) {
        Generate_Tree_Menu();
        selectMenuNode(added ? Newest_Dish_Node_ : before);
    }
    if (added)
        cboReal_->setEnabled(false);
    else
        Button();
}

// Every dish under the selected base, or under every base of the root, into
// the variant selected; the menu tree is rebuilt after the last one only.
void frmMenu::Add_All_Rec_To_Menu()
{
    const TreeNode s = trvBl_->selectedNode();
    if (s.childCount() == 0)
        return;
    const QString key = s.key();
    s.setExpanded(true);
    AddAllScope progress(dishesUnder(s));
    Refresh_Tree_ = false;
    const int n = s.childCount();
    for (int i = 1; i <= n; ++i) {
        const TreeNode child = trvBl_->node(key).child(i);
        child.select();
        if (isBl(child))
            progress.adding(dishNameOf(child.text()));
        if (i == n)
            Refresh_Tree_ = true;
        cmdAdd_Click();
    }
    trvBl_->node(key).select();
    Refresh_Tree_ = true;
}

void frmMenu::cmdDel_Click()
{
    Hourglass wait;
    if (const TreeNode s = trvMenu_->selectedNode()) {
        const DeleteOutcome outcome = deleteFromMenu(menu_, pickOf(s));
        // A group or a variant rebuilds once, after its last entry went.
        const bool several = !outcome.select.isEmpty();
        if (outcome.deleted && (Refresh_Tree_ || several))
            Generate_Tree_Menu();
        if (several) {
            selectMenuNode(outcome.select);
            Refresh_Tree_ = true;
        }
    }
    Button();
}

void frmMenu::Clear_Menu(bool ask)
{
    if (!::Clear_Menu(menu_, ask))
        return;
    storedVariantNames_ = QStringList{QString()};
    Generate_Tree_Menu();
    if (trvMenu_->count() > 0)
        trvMenu_->node(1).select();
    Button();
}

void frmMenu::CorPrice()
{
    const TreeNode s = trvMenu_->selectedNode();
    if (!s || !isBl(s))
        return;
    const QString key = s.key();
    if (!::CorPrice(menu_, key, parentOf(parentOf(s)).key()))
        return;
    Generate_Tree_Menu();
    selectMenuNode(key);
    trvMenu_->setFocus();
}
