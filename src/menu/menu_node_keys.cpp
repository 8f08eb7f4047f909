#include "menu/menu_node_keys.h"

#include "common/tree_keys.h"

bool isMBase(const QString& key)
{
    return hasKeyPrefix(key, QLatin1String("mbl"));
}

bool isBB(const QString& key)
{
    return hasKeyPrefix(key, QLatin1String("bbl"));
}

bool isPro(const QString& key)
{
    return hasKeyPrefix(key, QLatin1String("pro"));
}

bool isBl(const QString& key)
{
    return hasKeyPrefix(key, QLatin1String("blu"));
}

bool isMMenu(const QString& key)
{
    return hasKeyPrefix(key, QLatin1String("mmn"));
}

bool isSMenu(const QString& key)
{
    return hasKeyPrefix(key, QLatin1String("smn"));
}

int FIndex(const QString& key)
{
    return Key_First_Num(key);
}
