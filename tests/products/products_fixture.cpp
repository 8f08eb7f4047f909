/*
 * Builds the small databases the product tests run on and reads them back past the connection
 * layer. A test describes its products as JSON with product or threeProducts, and open turns them
 * into files and connects them. After that rows, storedProducts and prodRow look straight into the
 * files, so a test sees what was really stored and not what the tested code remembers.
 */
#include "products_fixture.h"

#include "config/configuration.h"
#include "data/connection_table.h"
#include "data/program_bases.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"

QJsonObject ProductsTest::product(int code, const QString& fullName, const QString& shortName,
                                  bool seasonal, const QList<int>& prices)
{
    QJsonArray lines;
    // The price follows from the code, so product 30 costs 130. All lines use unit 1, and open
    // creates only supplier 1.
    for (int supplier : prices)
        lines.append(QJsonObject{{QStringLiteral("supplier"), supplier}, {QStringLiteral("unit"), 1}, {QStringLiteral("price"), 100.0 + code},
                                 {QStringLiteral("markup"), 0}, {QStringLiteral("qty"), 10}, {QStringLiteral("date"), QStringLiteral("2026-12-01")}});
    QJsonArray months;
    // A seasonal product gets 71 for January up to 82 for December, so a mixed-up month shows in
    // the value.
    for (int m = 1; m <= 12; ++m)
        months.append(seasonal ? 70 + m : 0);
    return QJsonObject{{QStringLiteral("code"), code},       {QStringLiteral("name"), fullName},
                       {QStringLiteral("short"), shortName}, {QStringLiteral("seasonal"), seasonal},
                       {QStringLiteral("monthly_net_percent"), seasonal ? months : QJsonArray()},
                       {QStringLiteral("prices"), lines}};
}

QJsonArray ProductsTest::threeProducts()
{
    return {product(10, QStringLiteral("Говядина"), QStringLiteral("Говяд.")),
            product(20, QStringLiteral("Молоко"), QStringLiteral("Мол."), true),
            product(30, QStringLiteral("Сухое молоко"), QStringLiteral("Мол. сух."), false, {1})};
}

void ProductsTest::open(const QJsonArray& products, const QStringList& before)
{
    // The order matters: the old bases are let go before their files are built anew, the extra
    // statements run on the finished file, and the connection comes last, so that it meets the
    // data already changed. Clearing the sink drops any box from connecting.
    resetConnectionLayer();
    const QJsonObject data{{QStringLiteral("units"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("pref"), QStringLiteral("кг")}, {QStringLiteral("koef"), 1.0}}}},
                           {QStringLiteral("suppliers"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Поставщик")}}}},
                           {QStringLiteral("products"), products}};
    buildSampleDatabases(config().Base_Folder, data);
    for (const QString& sql : before)
        write(config().Prod_Base_File, sql);
    connectBases();
    sink_.clear();
}

QList<QStringList> ProductsTest::rows(const QString& file, const QString& sql) const
{
    QList<QStringList> result;
    SampleDb db(basePath(file));
    for (const QVariantList& row : db.rows(sql)) {
        QStringList texts;
        for (const QVariant& value : row)
            texts << value.toString();
        result << texts;
    }
    return result;
}

QStringList ProductsTest::storedProducts() const
{
    QStringList list;
    for (const QStringList& row :
         rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Код", "имя2" FROM dt010 ORDER BY rowid)")))
        list << row.join(u' ');
    return list;
}

ProdRow ProductsTest::prodRow(const QString& code) const
{
    // The code is compared both as stored and as text, so odd values such as words can be found
    // too. Of several matches the lowest rowid wins.
    const QList<QStringList> found =
        rows(config().Prod_Base_File, QStringLiteral(R"(SELECT rowid FROM dt010 WHERE "Код" = '%1' )"
                                                     R"(OR CAST("Код" AS TEXT) = '%1' ORDER BY rowid LIMIT 1)")
                                          .arg(code));
    if (found.isEmpty())
        return std::nullopt;
    return found.front().front().toLongLong();
}
