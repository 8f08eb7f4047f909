// The menu tree of frmMenu: variants, their groups and dish entries, rebuilt
// whole after every change, with the popup menu on the right button.

#include "common/guard.h"
#include "menu/menu_commands.h"
#include "menu/menu_popup.h"
#include "menu/working_menu.h"
#include "menu/windows/frm_menu.h"
#include "menu/windows/tree_nodes.h"
#include "platform/key_codes.h"
#include "platform/keyed_tree.h"
#include "platform/popup_menu.h"

#include <cmath>

// Shows the variants alone: group and dish nodes are skipped, and the blank parent key puts each
// variant at the top level. Generate_Tree_Menu builds the full tree.
void frmMenu::Prepare_Tree_Menu()
{
    trvMenu_->clear();
    std::vector<NodeData> variants;
    for (const NodeData& n : menuTreeNodes(menu_).nodes)
        if (isMMenu(n.key))
            variants.push_back({n.key, {}, n.text, 0});
    addNodes(*trvMenu_, variants);
    if (trvMenu_->count() > 0)
        trvMenu_->node(1).select();
    trvMenu_->setImageList(&imlMainV_);
}

void frmMenu::Generate_Tree_Menu()
{
    // While this is set, trvMenuExpand ignores expansion changes raised by clearing and refilling,
    // so the states remembered by the user's clicks survive for the loop below.
    Tree_Rebuilding_ = true;
    trvMenu_->clear();
    const MenuTreeRebuild rebuild = menuTreeNodes(menu_);
    addNodes(*trvMenu_, rebuild.nodes);
    if (rebuild.overflow)
        showUnhandledError(OverflowError().number(), OverflowError().description());
    // A rebuild that reports no newest dish leaves the previous key in place.
    if (!rebuild.newestKey.isEmpty())
        Newest_Dish_Node_ = rebuild.newestKey;
    Tree_Rebuilding_ = false;
    for (int i = 1; i <= trvMenu_->count(); ++i) {
        const TreeNode node = trvMenu_->node(i);
        if (node.childCount() > 0)
            node.setExpanded(ShowExpandByKey(node.key()));
    }
}

int frmMenu::GetIndexByKey(const QString& key, const KeyedTree& tree)
{
    // Nodes count from 1, and a miss gives −1, not 0.
    for (int i = 1; i <= tree.count(); ++i)
        if (tree.node(i).key() == key)
            return i;
    return -1;
}

void frmMenu::trvMenuExpand(const TreeNode& node, bool expanded)
{
    if (!Tree_Rebuilding_)
        Expand_Memory_.remember(node.key(), expanded);
}

void frmMenu::trvMenuKeyDown(int& keyCode, int)
{
    // A handled key is zeroed so that it goes no further; other keys keep their code.
    switch (keyCode) {
    case KeyCode::Apps:
        keyCode = 0;
        trvMenuMouseDown(MouseButton::Right, 0, trvMenu_->x(), trvMenu_->y());
        break;
    case KeyCode::Return:
        keyCode = 0;
        CorPrice();
        break;
    default:
        break;
    }
}

// The tree has selected the node under the pointer before this runs.
void frmMenu::trvMenuMouseDown(int button, int, int x, int y)
{
    if (button != MouseButton::Right)
        return;
    const TreeNode s = trvMenu_->selectedNode();
    // CorPrice acts on a dish node only, so its item is disabled on variants, groups and an empty
    // selection.
    cPMenu_->setEnabled(cPMenu_->itemNumber(kCorPriceKey), s && isBl(s));
    cPMenu_->show(x, y);
}

void frmMenu::selectMenuNode(const QString& key)
{
    // A key that is not in the tree leaves the selection as it is.
    if (const TreeNode node = trvMenu_->findNode(key))
        node.select();
}

MenuPick frmMenu::pickOf(const TreeNode& node) const
{
    // Copies the keys of the node, its parent and grandparent, and recursively those of its whole
    // subtree, so the pick does not depend on tree nodes that a rebuild removes.
    const TreeNode parent = node.parent();
    MenuPick pick{node.key(), parent.key(), parent ? parent.parent().key() : QString(), {}};
    for (const TreeNode& child : childrenOf(node))
        pick.children.push_back(pickOf(child));
    return pick;
}
