/*
 * Copies the keys out of a tree control into a MenuTreeKeys, which then no longer depends on the
 * control.
 */
#include "reports/windows/menu_tree_keys_of.h"

#include "platform/keyed_tree.h"

MenuTreeKeys menuTreeKeys(const KeyedTree& tree)
{
    std::vector<MenuTreeNode> nodes;
    nodes.reserve(std::size_t(tree.count()));
    // Node indexes start at 1, so count() itself is included.
    for (int i = 1; i <= tree.count(); ++i) {
        const TreeNode node = tree.node(i);
        const TreeNode parent = node.parent();
        nodes.push_back({node.key(), parent ? parent.key() : QString()});
    }
    return MenuTreeKeys(std::move(nodes));
}
