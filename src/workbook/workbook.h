#pragma once

#include "workbook/cell_content.h"
#include "workbook/cell_format.h"
#include "workbook/cell_ref.h"
#include "workbook/sheet.h"
#include "workbook/workbook_error.h"

#include <QString>
#include <QStringList>

#include <memory>

// A spreadsheet workbook (.xlsx or .xltx) edited on its active sheet.
// Opening a template gives a new workbook; saving writes .xlsx, or .xltx
// for a path of that suffix. Parts left untouched are copied unchanged,
// the calculation chain is dropped. Every failure is a WorkbookError.
class Workbook {
public:
    // A new workbook of one empty sheet.
    static Workbook create(const QString& sheetName);
    static Workbook open(const QString& path);

    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    // A text is always a text cell ("=1", "05" stay texts); the empty text
    // empties the cell but keeps its format.
    void setText(CellRef cell, const QString& text);
    // A finite number; WorkbookError otherwise.
    void setNumber(CellRef cell, double value);
    // A formula with its leading "="; a single text literal keeps its value.
    void setFormula(CellRef cell, const QString& formula);
    CellContent cell(CellRef cell) const;

    // A new format derived from the cell's own (an identical one is reused).
    void format(CellRef cell, const FormatChange& change);
    void formatColumn(int column, const FormatChange& change);
    CellFormat cellFormat(CellRef cell) const;
    void setBold(CellRef cell, bool on);
    void setItalic(CellRef cell, bool on);
    void setFontSize(CellRef cell, double points);
    double fontSize(CellRef cell) const;

    enum class Edge { Left, Top, Bottom, Right, InsideHorizontal };
    // A border on one edge of a range, automatic colour.
    void setBorder(const CellRange& range, Edge edge, BorderWeight weight);

    void merge(const CellRange& range);
    QStringList merges() const;
    void setColumnWidth(int column, double width);
    void setRowHeight(int row, double points);
    void select(const CellRange& range);
    CellRange selection() const;
    void setPageSetup(const PageSetup& setup);

    void save(const QString& path);

private:
    struct Impl;
    explicit Workbook(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};
