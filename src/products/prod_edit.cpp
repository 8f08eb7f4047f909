/*
 * Changes the products table through the record that is current on the selected connection. The
 * saving and deleting commands first let findActProd() make the wanted product current, and stop
 * with false when it reports none; only then do they edit or delete. The selected connection and
 * its current record are shared state, so the order of the calls decides which record is written.
 */
#include "products/prod_edit.h"

#include "common/errors.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "products/prod_record.h"

#include <algorithm>
#include <limits>

namespace {

// The largest code that is a whole number of 32 bits; a text, a fraction or a
// number past 32 bits (written by another program) is no code and is skipped.
qint32 largest(const QString& base, const QString& table, const QString& field)
{
    Select_Base(base);
    // MAX without GROUP BY gives one row even for an empty table, with m Null then. A real value
    // without a fraction counts, such as 12.0, while 12.5 does not.
    execSqlOrStop(QStringLiteral("SELECT MAX(%1) AS m FROM %2 WHERE typeof(%1) IN ('integer', 'real') "
                                 "AND %1 = CAST(%1 AS INTEGER) AND %1 BETWEEN -2147483648 AND 2147483647")
                         .arg(sqlName(field), sqlName(table)));
    return Rec_Count() > 0 ? Get_Field(QStringLiteral("m")).whole() : 0;
}

void storeNames(const QString& fullName, const QString& shortName)
{
    Set_Field(QStringLiteral("имя"), shortName);
    Set_Field(QStringLiteral("имя2"), fullName);
}

} // namespace

// With products up to 40 and a price line still holding KodProd 57, the new code is 58.
qint32 nextProdCode()
{
    const Config& c = config();
    const qint32 products = largest(Prod_Base, c.Prod_Table, QStringLiteral("Код"));
    const qint32 prices = largest(Calc_Base, c.Price_Table, QStringLiteral("KodProd"));
    const qint32 top = std::max(products, prices);
    // Tested before the addition, because top + 1 would overflow a signed 32-bit number here.
    if (top == std::numeric_limits<qint32>::max()) {
        msgBox(QStringLiteral("Код нового продукта превысил бы %1: продукт не добавлен").arg(top));
        throw ShownFailure();
    }
    return top + 1;
}

void addProd(const QString& fullName, const QString& shortName)
{
    // Must come before openProdTable(): finding the code replaces the result of "2" and leaves the
    // price table's connection selected.
    const qint32 code = nextProdCode();
    openProdTable();
    try {
        Rec_AddNew();
        Set_Field(QStringLiteral("Код"), code);
        Set_Field(QStringLiteral("Out"), 100.0);
        storeNames(fullName, shortName);
        Rec_Update();
    } catch (const AppError&) {
        openProdTable();
        throw;
    }
    Rec_Last();
}

bool saveProdNames(const ProdRow& row, const QString& fullName, const QString& shortName)
{
    if (!findActProd(row))
        return false;
    Rec_Edit();
    storeNames(fullName, shortName);
    Rec_Update();
    return true;
}

bool saveProdSeasonal(const ProdRow& row, bool seasonal)
{
    if (!findActProd(row))
        return false;
    Rec_Edit();
    Set_Field(QStringLiteral("l72"), seasonal ? 1 : 0);
    Rec_Update();
    return true;
}

bool deleteProd(const ProdRow& row)
{
    if (!findActProd(row))
        return false;
    // Taken from the record just found, so the question names the product that Yes would delete.
    const QString name = Get_Field(QStringLiteral("имя2")).text();
    if (msgBox(QStringLiteral("Удалить продукт - '") + name + QStringLiteral("' ?"), MsgButtons::YesNo,
               MsgIcon::Question)
        != MsgAnswer::Yes)
        return false;
    // Read before Rec_Delete(), as the deletion shifts the positions. Deleting 5 of 8 goes to 4; 1
    // of 3 goes to 1, the former second product; 1 of 1 gives 0, for which goToProd() moves
    // nowhere.
    const ProdPosition p = prodPosition();
    const qint32 after = p.num == 1 ? (p.count > 1 ? 1 : 0) : p.num - 1;
    Rec_Delete();
    goToProd(after);
    return true;
}
