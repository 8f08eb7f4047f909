/*
 * Joins the layout functions that work on LayoutGrid and LayoutSettings to the Grid widget and the
 * settings store. StoreSettings turns reads and writes into settings calls, and each wrapper hands
 * its grid, seen as a LayoutGrid, together with layoutSettings() to the overload of the same name.
 * Sort_SGR first finds its grid through the keyboard focus when it is given none.
 */
#include "platform/grid_layout_store.h"

#include "config/settings_store.h"
#include "platform/grid.h"

#include <QApplication>

namespace {

class StoreSettings : public LayoutSettings {
public:
    QString read(const QString& section, const QString& key,
                 const QString& defaultValue) const override
    {
        return getSetting(section, key, defaultValue);
    }
    void write(const QString& section, const QString& key, const QString& value) override
    {
        saveSettingByName(section, key, value);
    }
};

Grid* focusedGrid()
{
    // The focus may sit on a child of the grid, such as its table, so the walk climbs the parents
    // to the nearest Grid.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* grid = qobject_cast<Grid*>(w))
            return grid;
    return nullptr;
}

} // namespace

LayoutSettings& layoutSettings()
{
    static StoreSettings settings; // holds no state: every call goes to the store
    return settings;
}

void Add_Col_SGR(Grid& grid, const QString& key, const QString& caption, int width,
                 int iconIndex, int alignment, bool visible, bool fixedWidth,
                 const QString& format, const QString& tag)
{
    // The extra settings argument selects the LayoutGrid overload, so this call does not recurse.
    Add_Col_SGR(static_cast<LayoutGrid&>(grid), layoutSettings(), key, caption, width,
                iconIndex, alignment, visible, fixedWidth, format, tag);
}

void Save_Col_Width(const Grid& grid, const QString& section, const QString& key, int width)
{
    Save_Col_Width(static_cast<const LayoutGrid&>(grid), layoutSettings(), section, key, width);
}

void Save_Col_Orders(const Grid& grid)
{
    Save_Col_Orders(static_cast<const LayoutGrid&>(grid), layoutSettings());
}

void Load_Col_Orders(Grid& grid)
{
    Load_Col_Orders(static_cast<LayoutGrid&>(grid), layoutSettings());
}

void Sort_SGR(Grid* grid, int& column)
{
    if (!grid)
        grid = focusedGrid();
    if (!grid)
        return;
    Sort_SGR(static_cast<LayoutGrid&>(*grid), layoutSettings(), column);
}

void Save_Col_Order(const Grid& grid)
{
    Save_Col_Order(static_cast<const LayoutGrid&>(grid), layoutSettings());
}
