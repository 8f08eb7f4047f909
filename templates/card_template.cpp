#include "templates/templates.h"

namespace {

using Edge = Workbook::Edge;

FormatChange style(std::optional<bool> bold, double size, HAlign align = HAlign::General, bool wrap = false)
{
    FormatChange f;
    f.bold = bold;
    f.fontSize = size;
    f.align = align;
    f.wrap = wrap;
    return f;
}

// Text in a range, merged when wider than a cell, every cell formatted.
void text(Workbook& book, const CellRange& range, const QString& value, const FormatChange& f)
{
    for (int r = range.first.row; r <= range.last.row; ++r)
        for (int c = range.first.column; c <= range.last.column; ++c)
            book.format({r, c}, f);
    if (!value.isEmpty())
        book.setText(range.first, value);
    if (range.first != range.last)
        book.merge(range);
}

void frame(Workbook& book, const CellRange& range, BorderWeight weight)
{
    for (Edge edge : {Edge::Left, Edge::Top, Edge::Bottom, Edge::Right})
        book.setBorder(range, edge, weight);
}

// A caption of the table head, framed.
void head(Workbook& book, const CellRange& range, const QString& value)
{
    text(book, range, value, style(true, 8, HAlign::Center, true));
    frame(book, range, BorderWeight::Medium);
}

// A caption and the box beside it of the code column of the form.
void codeRow(Workbook& book, int row, const QString& caption, const QString& code = QString())
{
    text(book, {{row, 15}, {row, 15}}, caption, style({}, 8, HAlign::Right));
    text(book, {{row, 16}, {row, 16}}, code, style(true, 9, HAlign::Center));
    frame(book, {{row, 16}, {row, 16}}, BorderWeight::Medium);
}

void underline(Workbook& book, int row, int firstColumn, int lastColumn)
{
    book.setBorder({{row, firstColumn}, {row, lastColumn}}, Edge::Bottom, BorderWeight::Thin);
}

} // namespace

// Columns: A number, B–G product name (written in B), H product code, I norm,
// J–K unit price (written in J), L sum, M recipe number; O–P the code column
// and the approval of the form.
Workbook Card_Template()
{
    Workbook book = Workbook::create(QStringLiteral("Калькуляция"));
    const double widths[] = {5, 30, 4, 9, 10, 18, 8, 8, 11, 14, 2, 12, 11, 2, 36, 11};
    for (int c = 1; c <= 16; ++c)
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

    // the organisation and its unit, and the form's code column
    book.setRowHeight(1, 36);
    text(book, {{1, 1}, {1, 1}}, QStringLiteral("Организация"), style({}, 9));
    text(book, {{1, 4}, {1, 4}}, QString(), style(true, 10));
    underline(book, 1, 4, 11);
    text(book, {{1, 15}, {1, 15}},
         QStringLiteral("Унифицированная форма № ОП-1\nУтверждена постановлением Госкомстата России\nот 25.12.98 № 132"),
         style({}, 7, HAlign::Right, true));
    text(book, {{1, 16}, {1, 16}}, QStringLiteral("Код"), style({}, 8, HAlign::Center));
    frame(book, {{1, 16}, {1, 16}}, BorderWeight::Medium);

    book.setRowHeight(2, 20);
    text(book, {{2, 1}, {2, 1}}, QStringLiteral("Структурное подразделение"), style({}, 9));
    text(book, {{2, 4}, {2, 4}}, QString(), style(true, 10));
    underline(book, 2, 4, 11);
    codeRow(book, 2, QStringLiteral("Форма по ОКУД"), QStringLiteral("0330501"));
    codeRow(book, 3, QStringLiteral("по ОКПО"));
    codeRow(book, 4, QStringLiteral("Вид деятельности по ОКДП"));
    codeRow(book, 5, QStringLiteral("Вид операции"));

    // the document's number and date, and the recipe number, in one frame
    text(book, {{2, 12}, {2, 12}}, QStringLiteral("Номер документа"), style({}, 7, HAlign::Center, true));
    text(book, {{3, 12}, {3, 12}}, QString(), style(true, 11, HAlign::Center));
    text(book, {{4, 12}, {4, 12}}, QStringLiteral("Дата составления"), style({}, 7, HAlign::Center, true));
    text(book, {{5, 12}, {5, 12}}, QString(), style(true, 9, HAlign::Center));
    text(book, {{2, 13}, {3, 13}}, QStringLiteral("№ рецептуры"), style({}, 7, HAlign::Center, true));
    text(book, {{4, 13}, {5, 13}}, QString(), style(true, 10, HAlign::Center));
    for (int r = 2; r <= 5; ++r)
        book.setBorder({{r, 12}, {r, 12}}, Edge::Bottom, BorderWeight::Thin);
    book.setBorder({{2, 13}, {5, 13}}, Edge::Left, BorderWeight::Thin);
    book.setBorder({{3, 13}, {3, 13}}, Edge::Bottom, BorderWeight::Thin);
    frame(book, {{2, 12}, {5, 13}}, BorderWeight::Medium);

    // the title ends beside the number
    book.setRowHeight(3, 22);
    text(book, {{3, 1}, {3, 11}}, QString(), style(true, 12, HAlign::Right));

    // the dish name wraps over the row: three lines hold some 160 letters
    book.setRowHeight(4, 40);
    text(book, {{4, 1}, {4, 1}}, QStringLiteral("Наименование блюда"), style({}, 9));
    text(book, {{4, 6}, {4, 11}}, QString(), style(true, 10, HAlign::Left, true));
    underline(book, 4, 6, 11);

    book.setRowHeight(5, 18);
    text(book, {{5, 2}, {5, 2}}, QStringLiteral("Дата  «"), style({}, 10, HAlign::Right));
    text(book, {{5, 3}, {5, 3}}, QString(), style({}, 10, HAlign::Center));
    underline(book, 5, 3, 3);
    text(book, {{5, 4}, {5, 4}}, QStringLiteral("»"), style({}, 10));
    text(book, {{5, 5}, {5, 7}}, QString(), style({}, 10, HAlign::Center));
    underline(book, 5, 5, 7);
    text(book, {{5, 8}, {5, 8}}, QString(), style({}, 10, HAlign::Left));

    // the table head, as the form heads it, with the units the card writes in
    book.setRowHeight(6, 40);
    book.setRowHeight(7, 36);
    head(book, {{6, 1}, {7, 1}}, QStringLiteral("№ п/п"));
    head(book, {{6, 2}, {6, 8}}, QStringLiteral("Продукты"));
    head(book, {{7, 2}, {7, 7}}, QStringLiteral("наименование"));
    head(book, {{7, 8}, {7, 8}}, QStringLiteral("код"));
    head(book, {{6, 9}, {7, 9}}, QStringLiteral("Норма на 100 блюд, г"));
    head(book, {{6, 10}, {7, 11}}, QStringLiteral("Цена за 1 г, руб. (при пересчёте — за 1 ед. пересчёта)"));
    head(book, {{6, 12}, {7, 12}}, QStringLiteral("Сумма на 100 блюд, руб."));

    // the head's approval
    text(book, {{6, 15}, {6, 16}},
         QStringLiteral("УТВЕРЖДАЮ\nРуководитель ________________________\n(должность)"),
         style({}, 8, HAlign::Center, true));
    text(book, {{7, 15}, {7, 16}},
         QStringLiteral("______________   __________________\n(подпись)          (расшифровка подписи)\n"
                        "«____» ________________ 20___ г."),
         style({}, 8, HAlign::Center, true));

    book.select({{1, 1}, {1, 1}});
    book.setPageSetup({Orientation::Landscape, 0.5, 0.4, 0.5, 0.5, true});
    return book;
}
