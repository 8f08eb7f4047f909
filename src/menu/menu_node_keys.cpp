/*
 * Tells the kind of a tree node by the prefix of its key and reads the key's first number.
 */
#include "menu/menu_node_keys.h"

#include "common/tree_keys.h"

bool isMBase(const QString& key)
{
    return hasKeyPrefix(key, QStringLiteral("mbl"));
}

bool isBB(const QString& key)
{
    return hasKeyPrefix(key, QStringLiteral("bbl"));
}

bool isPro(const QString& key)
{
    return hasKeyPrefix(key, QStringLiteral("pro"));
}

bool isBl(const QString& key)
{
    return hasKeyPrefix(key, QStringLiteral("blu"));
}

bool isMMenu(const QString& key)
{
    return hasKeyPrefix(key, QStringLiteral("mmn"));
}

bool isSMenu(const QString& key)
{
    return hasKeyPrefix(key, QStringLiteral("smn"));
}

int FIndex(const QString& key)
{
    // For the dish entry "blu" 2 5 this is the variant 2, while Key_Last_Num gives the entry 5.
    return Key_First_Num(key);
}
