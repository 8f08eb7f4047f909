#include "products_fixture.h"

#include "config/configuration.h"
#include "data/connection_table.h"
#include "data/program_bases.h"
#include "tools/sample_builder.h"

#include <sqlite3.h>

QJsonObject ProductsTest::product(int code, const QString& fullName, const QString& shortName,
                                  bool seasonal, const QList<int>& prices)
{
    QJsonArray lines;
    for (int supplier : prices)
        lines.append(QJsonObject{{"supplier", supplier}, {"unit", 1}, {"price", 100.0 + code},
                                 {"markup", 0}, {"qty", 10}, {"date", "2026-12-01"}});
    QJsonArray months;
    for (int m = 1; m <= 12; ++m)
        months.append(seasonal ? 70 + m : 0);
    return QJsonObject{{"code", code},       {"name", fullName},
                       {"short", shortName}, {"seasonal", seasonal},
                       {"monthly_net_percent", seasonal ? months : QJsonArray()},
                       {"prices", lines}};
}

QJsonArray ProductsTest::threeProducts()
{
    return {product(10, QStringLiteral("Говядина"), QStringLiteral("Говяд.")),
            product(20, QStringLiteral("Молоко"), QStringLiteral("Мол."), true),
            product(30, QStringLiteral("Сухое молоко"), QStringLiteral("Мол. сух."), false, {1})};
}

void ProductsTest::open(const QJsonArray& products, const QStringList& before)
{
    resetConnectionLayer();
    const QJsonObject data{{"units", QJsonArray{QJsonObject{{"id", 1}, {"pref", "кг"}, {"koef", 1.0}}}},
                           {"suppliers", QJsonArray{QJsonObject{{"id", 1}, {"name", "Поставщик"}}}},
                           {"products", products}};
    Build_Sample_Databases(config().Base_Folder, data);
    for (const QString& sql : before)
        write(config().Prod_Base_File, sql);
    Connect_Bases();
    sink.clear();
}

QList<QStringList> ProductsTest::rows(const QString& file, const QString& sql) const
{
    QList<QStringList> result;
    sqlite3* db = nullptr;
    const QByteArray path = Base_Path(file).toUtf8();
    EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row << (value ? QString::fromUtf8(value) : QString());
        }
        result << row;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

QStringList ProductsTest::storedProducts() const
{
    QStringList list;
    for (const QStringList& row :
         rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Код", "имя2" FROM dt010 ORDER BY rowid)")))
        list << row.join(' ');
    return list;
}
