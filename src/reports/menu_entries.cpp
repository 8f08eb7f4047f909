#include "reports/menu_entries.h"

#include "menu/working_menu.h"

colBludo* Variant_Headers(WorkingMenu& menu, int v)
{
    if (v < 1 || v > menu.arrRation.upper())
        return nullptr;
    return &menu.arrRation[v].colBludo();
}

colBludo* Entry_Lines(WorkingMenu& menu, int k)
{
    if (k < 1 || k > menu.arrBludo.upper() || menu.arrBludo[k].Count() == 0)
        return nullptr;
    return &menu.arrBludo[k];
}
