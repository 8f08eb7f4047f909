#include "templates/templates.h"

namespace {

FormatChange boldSized(double size)
{
    FormatChange f;
    f.bold = true;
    f.fontSize = size;
    return f;
}

// A caption of the table head over rows 6–7, framed.
void head(Workbook& book, int firstColumn, int lastColumn, const QString& text)
{
    const CellRange range{{6, firstColumn}, {7, lastColumn}};
    book.setText(range.first, text);
    FormatChange f;
    f.bold = true;
    f.align = HAlign::Center;
    f.wrap = true;
    for (int r = 6; r <= 7; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            book.format({r, c}, f);
    if (range.first != range.last)
        book.merge(range);
    for (auto edge : {Workbook::Edge::Left, Workbook::Edge::Top, Workbook::Edge::Bottom, Workbook::Edge::Right})
        book.setBorder(range, edge, BorderWeight::Medium);
}

// A caption right-aligned so that it ends beside its value.
void caption(Workbook& book, CellRef cell, const QString& text)
{
    book.setText(cell, text);
    FormatChange f;
    f.align = HAlign::Right;
    book.format(cell, f);
}

void underline(Workbook& book, int row, int firstColumn, int lastColumn)
{
    book.setBorder({{row, firstColumn}, {row, lastColumn}}, Workbook::Edge::Bottom, BorderWeight::Thin);
}

} // namespace

Workbook Card_Template()
{
    Workbook book = Workbook::create(QStringLiteral("Калькуляция"));
    const double widths[] = {5, 16, 4, 10, 11, 10, 4, 9, 11, 10, 3, 12, 10};
    for (int c = 1; c <= 13; ++c)
        book.setColumnWidth(c, widths[c - 1]);

    // product rows take these formats from their columns
    FormatChange left;
    left.align = HAlign::Left;
    book.formatColumn(1, left);
    FormatChange grams;
    grams.numberFormat = QStringLiteral("0.000");
    book.formatColumn(9, grams);
    book.formatColumn(10, grams);
    FormatChange money;
    money.numberFormat = QStringLiteral("0.00");
    book.formatColumn(12, money);

    book.setText({1, 1}, QStringLiteral("Организация"));
    underline(book, 1, 4, 11);
    book.setText({2, 1}, QStringLiteral("Предприятие"));
    underline(book, 2, 4, 11);

    book.merge({{3, 1}, {3, 11}});
    FormatChange title = boldSized(12);
    title.align = HAlign::Right;
    book.format({3, 1}, title);
    book.format({3, 12}, boldSized(12));
    book.setRowHeight(3, 20);

    book.setText({4, 1}, QStringLiteral("Наименование блюда"));
    book.format({4, 6}, boldSized(10));
    underline(book, 4, 6, 11);
    caption(book, {4, 12}, QStringLiteral("№ рецептуры"));

    book.setText({5, 1}, QStringLiteral("Дата"));
    caption(book, {5, 2}, QStringLiteral("«"));
    book.setText({5, 4}, QStringLiteral("»"));
    FormatChange centred;
    centred.align = HAlign::Center;
    book.format({5, 3}, centred);
    caption(book, {5, 10}, QStringLiteral("Дата расчёта"));

    head(book, 1, 1, QStringLiteral("№ п/п"));
    head(book, 2, 8, QStringLiteral("Наименование продукта"));
    head(book, 9, 9, QStringLiteral("Норма на 100 блюд"));
    head(book, 10, 11, QStringLiteral("Цена"));
    head(book, 12, 12, QStringLiteral("Сумма"));

    book.select({{1, 1}, {1, 1}});
    book.setPageSetup({Orientation::Portrait, 0.5, 0.4, 0.6, 0.6, true});
    return book;
}
