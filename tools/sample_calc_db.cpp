// The sample calculation database: suppliers, price lines and markup rules,
// points of sale, delivery notes, units and the stored-menu table as shipped
// (the start-up adds the later fields and the register).
#include "tools/sample_db.h"
#include "tools/sample_parts.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

// A missing key or a value that is not a string becomes an invalid QVariant, so the column gets
// NULL.
QVariant text(const QJsonValue& v)
{
    return v.isString() ? QVariant(v.toString()) : QVariant();
}

// No foreign keys are declared, so a supplier, unit or point number without a matching row is
// accepted silently; the data set itself has to be consistent.
void createTables(SampleDb& db)
{
    db.exec(QStringLiteral(
        R"(CREATE TABLE dt101 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "l1" TEXT, "l2" TEXT))"));
    // One table holds two kinds of rows. fillPrices writes price lines with ID_Real left NULL, and
    // markup rules with ID_Real set but supplier, unit, quantity, price and date left NULL.
    // ID_Real therefore tells them apart.
    db.exec(QStringLiteral(
        R"(CREATE TABLE dt102 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "KodProd" INTEGER,
             "ID_Sel" INTEGER, "EdI" INTEGER, "Kol" DOUBLE, "Price" DOUBLE, "Nac" DOUBLE,
             "Date" DATETIME, "ID_Real" INTEGER))"));
    // Not unique, because a product has as many rows here as it has price lines and markup rules
    // together.
    db.exec(QStringLiteral(R"(CREATE INDEX dt102_KodProd ON dt102 ("KodProd"))"));
    db.exec(QStringLiteral(
        R"(CREATE TABLE dt103 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "l1" TEXT))"));
    // This table and Menu are only created here; neither of the fill functions below adds rows to
    // them.
    db.exec(QStringLiteral(
        R"(CREATE TABLE dt104 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "NumNak" INTEGER,
             "SubNumNak" TEXT, "Date" DATETIME, "ID_Sel" INTEGER, "KodProd" INTEGER,
             "Price" DOUBLE, "Kol" DOUBLE, "Nac" DOUBLE))"));
    db.exec(QStringLiteral(
        R"(CREATE TABLE dt105 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Pref" TEXT, "Koef" DOUBLE))"));
    db.exec(QStringLiteral(
        R"(CREATE TABLE "Menu" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "KodProd" INTEGER,
             "Out" DOUBLE, "NameBl" TEXT, "Kol" DOUBLE, "Price" DOUBLE, "Brutto" DOUBLE,
             "Netto" DOUBLE, "SN" TEXT, "FN" TEXT, "BaseName" TEXT, "Date" TEXT,
             "ID_Real" INTEGER, "NameMenu" TEXT))"));
}

// The ids come from the data instead of AUTOINCREMENT, because the price lines refer to suppliers,
// units and points by these numbers. A repeated id breaks the primary key and stops the build. A
// missing id reads as 0, so two entries without one in the same list collide.
void fillReference(SampleDb& db, const QJsonObject& data)
{
    // A missing list reads as an empty array and simply adds no rows. A missing "pref" gives a
    // null string, which SampleDb::exec turns into NULL, the same result as text() gives below.
    for (const QJsonValue& u : data.value(QStringLiteral("units")).toArray()) {
        const QJsonObject o = u.toObject();
        db.exec(QStringLiteral("INSERT INTO dt105 (ID, Pref, Koef) VALUES (?, ?, ?)"),
                {o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("pref")).toString(),
                 o.value(QStringLiteral("koef")).toDouble()});
    }
    for (const QJsonValue& s : data.value(QStringLiteral("suppliers")).toArray()) {
        const QJsonObject o = s.toObject();
        db.exec(QStringLiteral("INSERT INTO dt101 (ID, l1, l2) VALUES (?, ?, ?)"),
                {o.value(QStringLiteral("id")).toInt(), text(o.value(QStringLiteral("name"))),
                 text(o.value(QStringLiteral("comment")))});
    }
    for (const QJsonValue& p : data.value(QStringLiteral("points_of_sale")).toArray()) {
        const QJsonObject o = p.toObject();
        db.exec(QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (?, ?)"),
                {o.value(QStringLiteral("id")).toInt(), text(o.value(QStringLiteral("name")))});
    }
}

// Price lines of every product, then its markup rules by point of sale.
void fillPrices(SampleDb& db, const QJsonObject& data)
{
    for (const QJsonValue& p : data.value(QStringLiteral("products")).toArray()) {
        const QJsonObject product = p.toObject();
        const int code = product.value(QStringLiteral("code")).toInt();
        for (const QJsonValue& l : product.value(QStringLiteral("prices")).toArray()) {
            const QJsonObject line = l.toObject();
            // ID is not listed, so SQLite numbers the rows in the order they are inserted. The
            // data holds a bare day and the column a day with time: "2020-05-01" is stored as
            // "2020-05-01 00:00:00".
            db.exec(QStringLiteral("INSERT INTO dt102 (KodProd, ID_Sel, EdI, Kol, Price, Nac, Date) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {code, line.value(QStringLiteral("supplier")).toInt(),
                     line.value(QStringLiteral("unit")).toInt(),
                     line.value(QStringLiteral("qty")).toDouble(),
                     line.value(QStringLiteral("price")).toDouble(),
                     line.value(QStringLiteral("markup")).toDouble(),
                     line.value(QStringLiteral("date")).toString() + QStringLiteral(" 00:00:00")});
        }
        // Only three columns are given and the rest stay NULL. A product with two prices and one
        // point markup thus ends up with three rows under the same KodProd, the rule last.
        for (const QJsonValue& m : product.value(QStringLiteral("point_markups")).toArray()) {
            const QJsonObject rule = m.toObject();
            db.exec(QStringLiteral("INSERT INTO dt102 (KodProd, ID_Real, Nac) VALUES (?, ?, ?)"),
                    {code, rule.value(QStringLiteral("point")).toInt(),
                     rule.value(QStringLiteral("markup")).toDouble()});
        }
    }
}

} // namespace

void buildCalcDatabase(SampleDb& db, const QJsonObject& data)
{
    // SQLite's CREATE TABLE is transactional, so tables and rows share one transaction: an
    // exception on the way skips the commit, and nothing half filled is committed. It also spares
    // a separate commit for every insert.
    db.begin();
    createTables(db);
    fillReference(db, data);
    fillPrices(db, data);
    db.commit();
}
