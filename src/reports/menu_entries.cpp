/*
 * Looks up the menu's arrays by 1-based number, testing the bounds before indexing because numbers
 * may come from tree keys.
 */
#include "reports/menu_entries.h"

#include "menu/working_menu.h"

colBludo* variantHeaders(WorkingMenu& menu, int v)
{
    if (v < 1 || v > menu.arrRation_.upper())
        return nullptr;
    return &menu.arrRation_[v].colBludo();
}

colBludo* entryLines(WorkingMenu& menu, int k)
{
    if (k < 1 || k > menu.arrBludo_.upper() || menu.arrBludo_[k].Count() == 0)
        return nullptr;
    return &menu.arrBludo_[k];
}
