/*
 * Answers parent and child questions about the menu tree by scanning the flat node list, the first
 * match winning.
 */
#include "reports/menu_tree_keys.h"

bool MenuTreeKeys::hasChildren(const QString& key) const
{
    for (const MenuTreeNode& n : nodes_) {
        if (n.parentKey == key)
            return true;
    }
    return false;
}

QString MenuTreeKeys::parentOf(const QString& key) const
{
    for (const MenuTreeNode& n : nodes_) {
        if (n.key == key)
            return n.parentKey;
    }
    return QString();
}
