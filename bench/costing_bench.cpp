// Adding dishes to a menu on a generated base:
// tarvil-bench-costing [products] [recipes] [raw lines] [dishes]
// Prints the milliseconds per dish (median, worst) with the composition off
// and on, then off on a recipe table without its index on l1, and the peak
// memory of the process.
#include "bench/bench_base.h"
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
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Sizes : BenchBaseSizes {
    int dishes = 200;
};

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
    Build_Sample_Databases(dir.path(), Generated_Bench_Base(sizes));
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
