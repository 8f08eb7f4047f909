#pragma once

#include <QString>

// Grid layouts that the user changes and that survive the run: column overrides,
// widths, display positions and the sort column, kept in the settings store under
// the section of the window that holds the grid.

// One column as a grid adds it.
struct GridColumnSpec {
    QString key;
    QString caption;
    int alignment = 0;    // 0 left, 1 centre, 2 right
    int iconIndex = -1;   // −1: none
    int width = 100;      // pixels
    bool visible = true;
    bool fixedWidth = false; // the user cannot resize it
    QString insertBefore; // key of the column to insert before; empty: after all
    bool inSelection = true;
    QString format; // number format such as "0.000"; empty: none
};

// Sort order and type codes of a grid's sort key.
namespace GridSort {
inline constexpr int Ascending = 1;
inline constexpr int Descending = 2;
inline constexpr int Numeric = 1;
inline constexpr int Text = 2;
inline constexpr int TextNoCase = 3;
inline constexpr int Automatic = 102; // numbers by value, other texts without case
} // namespace GridSort

// What the layout persistence needs of a grid; columns are numbered from 1.
class LayoutGrid {
public:
    virtual ~LayoutGrid() = default;

    virtual QString gridName() const = 0;
    // Name and caption of the window that holds the grid.
    virtual QString formName() const = 0;
    virtual QString formCaption() const = 0;

    virtual int addColumn(const GridColumnSpec& column) = 0;
    virtual int columnCount() const = 0;
    virtual QString columnKey(int column) const = 0;
    virtual int columnPosition(int column) const = 0;
    virtual void setColumnPosition(int column, int position) = 0;
    virtual void setColumnTag(const QString& key, const QString& tag) = 0;
    virtual void setColumnHeaders(bool shown) = 0;

    virtual QString tag() const = 0;
    virtual void setTag(const QString& tag) = 0;
    virtual void setRedraw(bool on) = 0;
    // Sorts the rows by one column; throws AppError for a column the grid lacks.
    virtual void sortRows(int column, int order, int type) = 0;
};

// The settings store as the persistence uses it: section, key, text value.
class LayoutSettings {
public:
    virtual ~LayoutSettings() = default;
    virtual QString read(const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
};

// Keys of the layout settings (K a column key, G the grid's name).
namespace GridLayoutKey {
QString caption(const QString& column);             // K_Text
QString alignment(const QString& grid);             // G_Aling, for every column of G
QString iconIndex(const QString& column);           // K_IconIndex
QString width(const QString& grid, const QString& column);  // G@K@Width
QString visible(const QString& column);             // K_Visible
QString fixedWidth(const QString& column);          // K_FixWight
QString order(const QString& grid, const QString& column);  // G@K@Order
QString sortColumn(const QString& grid);            // G@SortCol
QString oldOrder(const QString& grid, int column);  // GColiOrder, under the caption
} // namespace GridLayoutKey

// Appends a column with the coded values unless the settings override them; an
// override that does not convert keeps the coded value.
void Add_Col_SGR(LayoutGrid& grid, LayoutSettings& settings, const QString& key,
                 const QString& caption, int width, int iconIndex, int alignment, bool visible,
                 bool fixedWidth, const QString& format, const QString& tag);

// Stores the width of one column under the given section.
void Save_Col_Width(const LayoutGrid& grid, LayoutSettings& settings, const QString& section,
                    const QString& key, int width);

// Stores, and puts back, the display position of every column. A stored position
// that is not a whole number from 1 to the number of columns counts as the
// column's own index.
void Save_Col_Orders(const LayoutGrid& grid, LayoutSettings& settings);
void Load_Col_Orders(LayoutGrid& grid, LayoutSettings& settings);

// Sorts by a column and stores it; column 0 means the one the grid's tag remembers
// (1 when the tag is empty). On return the column holds the one used. Failures of
// single steps are passed over, and drawing is always resumed.
void Sort_SGR(LayoutGrid& grid, LayoutSettings& settings, int& column);

// The older scheme: positions under the window's caption, for two columns or more.
void Save_Col_Order(const LayoutGrid& grid, LayoutSettings& settings);
