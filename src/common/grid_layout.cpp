#include "common/grid_layout.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace GridLayoutKey {

QString caption(const QString& column)
{
    return column + QStringLiteral("_Text");
}

QString alignment(const QString& grid)
{
    return grid + QStringLiteral("_Aling");
}

QString iconIndex(const QString& column)
{
    return column + QStringLiteral("_IconIndex");
}

QString width(const QString& grid, const QString& column)
{
    return grid + u'@' + column + QStringLiteral("@Width");
}

QString visible(const QString& column)
{
    return column + QStringLiteral("_Visible");
}

QString fixedWidth(const QString& column)
{
    return column + QStringLiteral("_FixWight");
}

QString order(const QString& grid, const QString& column)
{
    return grid + u'@' + column + QStringLiteral("@Order");
}

QString sortColumn(const QString& grid)
{
    return grid + QStringLiteral("@SortCol");
}

QString oldOrder(const QString& grid, int column)
{
    return grid + QStringLiteral("Col") + QString::number(column) + QStringLiteral("Order");
}

} // namespace GridLayoutKey

namespace {

// A stored override converted, or the coded value when it does not convert.
template <class T, class Convert>
T overridden(const LayoutSettings& settings, const QString& section, const QString& key,
             T coded, Convert convert)
{
    const QString stored = settings.read(section, key, QString());
    if (stored.isEmpty())
        return coded;
    try {
        return convert(stored);
    } catch (const AppError&) {
        return coded;
    }
}

int wholeOverride(const LayoutSettings& settings, const QString& section, const QString& key,
                  int coded)
{
    return overridden(settings, section, key, coded,
                      [](const QString& text) { return int(toWhole(text)); });
}

bool flagOverride(const LayoutSettings& settings, const QString& section, const QString& key,
                  bool coded)
{
    return overridden(settings, section, key, coded,
                      [](const QString& text) { return toBoolean(text); });
}

// Runs one step whose failure is passed over.
template <class F>
void passingOver(F&& step)
{
    try {
        std::forward<F>(step)();
    } catch (const std::exception&) {
    }
}

} // namespace

void Add_Col_SGR(LayoutGrid& grid, LayoutSettings& settings, const QString& key,
                 const QString& caption, int width, int iconIndex, int alignment, bool visible,
                 bool fixedWidth, const QString& format, const QString& tag)
{
    const QString g = grid.gridName();
    GridColumnSpec column;
    column.key = key;
    column.caption = settings.read(grid.formName(), GridLayoutKey::caption(key), caption);
    column.alignment = wholeOverride(settings, grid.formName(), GridLayoutKey::alignment(g), alignment);
    column.iconIndex = wholeOverride(settings, grid.formName(), GridLayoutKey::iconIndex(key), iconIndex);
    column.width = wholeOverride(settings, grid.formName(), GridLayoutKey::width(g, key), width);
    column.visible = flagOverride(settings, grid.formName(), GridLayoutKey::visible(key), visible);
    column.fixedWidth =
        flagOverride(settings, grid.formName(), GridLayoutKey::fixedWidth(key), fixedWidth);
    column.inSelection = true;
    column.format = format;
    grid.addColumn(column);
    grid.setColumnTag(key, tag);
    grid.setColumnHeaders(true);
}

void Save_Col_Width(const LayoutGrid& grid, LayoutSettings& settings, const QString& section,
                    const QString& key, int width)
{
    settings.write(section, GridLayoutKey::width(grid.gridName(), key), QString::number(width));
}

void Save_Col_Orders(const LayoutGrid& grid, LayoutSettings& settings)
{
    const int n = grid.columnCount();
    const QString g = grid.gridName();
    for (int i = 1; i <= n; ++i)
        settings.write(grid.formName(), GridLayoutKey::order(g, grid.columnKey(i)),
                       QString::number(grid.columnPosition(i)));
}

void Load_Col_Orders(LayoutGrid& grid, LayoutSettings& settings)
{
    const int n = grid.columnCount();
    const QString g = grid.gridName();
    // (wanted position, column); columns that want the same place keep their index order.
    std::vector<std::pair<int, int>> wanted;
    for (int i = 1; i <= n; ++i) {
        int position = wholeOverride(settings, grid.formName(),
                                     GridLayoutKey::order(g, grid.columnKey(i)), i);
        if (position < 1 || position > n)
            position = i;
        wanted.emplace_back(position, i);
    }
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int p = 1; p <= n; ++p) {
        const int column = wanted[size_t(p - 1)].second;
        if (grid.columnPosition(column) != p)
            grid.setColumnPosition(column, p);
    }
}

void Sort_SGR(LayoutGrid& grid, LayoutSettings& settings, int& column)
{
    if (grid.tag().isEmpty() && column == 0)
        column = 1;
    if (column == 0)
        passingOver([&] { column = toWhole(grid.tag()); });
    passingOver([&] { grid.setRedraw(false); });
    grid.setTag(QString::number(column));
    passingOver([&] {
        settings.write(grid.formName(), GridLayoutKey::sortColumn(grid.gridName()), grid.tag());
    });
    passingOver([&] { grid.sortRows(column, GridSort::Ascending, GridSort::Automatic); });
    passingOver([&] { grid.setRedraw(true); });
}

void Save_Col_Order(const LayoutGrid& grid, LayoutSettings& settings)
{
    const int n = grid.columnCount();
    if (n < 2)
        return;
    const QString g = grid.gridName();
    for (int i = 1; i <= n; ++i)
        settings.write(grid.formCaption(), GridLayoutKey::oldOrder(g, i),
                       QString::number(grid.columnPosition(i)));
}
