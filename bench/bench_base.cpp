/*
 * Generates a data set as one JSON object and points the program's settings at a bench folder.
 * generatedBenchBase draws all products first and then all recipes from one generator with a fixed
 * seed, so equal sizes give equal data on repeated runs, while an added or removed draw changes
 * what follows it. The records refer to each other by number or name, so the ids of units,
 * suppliers and points must match the ranges used in product and recipe. benchConnect leaves the
 * place of the settings file as it is, so its callers redirect it first; benchSettings redirects
 * it itself but leaves connecting to the caller.
 */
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
    // A key given twice keeps its last value, and QJsonObject orders its keys itself, so the order
    // of the fields here doesn't matter.
    for (const auto& [key, value] : fields)
        o.insert(key, value);
    return o;
}

QJsonArray units()
{
    QJsonArray a;
    const std::pair<const char16_t*, double> list[] = {
        {u"кг", 0.001}, {u"г", 1.0}, {u"л", 0.001}, {u"шт", 0.025}};
    // Ids follow the order of the list, from 1 to 4, and product picks a unit as 1 + code % 4. A
    // unit added or moved here must keep to that range.
    int id = 0;
    for (const auto& [pref, koef] : list)
        a.append(object({{QStringLiteral("id"), ++id}, {QStringLiteral("pref"), QString::fromUtf16(pref)}, {QStringLiteral("koef"), koef}}));
    return a;
}

QJsonArray named(const QString& stem, int count)
{
    QJsonArray a;
    for (int i = 1; i <= count; ++i)
        a.append(object({{QStringLiteral("id"), i}, {QStringLiteral("name"), stem + u' ' + QString::number(i)}}));
    return a;
}

// One price line, two for every 50th product (its price is then 0); markup
// rules at points 2 and 3 for every third; every 20th is seasonal.
QJsonObject product(int code, std::mt19937& random)
{
    // The price is drawn once per line, so a product with two lines takes two draws and shifts the
    // prices of those after it.
    std::uniform_real_distribution<double> price(20, 900);
    QJsonArray prices;
    const int lines = code % 50 == 0 ? 2 : 1;
    // Adding i to the code gives the two lines different suppliers: code 50 gets supplier 1, then
    // 2. Both lines have unit 3, since 50 % 4 is 2.
    for (int i = 0; i < lines; ++i)
        prices.append(object({{QStringLiteral("supplier"), 1 + (code + i) % 2}, {QStringLiteral("unit"), 1 + code % 4},
                              {QStringLiteral("price"), price(random)}, {QStringLiteral("markup"), code % 7 == 0 ? 5 : 0},
                              {QStringLiteral("qty"), 10}, {QStringLiteral("date"), QStringLiteral("2026-12-01")}}));
    QJsonArray rules;
    if (code % 3 == 0) {
        rules.append(object({{QStringLiteral("point"), 2}, {QStringLiteral("markup"), 12.5}}));
        rules.append(object({{QStringLiteral("point"), 3}, {QStringLiteral("markup"), 20}}));
    }
    QJsonArray months;
    // Months 1 to 8 get 75 and months 9 to 12 get 80. The array is built for each product, but
    // only a seasonal one carries it.
    for (int m = 1; m <= 12; ++m)
        months.append(m < 9 ? 75 : 80);
    const bool seasonal = code % 20 == 0;
    // The nutrient figures come from remainders of the code, not from the generator, so they vary
    // without using draws. Code 100 gives Bel 2 + 15 = 17, Gir 1, MD 0 and Kr 8.
    return object({{QStringLiteral("code"), code},
                   {QStringLiteral("name"), QStringLiteral("Продукт номер %1, полное наименование").arg(code)},
                   {QStringLiteral("short"), QStringLiteral("Продукт %1").arg(code)},
                   {QStringLiteral("seasonal"), seasonal},
                   {QStringLiteral("monthly_net_percent"), seasonal ? months : QJsonArray()},
                   {QStringLiteral("processing"), QJsonArray()},
                   {QStringLiteral("per100g"), object({{QStringLiteral("Bel"), 2 + code % 17}, {QStringLiteral("Gir"), code % 11}, {QStringLiteral("MD"), code % 5},
                                       {QStringLiteral("Kr"), code % 23}, {QStringLiteral("Voda"), 70}, {QStringLiteral("En"), 100}})},
                   {QStringLiteral("prices"), prices},
                   {QStringLiteral("point_markups"), rules}});
}

// A dish with one semi-finished product: a third of the raw lines under it.
QJsonObject recipe(int n, const BenchBaseSizes& sizes, std::mt19937& random)
{
    // Both ends are included, so each drawn code is one that generatedBenchBase has made. The
    // distribution needs sizes.products to be at least 1. One dish may draw the same product more
    // than once.
    std::uniform_int_distribution<int> code(1, sizes.products);
    std::uniform_int_distribution<int> grams(5, 150);
    QJsonArray rows;
    // This row goes in first because the raw lines below name its id, pfx1, as their parent.
    rows.append(object({{QStringLiteral("kind"), QStringLiteral("pfx")}, {QStringLiteral("id"), QStringLiteral("pfx1")}, {QStringLiteral("parent"), QStringLiteral("bld")},
                        {QStringLiteral("name"), QStringLiteral("Полуфабрикат %1").arg(n)}, {QStringLiteral("output"), QStringLiteral("80")},
                        {QStringLiteral("treatment"), QStringLiteral("boiling")}}));
    // Every third line hangs under pfx1, the rest under the dish itself: with 15 lines, numbers 3,
    // 6, 9, 12 and 15.
    for (int i = 1; i <= sizes.rawLines; ++i) {
        // One draw feeds the net, gross and output fields, so they agree: a net of 80 gives a
        // gross of 100 and the output "80".
        const int net = grams(random);
        rows.append(object({{QStringLiteral("kind"), QStringLiteral("pro")}, {QStringLiteral("id"), QStringLiteral("pro%1").arg(i)},
                            {QStringLiteral("parent"), i % 3 == 0 ? QStringLiteral("pfx1") : QStringLiteral("bld")}, {QStringLiteral("product"), code(random)},
                            {QStringLiteral("gross"), net * 1.25}, {QStringLiteral("net"), net}, {QStringLiteral("output"), QString::number(net)}}));
    }
    return object({{QStringLiteral("name"), QStringLiteral("Блюдо номер %1").arg(n)},
                   {QStringLiteral("code"), QString::number(n)},
                   {QStringLiteral("output"), QStringLiteral("250")},
                   {QStringLiteral("treatment"), QStringLiteral("none")},
                   {QStringLiteral("rows"), rows}});
}

} // namespace

QJsonObject generatedBenchBase(const BenchBaseSizes& sizes)
{
    // The standard fixes the numbers of mt19937 for a seed but not how the distributions turn them
    // into values, so another standard library may give other data.
    std::mt19937 random(1038);
    QJsonArray products;
    for (int code = 1; code <= sizes.products; ++code)
        products.append(product(code, random));
    QJsonArray recipes;
    for (int n = 1; n <= sizes.recipes; ++n)
        recipes.append(recipe(n, sizes, random));
    // Stored below under "boiling", the treatment of the semi-finished product in recipe; the
    // object after it goes under "none", the treatment of the dish. The keys must match those
    // names.
    const QJsonObject kept = object({{QStringLiteral("Bel"), 94}, {QStringLiteral("Gir"), 88}, {QStringLiteral("MD"), 91}, {QStringLiteral("Kr"), 91}, {QStringLiteral("Voda"), 100},
                                     {QStringLiteral("En"), 90}});
    const QJsonObject whole = object({{QStringLiteral("Bel"), 100}, {QStringLiteral("Gir"), 100}, {QStringLiteral("MD"), 100}, {QStringLiteral("Kr"), 100},
                                      {QStringLiteral("Voda"), 100}, {QStringLiteral("En"), 100}});
    return object({{QStringLiteral("units"), units()},
                   {QStringLiteral("suppliers"), named(QStringLiteral("Поставщик"), 2)},
                   {QStringLiteral("points_of_sale"), named(QStringLiteral("Точка"), 3)},
                   {QStringLiteral("products"), products},
                   {QStringLiteral("retention"), object({{QStringLiteral("boiling"), kept}, {QStringLiteral("none"), whole}})},
                   {QStringLiteral("bases"), QJsonArray{object({{QStringLiteral("name"), QStringLiteral("Сборник")}, {QStringLiteral("recipes"), recipes}})}}});
}

// The folder has to be stored before Read_Paths, which reads it back, and connecting comes last
// because it relies on those paths.
void benchConnect(const QString& folder)
{
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), folder);
    Read_Paths();
    Init_Cells();
    connectBases();
}

void benchSettings(const QString& folder)
{
    // This comes before the first Save_Reg, since setPath doesn't affect QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + QStringLiteral("/ini"));
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), folder);
    Read_Paths();
    Init_Cells();
}
