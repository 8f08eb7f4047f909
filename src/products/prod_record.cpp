/*
 * Opens the products table, reads its current record for the window and moves between the records.
 * The functions that use the table select its connection first, since other code may have selected
 * another one. A product is remembered by its row and found again in a freshly opened table before
 * a relative move, so a position from an earlier result is not relied on.
 */
#include "products/prod_record.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "data/connection_layer.h"

#include <algorithm>
#include <cmath>

namespace {

// A whole number in digits; any other value as it stands.
QString codeText(const Field& field)
{
    if (field.isEmpty())
        return QString();
    const std::optional<double> n = field.optionalNumber();
    // Below 9.0e15 a double holds whole numbers exactly and fits qint64. A stored 12.0 becomes
    // "12", while 12.5 keeps its own text.
    if (n && std::isfinite(*n) && *n == std::trunc(*n) && std::abs(*n) < 9.0e15)
        return QString::number(qint64(*n));
    return field.text();
}

bool isOne(const Field& field)
{
    // Compared as a parsed number, so a stored text "1" counts like the number 1.
    const auto n = field.isEmpty() ? std::nullopt : parseNumber(field.text());
    return n && *n == 1;
}

} // namespace

ProdButtons prodButtons(const ProdPosition& p)
{
    if (!p.current())
        return {};
    // At 1 of 3 only the backward buttons are off, at 3 of 3 only the forward ones, and at 1 of 1
    // both pairs.
    return {p.num != 1, p.count != p.num, true, true};
}

void openProdTable()
{
    Select_Base(Prod_Base);
    execSqlOrStop(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(sqlName(config().Prod_Table)));
}

std::optional<ActProd> actProd()
{
    Select_Base(Prod_Base);
    if (Rec_Num() < 1)
        return std::nullopt;
    ActProd p;
    // Without a row p.row stays empty, and a later findActProd() reports the product as not found.
    if (const std::optional<RecordRow> row = recRow())
        p.row = row->rowid;
    p.code = codeText(Get_Field(QStringLiteral("Код")));
    p.fullName = Get_Field(QStringLiteral("имя2")).text();
    p.shortName = Get_Field(QStringLiteral("имя")).text();
    p.seasonal = isOne(Get_Field(QStringLiteral("l72")));
    return p;
}

ProdPosition prodPosition()
{
    Select_Base(Prod_Base);
    ProdPosition p;
    // A negative record number is turned into 0, the mark for no current record.
    p.num = std::max(0, Rec_Num());
    p.count = Rec_Count();
    return p;
}

bool findActProd(const ProdRow& row)
{
    // The result "2" holds may be another query's, even on the products table
    // (the dish adding leaves the products of a dish there): the whole table is
    // opened again, so that positions count every product.
    openProdTable();
    // The row is tested first, because reading an empty optional is undefined.
    if (row && recFindRow({config().Prod_Table, *row}))
        return true;
    prodNotFound();
    return false;
}

bool moveProd(const ProdRow& row, ProdMove move)
{
    if (move == ProdMove::First || move == ProdMove::End) {
        openProdTable();
        if (move == ProdMove::First)
            Rec_First();
        else
            Rec_Last();
        return true;
    }
    if (!findActProd(row))
        return false;
    // Read after the search, so the limits are those of the reopened table. At either end nothing
    // moves, yet the result is true: the product was found.
    const ProdPosition p = prodPosition();
    if (move == ProdMove::Back && p.num > 1)
        Rec_Prev();
    else if (move == ProdMove::Forw && p.num < p.count)
        Rec_Next();
    return true;
}

std::optional<qint64> prodCodeKey(const QString& code)
{
    bool whole = false;
    const qint64 key = code.toLongLong(&whole);
    // The whole text must be a number: "12" gives 12, "12.5" gives nullopt.
    return whole ? std::optional<qint64>(key) : std::nullopt;
}

void goToProd(qint32 position)
{
    // Selected before the position is tested, so "2" is current even for the 0 that deleteProd()
    // passes after the only product is gone.
    Select_Base(Prod_Base);
    if (position < 1)
        return;
    try {
        Rec_GoTo(position, 1);
    } catch (const AppError& e) {
        // Only the error for an invalid argument is swallowed; others go on to the caller.
        if (e.number() != EngineErr::InvalidArgument)
            throw;
    }
}

void prodNotFound()
{
    msgBox(QStringLiteral("Продукт не обнаружен"));
}
