// The sample products database: the products table with names, the seasonal
// flag, monthly yields of seasonal products and processing variants of the others.
#include "tools/sample_db.h"
#include "tools/sample_parts.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

namespace {

// Sizes both groups of numbered columns, the names and the yields. The table, the INSERT and the
// value lists all use it, so they stay in step; twelve gives one slot per month.
constexpr int kSlots = 12;

void createTable(SampleDb& db)
{
    QStringList columns = {QStringLiteral(R"("Код" INTEGER)"), QStringLiteral(R"("имя" TEXT)"),
                           QStringLiteral(R"("имя2" TEXT)"), QStringLiteral(R"("Out" DOUBLE)"),
                           QStringLiteral(R"("l72" SMALLINT)")};
    for (int i = 1; i <= kSlots; ++i)
        columns << QStringLiteral(R"("Список%1" TEXT)").arg(i);
    for (int i = 1; i <= kSlots; ++i)
        columns << QStringLiteral(R"("Потери%1" DOUBLE)").arg(i);
    db.exec(QStringLiteral("CREATE TABLE dt010 (%1)").arg(columns.join(QStringLiteral(", "))));
    // Unique, so a second product with the same code makes its insert fail and ends the build.
    db.exec(QStringLiteral(R"(CREATE UNIQUE INDEX dt010_Код ON dt010 ("Код"))"));
}

// Slots 1…12: the month's yield of a seasonal product, the variants of another.
void fillSlots(const QJsonObject& product, QVariantList& names, QVariantList& values)
{
    // Both lists start as twelve invalid variants and keep that length, so unused slots are
    // written as NULL and the row still matches the column list.
    names = QVariantList(kSlots);
    values = QVariantList(kSlots);
    const QJsonArray months = product.value(QStringLiteral("monthly_net_percent")).toArray();
    const QJsonArray variants = product.value(QStringLiteral("processing")).toArray();
    // A seasonal product fills only the values, with January's place being slot 1 if the data
    // lists the months in order; its names stay NULL and any processing variants are ignored.
    if (product.value(QStringLiteral("seasonal")).toBool()) {
        for (int i = 0; i < kSlots && i < months.size(); ++i)
            values[i] = months.at(i).toDouble();
        return;
    }
    // Two variants fill slots 1 and 2 and leave 3 to 12 NULL; variants after the twelfth are
    // dropped.
    for (int i = 0; i < kSlots && i < variants.size(); ++i) {
        const QJsonObject v = variants.at(i).toObject();
        names[i] = v.value(QStringLiteral("name")).toString();
        values[i] = v.value(QStringLiteral("net_percent")).toDouble();
    }
}

} // namespace

void buildProductsDatabase(SampleDb& db, const QJsonObject& data)
{
    db.begin();
    createTable(db);
    // The names come first, then the yields, and the values appended to the row below must follow
    // the same order.
    QStringList slotColumns;
    for (int i = 1; i <= kSlots; ++i)
        slotColumns << QStringLiteral(R"("Список%1")").arg(i);
    for (int i = 1; i <= kSlots; ++i)
        slotColumns << QStringLiteral(R"("Потери%1")").arg(i);
    // Five fixed columns and 24 slots need 29 placeholders: the "?" in the pattern plus 4 + 2 * 12
    // = 28 repeated ones. A new fixed column means changing the column list, the 4 and the row
    // together.
    const QString insert =
        QStringLiteral(R"(INSERT INTO dt010 ("Код", "имя", "имя2", "Out", "l72", %1) VALUES (?%2))")
            .arg(slotColumns.join(QStringLiteral(", ")),
                 QStringLiteral(", ?").repeated(4 + 2 * kSlots));
    for (const QJsonValue& p : data.value(QStringLiteral("products")).toArray()) {
        const QJsonObject product = p.toObject();
        QVariantList names;
        QVariantList yields;
        fillSlots(product, names, yields);
        // The short name goes to the first name column and the full name to the second. "Out" is
        // 100 for every product.
        QVariantList row = {product.value(QStringLiteral("code")).toInt(),
                            product.value(QStringLiteral("short")).toString(),
                            product.value(QStringLiteral("name")).toString(), 100.0,
                            product.value(QStringLiteral("seasonal")).toBool() ? 1 : 0};
        // Streaming one list into another appends its elements, so the row grows from 5 values to
        // 29 instead of gaining two nested lists.
        row << names << yields;
        db.exec(insert, row);
    }
    db.commit();
}
