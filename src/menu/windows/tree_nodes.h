#pragma once

#include "menu/menu_node_keys.h"
#include "platform/keyed_tree.h"

#include <vector>

// Adds the nodes in order, each under the node of its parent key (at the top
// level when the key is empty).
void addNodes(KeyedTree& tree, const std::vector<NodeData>& nodes);

// A node's children in order.
std::vector<TreeNode> childrenOf(const TreeNode& node);
// A node's parent; a top-level node has none, and asking fails (AppError).
TreeNode parentOf(const TreeNode& node);
// The key of a node's parent; empty for a top-level node.
QString parentKeyOf(const TreeNode& node);

// The key tests on a node (see menu_node_keys.h).
inline bool isMBase(const TreeNode& n) { return isMBase(n.key()); }
inline bool isBB(const TreeNode& n) { return isBB(n.key()); }
inline bool isPro(const TreeNode& n) { return isPro(n.key()); }
inline bool isBl(const TreeNode& n) { return isBl(n.key()); }
inline bool isMMenu(const TreeNode& n) { return isMMenu(n.key()); }
inline bool isSMenu(const TreeNode& n) { return isSMenu(n.key()); }
