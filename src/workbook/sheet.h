#pragma once

#include "workbook/cell_content.h"
#include "workbook/cell_ref.h"
#include "workbook/xml_part.h"

#include <QStringList>

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

// The elements of a worksheet in the order the schema wants them.
extern const std::initializer_list<const char*> kWorksheetOrder;

// The most characters a cell holds.
inline constexpr int kMaxCellText = 32767;

enum class Orientation { Portrait, Landscape };

// Page set-up of a sheet: A4, margins in inches.
struct PageSetup {
    Orientation orientation = Orientation::Portrait;
    double left = 0.7;
    double right = 0.7;
    double top = 0.75;
    double bottom = 0.75;
    bool fitToWidth = false;
};

// One worksheet part: its rows and cells kept in order and found by number,
// with the format index (s) a new cell takes from its row or column. Row and
// cell numbers outside the sheet are a WorkbookError when the part is read;
// a text longer than kMaxCellText is cut to that length.
class Sheet {
public:
    // The part stays owned by the caller and must outlive this object.
    explicit Sheet(XmlPart& part);

    CellContent content(CellRef cell, const QStringList& sharedStrings) const;
    void setText(CellRef cell, const QString& text);
    void setNumber(CellRef cell, double value);
    void setFormula(CellRef cell, const QString& formula);

    // The format index a cell has, or would take when written.
    int style(CellRef cell) const;
    void setStyle(CellRef cell, int xf);
    int columnStyle(int column) const;
    void setColumnStyle(int column, int xf);

    void setColumnWidth(int column, double width);
    void setRowHeight(int row, double points);
    void merge(const CellRange& range);
    QStringList merges() const;
    void select(const CellRange& range);
    CellRange selection() const;
    void setPageSetup(const PageSetup& setup);

    // Brings the dimension up to date before the part is written.
    void prepareSave();

private:
    pugi::xml_node row(int r, bool create);
    pugi::xml_node cell(CellRef ref, bool create);
    pugi::xml_node findCell(CellRef ref) const;
    // The <col> of exactly this column, split out of a span when needed.
    pugi::xml_node column(int c);
    pugi::xml_node sheetView();
    // Empties the cell's value; the cells that shared its formula keep their values.
    void clearValue(pugi::xml_node c);
    void normalize();

    struct Row {
        pugi::xml_node node;
        std::map<int, pugi::xml_node> cells; // by column
    };

    struct ColumnSpan {
        int min, max, style;
    };

    XmlPart& part_;
    pugi::xml_node data_;
    std::map<int, Row> rows_;
    // the <col> spans as read, until a column is changed
    mutable std::optional<std::vector<ColumnSpan>> columns_;
};
