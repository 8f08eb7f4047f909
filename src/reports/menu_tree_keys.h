#pragma once

#include <QString>

#include <vector>

// The keys of the menu tree's nodes in the order the tree added them, each
// with its parent's key (empty for a variant node): what the exports need
// of the tree.
struct MenuTreeNode {
    QString key;
    QString parentKey;
};

class MenuTreeKeys {
public:
    MenuTreeKeys() = default;
    explicit MenuTreeKeys(std::vector<MenuTreeNode> nodes) : nodes_(std::move(nodes)) {}

    const std::vector<MenuTreeNode>& nodes() const { return nodes_; }
    bool hasChildren(const QString& key) const;
    // The parent's key; empty for a variant node or a key not in the tree.
    QString parentOf(const QString& key) const;

private:
    std::vector<MenuTreeNode> nodes_;
};
