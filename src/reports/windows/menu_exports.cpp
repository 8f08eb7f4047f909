/*
 * Runs the window's export commands by passing its menu, its date and what the command needs of
 * the tree to free functions of the same names. Keys and selection are read anew at each command.
 */
#include "reports/windows/menu_exports.h"

#include "platform/hourglass.h"
#include "platform/keyed_tree.h"
#include "reports/costing_card.h"
#include "reports/menu_export.h"
#include "reports/windows/menu_tree_keys_of.h"

namespace {

QString selectedKey(const KeyedTree& tree)
{
    const TreeNode node = tree.selectedNode();
    return node ? node.key() : QString();
}

} // namespace

void MenuExports::Preview_All_Menu()
{
    // The leading :: is needed: without it the name would find this member function.
    Hourglass wait;
    ::Preview_All_Menu(menu_, menuTreeKeys(tree_), date_);
}

void MenuExports::Preview_Select_Menu()
{
    Hourglass wait;
    ::Preview_Select_Menu(menu_, menuTreeKeys(tree_), selectedKey(tree_), date_);
}

void MenuExports::Calc_Prev()
{
    Hourglass wait;
    ::Calc_Prev(menu_, selectedKey(tree_), date_);
}

void MenuExports::Calc_Prev_All()
{
    Hourglass wait;
    ::Calc_Prev_All(menu_, menuTreeKeys(tree_), date_);
}
