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
    Exec_SQL_Or_Stop(QStringLiteral("SELECT MAX(%1) AS m FROM %2 WHERE typeof(%1) IN ('integer', 'real') "
                                    "AND %1 = CAST(%1 AS INTEGER) AND %1 BETWEEN -2147483648 AND 2147483647")
                         .arg(Sql_Name(field), Sql_Name(table)));
    return Rec_Count() > 0 ? Get_Field(QStringLiteral("m")).whole() : 0;
}

void storeNames(const QString& fullName, const QString& shortName)
{
    Set_Field(QStringLiteral("имя"), shortName);
    Set_Field(QStringLiteral("имя2"), fullName);
}

} // namespace

qint32 Next_Prod_Code()
{
    const Config& c = config();
    const qint32 products = largest(Prod_Base, c.Prod_Table, QStringLiteral("Код"));
    const qint32 prices = largest(Calc_Base, c.Price_Table, QStringLiteral("KodProd"));
    const qint32 top = std::max(products, prices);
    if (top == std::numeric_limits<qint32>::max()) {
        Msg_Box(QStringLiteral("Код нового продукта превысил бы %1: продукт не добавлен").arg(top));
        throw ShownFailure();
    }
    return top + 1;
}

void Add_Prod(const QString& fullName, const QString& shortName)
{
    const qint32 code = Next_Prod_Code();
    Open_Prod_Table();
    try {
        Rec_AddNew();
        Set_Field(QStringLiteral("Код"), code);
        Set_Field(QStringLiteral("Out"), 100.0);
        storeNames(fullName, shortName);
        Rec_Update();
    } catch (const AppError&) {
        Open_Prod_Table();
        throw;
    }
    Rec_Last();
}

bool Save_Prod_Names(const ProdRow& row, const QString& fullName, const QString& shortName)
{
    if (!Find_Act_Prod(row))
        return false;
    Rec_Edit();
    storeNames(fullName, shortName);
    Rec_Update();
    return true;
}

bool Save_Prod_Seasonal(const ProdRow& row, bool seasonal)
{
    if (!Find_Act_Prod(row))
        return false;
    Rec_Edit();
    Set_Field(QStringLiteral("l72"), seasonal ? 1 : 0);
    Rec_Update();
    return true;
}

bool Delete_Prod(const ProdRow& row)
{
    if (!Find_Act_Prod(row))
        return false;
    const QString name = Get_Field(QStringLiteral("имя2")).text();
    if (Msg_Box(QStringLiteral("Удалить продукт - '") + name + QStringLiteral("' ?"), MsgButtons::YesNo,
                MsgIcon::Question)
        != MsgAnswer::Yes)
        return false;
    const ProdPosition p = Prod_Position();
    const qint32 after = p.num == 1 ? (p.count > 1 ? 1 : 0) : p.num - 1;
    Rec_Delete();
    Go_To_Prod(after);
    return true;
}
