/*
 * Helpers between flat node lists and the keyed tree, whose children count from 1.
 */
#include "menu/windows/tree_nodes.h"

#include "common/errors.h"

void addNodes(KeyedTree& tree, const std::vector<NodeData>& nodes)
{
    // A parent is looked up when its child is added, so it must come earlier in the list.
    for (const NodeData& n : nodes)
        tree.addNode(n.parentKey.isEmpty() ? TreeNode() : tree.node(n.parentKey), n.key, n.text,
                     n.image);
}

std::vector<TreeNode> childrenOf(const TreeNode& node)
{
    std::vector<TreeNode> children;
    for (int i = 1; i <= node.childCount(); ++i)
        children.push_back(node.child(i));
    return children;
}

TreeNode parentOf(const TreeNode& node)
{
    const TreeNode parent = node.parent();
    // Unlike parentKeyOf, this refuses a top-level node.
    if (!parent)
        throw AppError(91, QStringLiteral("Переменная объекта не задана"));
    return parent;
}

QString parentKeyOf(const TreeNode& node)
{
    return node.parent().key();
}
