/*
 * Builds the printed menu's empty form on columns A to J, with cells addressed as {row, column},
 * both from 1. The title, date, label and head rows are set one after another, then column
 * formats, the starting selection and the page setup. Row 9 is the last row given a text; below it
 * the sheet has just its column formats.
 */
#include "templates/templates.h"

Workbook Menu_Template_Book()
{
    Workbook book = Workbook::create(QStringLiteral("Меню"));
    const double widths[] = {6, 14, 6, 6, 6, 6, 6, 6, 11, 14};
    for (int c = 1; c <= 10; ++c)
        book.setColumnWidth(c, widths[c - 1]);

    book.setText({2, 1}, QStringLiteral("МЕНЮ"));
    book.merge({{2, 1}, {2, 10}});
    FormatChange heading;
    heading.bold = true;
    heading.fontSize = 16;
    heading.align = HAlign::Center;
    book.format({2, 1}, heading);
    book.setRowHeight(2, 24);

    book.setText({4, 1}, QStringLiteral("Меню на"));
    FormatChange date;
    date.bold = true;
    book.format({4, 1}, date);
    // A5 gets the bold format but no text here; its value is left to be filled in.
    book.format({5, 1}, date);

    struct Head {
        int first;
        int last;
        QStringView text;
    };
    // The spans cover columns 1 to 10 without gap or overlap; only the dish name, 2 to 8, is wider
    // than a cell and gets merged.
    const Head heads[] = {{1, 1, u"№"}, {2, 8, u"Наименование блюда"}, {9, 9, u"Выход"}, {10, 10, u"Цена"}};
    FormatChange f;
    f.bold = true;
    f.align = HAlign::Center;
    for (const Head& h : heads) {
        const CellRange range{{9, h.first}, {9, h.last}};
        book.setText(range.first, h.text.toString());
        for (int c = h.first; c <= h.last; ++c)
            book.format({9, c}, f);
        if (h.first != h.last)
            book.merge(range);
        // The edges are those of the whole span, so B9:H9 gets one frame and no lines between its
        // cells.
        for (auto edge : {Workbook::Edge::Left, Workbook::Edge::Top, Workbook::Edge::Bottom, Workbook::Edge::Right})
            book.setBorder(range, edge, BorderWeight::Thin);
    }
    FormatChange right;
    right.align = HAlign::Right;
    book.formatColumn(10, right);
    FormatChange centre;
    centre.align = HAlign::Center;
    book.formatColumn(1, centre);
    book.formatColumn(9, centre);

    // where the export writes nothing, lines that the clerk fills in the template
    book.setText({6, 1}, QStringLiteral("Точка продажи"));
    book.setText({7, 1}, QStringLiteral("Вариант меню"));
    FormatChange label;
    label.align = HAlign::Left;
    for (int r = 6; r <= 7; ++r) {
        book.format({r, 1}, label);
        book.setRowHeight(r, 18);
        // The line runs under C to J, leaving the label's end of the row without one.
        book.setBorder({{r, 3}, {r, 10}}, Workbook::Edge::Bottom, BorderWeight::Thin);
    }

    book.select({{1, 1}, {1, 1}});
    book.setPageSetup({Orientation::Portrait, 0.6, 0.5, 0.6, 0.6, true});
    return book;
}
