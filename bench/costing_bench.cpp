// Adding dishes to a menu on a generated base:
// tarvil-bench-costing [products] [recipes] [raw lines] [dishes]
// Prints the milliseconds per dish (median, worst) with the composition off
// and on, then off on a recipe table without its index on l1, and the peak
// memory of the process.
#include "common/messages.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/working_menu.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Sizes {
    int products = 5000;
    int recipes = 2000;
    int rawLines = 15;
    int dishes = 200;
};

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
QJsonObject recipe(int n, const Sizes& sizes, std::mt19937& random)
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

QJsonObject generated(const Sizes& sizes)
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

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

struct Timing {
    double median = 0;
    double worst = 0;
    int added = 0;
};

// Adds `dishes` random dishes of the base into two variants at point 2.
Timing addDishes(const Sizes& sizes, std::mt19937& random)
{
    WorkingMenu& menu = Working_Menu();
    menu.Set_Variants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню")});
    std::uniform_int_distribution<int> dish(1, sizes.recipes);
    const QString outputs[] = {QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("150/50")};
    std::vector<double> times;
    Timing timing;
    QElapsedTimer t;
    for (int i = 0; i < sizes.dishes; ++i) {
        QString output = outputs[i % 3];
        t.start();
        timing.added += Add_Bludo_To_Menu(QStringLiteral("Блюдо номер %1").arg(dish(random)),
                                          QStringLiteral("BL_0001"), output, 1 + i % 2, 2, true)
                            ? 1
                            : 0;
        times.push_back(ms(t));
    }
    std::sort(times.begin(), times.end());
    timing.median = times[times.size() / 2];
    timing.worst = times.back();
    return timing;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    Sizes sizes;
    int* fields[] = {&sizes.products, &sizes.recipes, &sizes.rawLines, &sizes.dishes};
    for (int i = 1; i < args.size() && i <= 4; ++i)
        *fields[i - 1] = std::max(1, args.at(i).toInt());

    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/ini"));
    RecordingSink sink;
    setMessageSink(&sink);
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), dir.path());
    Read_Paths();
    Init_Cells();

    QElapsedTimer t;
    t.start();
    Build_Sample_Databases(dir.path(), generated(sizes));
    std::printf("generate %d products, %d recipes of %d raw lines: %.0f ms\n", sizes.products,
                sizes.recipes, sizes.rawLines, ms(t));

    Connect_Bases();

    std::mt19937 random(7);
    const auto run = [&](const char* composition, const char* base) {
        Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QString::fromLatin1(composition));
        const Timing timing = addDishes(sizes, random);
        std::printf("add %d dishes, composition %s, %s: median %.2f ms, worst %.2f ms per dish "
                    "(%d added)\n",
                    sizes.dishes, composition[0] == '1' ? "on " : "off", base, timing.median,
                    timing.worst, timing.added);
    };
    run("0", "recipe table indexed on l1");
    run("1", "recipe table indexed on l1");
    // A recipe base written by another program may lack the index.
    {
        SampleDb recipes(Base_Path(config().Bl_Base_File));
        recipes.exec(QStringLiteral(R"(DROP INDEX "BL_0001_l1")"));
    }
    run("0", "recipe table without index");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", double(usage.ru_maxrss) / 1024);

    Init_Bases();
    setMessageSink(nullptr);
    return 0;
}
