/*
 * Both functions act on the selection of the session's last opened workbook and do nothing before
 * one is open, so the caller must select the block first.
 */
#include "reports/borders.h"

#include "reports/excel_session.h"

void Border_Box()
{
    Workbook* book = objExcel().activeWorkbook();
    if (!book)
        return;
    const CellRange range = book->selection();
    for (auto edge : {Workbook::Edge::Left, Workbook::Edge::Top, Workbook::Edge::Bottom, Workbook::Edge::Right})
        book->setBorder(range, edge, BorderWeight::Medium);
}

void Border_Inside()
{
    Workbook* book = objExcel().activeWorkbook();
    if (!book)
        return;
    try {
        book->setBorder(book->selection(), Workbook::Edge::InsideHorizontal, BorderWeight::Thin);
    } catch (const WorkbookError&) {
    }
}
