#include "bench/bench_base.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/program_bases.h"

#include <QJsonArray>
#include <QSettings>

#include <random>

namespace {

QJsonObject object(std::initializer_list<std::pair<QString, QJsonValue>> fields)
{
    QJsonObject o;
    for (const auto& [key, value] : fields)
        o.insert(key, value);
    return o;
}

QJsonArray units()
{
    QJsonArray a;
    const std::pair<const char16_t*, double> list[] = {
        {u"кг", 0.001}, {u"г", 1.0}, {u"л", 0.001}, {u"шт", 0.025}};
    int id = 0;
    for (const auto& [pref, koef] : list)
        a.append(object({{"id", ++id}, {"pref", QString::fromUtf16(pref)}, {"koef", koef}}));
    return a;
}

QJsonArray named(const QString& stem, int count)
{
    QJsonArray a;
    for (int i = 1; i <= count; ++i)
        a.append(object({{"id", i}, {"name", stem + ' ' + QString::number(i)}}));
    return a;
}

// One price line, two for every 50th product (its price is then 0); markup
// rules at points 2 and 3 for every third; every 20th is seasonal.
QJsonObject product(int code, std::mt19937& random)
{
    std::uniform_real_distribution<double> price(20, 900);
    QJsonArray prices;
    const int lines = code % 50 == 0 ? 2 : 1;
    for (int i = 0; i < lines; ++i)
        prices.append(object({{"supplier", 1 + (code + i) % 2}, {"unit", 1 + code % 4},
                              {"price", price(random)}, {"markup", code % 7 == 0 ? 5 : 0},
                              {"qty", 10}, {"date", "2026-12-01"}}));
    QJsonArray rules;
    if (code % 3 == 0) {
        rules.append(object({{"point", 2}, {"markup", 12.5}}));
        rules.append(object({{"point", 3}, {"markup", 20}}));
    }
    QJsonArray months;
    for (int m = 1; m <= 12; ++m)
        months.append(m < 9 ? 75 : 80);
    const bool seasonal = code % 20 == 0;
    return object({{"code", code},
                   {"name", QStringLiteral("Продукт номер %1, полное наименование").arg(code)},
                   {"short", QStringLiteral("Продукт %1").arg(code)},
                   {"seasonal", seasonal},
                   {"monthly_net_percent", seasonal ? months : QJsonArray()},
                   {"processing", QJsonArray()},
                   {"per100g", object({{"Bel", 2 + code % 17}, {"Gir", code % 11}, {"MD", code % 5},
                                       {"Kr", code % 23}, {"Voda", 70}, {"En", 100}})},
                   {"prices", prices},
                   {"point_markups", rules}});
}

// A dish with one semi-finished product: a third of the raw lines under it.
QJsonObject recipe(int n, const BenchBaseSizes& sizes, std::mt19937& random)
{
    std::uniform_int_distribution<int> code(1, sizes.products);
    std::uniform_int_distribution<int> grams(5, 150);
    QJsonArray rows;
    rows.append(object({{"kind", "pfx"}, {"id", "pfx1"}, {"parent", "bld"},
                        {"name", QStringLiteral("Полуфабрикат %1").arg(n)}, {"output", "80"},
                        {"treatment", "boiling"}}));
    for (int i = 1; i <= sizes.rawLines; ++i) {
        const int net = grams(random);
        rows.append(object({{"kind", "pro"}, {"id", QStringLiteral("pro%1").arg(i)},
                            {"parent", i % 3 == 0 ? "pfx1" : "bld"}, {"product", code(random)},
                            {"gross", net * 1.25}, {"net", net}, {"output", QString::number(net)}}));
    }
    return object({{"name", QStringLiteral("Блюдо номер %1").arg(n)},
                   {"code", QString::number(n)},
                   {"output", "250"},
                   {"treatment", "none"},
                   {"rows", rows}});
}

} // namespace

QJsonObject Generated_Bench_Base(const BenchBaseSizes& sizes)
{
    std::mt19937 random(1038);
    QJsonArray products;
    for (int code = 1; code <= sizes.products; ++code)
        products.append(product(code, random));
    QJsonArray recipes;
    for (int n = 1; n <= sizes.recipes; ++n)
        recipes.append(recipe(n, sizes, random));
    const QJsonObject kept = object({{"Bel", 94}, {"Gir", 88}, {"MD", 91}, {"Kr", 91}, {"Voda", 100},
                                     {"En", 90}});
    const QJsonObject whole = object({{"Bel", 100}, {"Gir", 100}, {"MD", 100}, {"Kr", 100},
                                      {"Voda", 100}, {"En", 100}});
    return object({{"units", units()},
                   {"suppliers", named(QStringLiteral("Поставщик"), 2)},
                   {"points_of_sale", named(QStringLiteral("Точка"), 3)},
                   {"products", products},
                   {"retention", object({{"boiling", kept}, {"none", whole}})},
                   {"bases", QJsonArray{object({{"name", "Сборник"}, {"recipes", recipes}})}}});
}

void Bench_Connect(const QString& folder)
{
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), folder);
    Read_Paths();
    Init_Cells();
    Connect_Bases();
}

void Bench_Settings(const QString& folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + QStringLiteral("/ini"));
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), folder);
    Read_Paths();
    Init_Cells();
}
