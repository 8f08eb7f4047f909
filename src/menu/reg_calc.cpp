/*
 * Reads a register table and adds rows to it through the current result of Calc_Base. Add_Reg_Calc
 * first reads the card's own rows to settle its numbers, then the whole table to append the row,
 * and finally reads that row back for its answer. Each query replaces the current result, so what
 * is needed later is copied out first. splitRegEntry takes the answer apart by the same separator.
 */
#include "menu/reg_calc.h"

#include "common/clock.h"
#include "common/numbers.h"
#include "data/connection_layer.h"
#include "data/schema_upgrade.h"
#include "recipes/recipe_format.h"

#include <QStringList>

namespace {

QString registerTable()
{
    return sqlName(kRegisterTable);
}

QString readSql(const QString& cardName, bool ordered, QVariantList& values)
{
    QString sql = QStringLiteral("SELECT * FROM ") + registerTable();
    if (!cardName.isEmpty()) {
        sql += QStringLiteral(R"( WHERE "Имя_Карты" = ? COLLATE )") + kNameCollation;
        values << cardName;
    }
    sql += ordered ? QStringLiteral(R"( ORDER BY "Дата", "Код")") : QStringLiteral(" ORDER BY rowid");
    return sql;
}

void readOrStop(const QString& cardName, bool ordered)
{
    if (!Read_Reg_Calc(cardName, ordered))
        throw ShownFailure();
}

} // namespace

bool Read_Reg_Calc(const QString& cardName, bool ordered)
{
    Select_Base(Calc_Base);
    QVariantList values;
    const QString sql = readSql(cardName, ordered, values);
    return Exec_SQL(sql, values);
}

qint32 Max_Num_Card()
{
    Select_Base(Calc_Base);
    execSqlOrStop(QStringLiteral(R"(SELECT MAX("Код_Карты") AS "Код_Карты" FROM )") + registerTable());
    if (Rec_Count() == 0)
        return 0;
    return Get_Field(QStringLiteral("Код_Карты")).whole();
}

QString Add_Reg_Calc(const QString& cardName)
{
    readOrStop(cardName, true);
    const qint32 earlier = Rec_Count();
    // The costing number is the card's row count plus one: three rows give 4, a new card gives 1.
    const qint32 costing = earlier + 1;
    qint32 card = 0;
    QString firstDate;
    if (earlier > 0) {
        Rec_First();
        firstDate = Get_Field(QStringLiteral("Дата")).text();
        Rec_Last();
        card = Get_Field(QStringLiteral("Код_Карты")).whole();
    } else {
        card = Max_Num_Card() + 1;
    }

    // Replaces the card's rows as the current result with the whole table in rowid order, so that
    // Rec_Last below lands on the row just added.
    readOrStop(QString(), false);
    Rec_AddNew();
    Set_Field(QStringLiteral("Имя_Карты"), cardName);
    Set_Field(QStringLiteral("Дата"), clockNow());
    Set_Field(QStringLiteral("Код_Карты"), card);
    Set_Field(QStringLiteral("Код_Калькуляции"), costing);
    Rec_Update();

    Rec_Last();
    const QString code = Get_Field(QStringLiteral("Код")).text();
    const QString date = Get_Field(QStringLiteral("Дата")).text();
    // A new card has no earlier row to take the date from, so its first costing is the row just
    // written.
    if (earlier == 0)
        firstDate = date;
    return QStringList{QString::number(card), QString::number(costing), code, date, firstDate}.join(
        kStrListSeparator);
}

RegEntry splitRegEntry(const QString& answer)
{
    const QStringList parts = answer.split(kStrListSeparator);
    RegEntry e;
    e.cardNumber = parts.value(0);
    e.costingNumber = parts.value(1);
    e.code = toWhole(parts.value(2));
    e.date = parts.value(3);
    // value() gives an empty text for an absent part, so only the size tells a missing first date
    // from an empty one: four parts leave this false.
    e.hasFirstDate = parts.size() > 4;
    e.firstDate = parts.value(4);
    return e;
}
