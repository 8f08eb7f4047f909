// Adding dishes to a menu on a generated base:
// tarvil-bench-costing [products] [recipes] [raw lines] [dishes]
// Prints the milliseconds per dish (median, worst) with the composition off
// and on, then off on a recipe table without its index on l1, and the peak
// memory of the process.
//
// On a base folder written by another program (FOLDER/DB/db101.mdb, db011.MDB,
// bl_base.mdb):
// tarvil-bench-costing --base FOLDER [--dishes K] [--point P] [--rounds R]
//                      [--lower-bound PATH | MICROSECONDS] [--phase off|on|bare]
//                      [--work FOLDER]
// (--direct PATH is --lower-bound PATH.) Each run works on a fresh copy of the
// folder; the folder itself is left as it is. Dish i of K is number
// floor(i * D / K) of the D dishes listed base by base, each by name. Prints
// the median per dish with the composition off, on, and off on recipe tables
// without their index on l1, the ratio of each to the lower bound (the median
// of the program at PATH, run alternately with the indexed figure R times,
// or the one given) and the summed cost of the dishes.
#include "bench/bench_base.h"
#include "bench/bench_runs.h"
#include "common/messages.h"
#include "common/recipe_codec.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"
#include "tools/tool_seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

bool isFigure(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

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
    WorkingMenu& menu = workingMenu();
    menu.setVariants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню")});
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

// --- runs on a base folder

struct FolderOptions {
    QString base;
    QString direct;
    double lowerBound = 0; // microseconds per dish
    int dishes = 200;
    int point = 1;
    int rounds = 1;
    QString phase; // off, on or bare alone; empty for all three
    QString work;  // where the copies go; empty: the system's temporary folder
};

struct Pick {
    QString table;
    QString name;
};

struct FolderRun {
    double median = 0; // microseconds per dish
    double user = 0;   // mean processor time per dish in the program, microseconds
    double system = 0; // and in the kernel
    double sum = 0;
    int added = 0;
};


rusage threadUsage()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

double microseconds(const timeval& t)
{
    return double(t.tv_sec) * 1e6 + double(t.tv_usec);
}


std::vector<Pick> picks(int count)
{
    std::vector<Pick> all;
    const int bases = int(baseNames().size());
    for (int n = 1; n <= bases; ++n) {
        const QString table = baseTable(n);
        for (const DishEntry& dish : Base_Dishes(table))
            all.push_back({table, dish.name});
    }
    std::vector<Pick> chosen;
    const size_t d = all.size();
    const size_t k = size_t(count);
    for (size_t i = 0; i < k && d > 0; ++i)
        chosen.push_back(all[k <= d ? i * d / k : i % d]);
    return chosen;
}

FolderRun addPicks(const FolderOptions& o)
{
    WorkingMenu& menu = workingMenu();
    menu.setEmptyBludo();
    menu.setVariants({QStringLiteral("Основное меню")});
    std::vector<double> times;
    FolderRun run;
    QElapsedTimer t;
    const std::vector<Pick> chosen = picks(o.dishes);
    const rusage before = threadUsage();
    for (const Pick& pick : chosen) {
        QString output = QStringLiteral("0");
        t.start();
        run.added += Add_Bludo_To_Menu(menu, pick.name, pick.table, output, 1, o.point, true) ? 1 : 0;
        times.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    const rusage after = threadUsage();
    run.median = medianOf(times);
    run.user = (microseconds(after.ru_utime) - microseconds(before.ru_utime)) / double(chosen.size());
    run.system = (microseconds(after.ru_stime) - microseconds(before.ru_stime)) / double(chosen.size());
    for (int k = 1; run.added > 0 && k <= menu.arrBludo_.upper(); ++k) {
        double cost = 0;
        for (const auto& line : menu.arrBludo_[k])
            cost += line->clsProds().En;
        run.sum += cost;
    }
    return run;
}

FolderRun runProgram(const FolderOptions& o, const QString& copy, QStringView composition,
                     bool dropIndexes)
{
    freshCopy(o.base, copy);
    if (dropIndexes) {
        SampleDb recipes(copy + QStringLiteral("/DB/bl_base.mdb"));
        const auto indexes = recipes.rows(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND sql LIKE '%l1%'"));
        for (const QVariantList& row : indexes)
            recipes.exec(QStringLiteral("DROP INDEX ") + sqlName(row.at(0).toString()));
        ::sync();
    }
    Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), composition.toString());
    benchConnect(copy);
    const FolderRun run = addPicks(o);
    Init_Bases();
    return run;
}

// The lower bound's median and summed cost from its output.
FolderRun runDirect(const FolderOptions& o, const QString& copy)
{
    freshCopy(o.base, copy);
    QProcess p;
    p.start(o.direct, QStringList{QStringLiteral("--dir"), copy, QStringLiteral("--dishes"),
                                  QString::number(o.dishes), QStringLiteral("--point"),
                                  QString::number(o.point), QStringLiteral("--offset"),
                                  QString::number(Codec_Offset()), QStringLiteral("--check")});
    p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    std::fputs(qPrintable(out), stdout);
    FolderRun run;
    const auto median = QRegularExpression(QStringLiteral(R"(median ([0-9.]+) us)")).match(out);
    const auto sum = QRegularExpression(QStringLiteral(R"(summed cost ([0-9.eE+-]+))")).match(out);
    if (p.exitCode() != 0 || !median.hasMatch() || !sum.hasMatch()) {
        std::fprintf(stderr, "%s did not give its median and sum: %s\n", qPrintable(o.direct),
                     qPrintable(QString::fromUtf8(p.readAllStandardError())));
        std::exit(2);
    }
    run.median = median.captured(1).toDouble();
    run.sum = sum.captured(1).toDouble();
    return run;
}

void report(const char* what, const FolderRun& run, int dishes, double lowerBound, double against)
{
    std::printf("program: %d dishes (%d added), %s: median %.1f us/dish (processor %.0f, kernel %.0f)",
                dishes, run.added, what, run.median, run.user, run.system);
    if (lowerBound > 0)
        std::printf(", ratio %.2f to the lower bound", run.median / lowerBound);
    if (against > 0)
        std::printf(", %.2f to the indexed figure", run.median / against);
    std::printf("\ncheck: summed cost %.9f\n", run.sum);
}

int runOnFolder(const FolderOptions& o)
{
    QTemporaryDir dir(benchWorkTemplate(o.work));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/ini"));
    ToolSink sink;
    setMessageSink(&sink);
    // The settings are read here; only the copies are connected to.
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), o.base);
    Read_Paths();
    Init_Cells();

    std::vector<double> lower;
    std::vector<double> indexed;
    FolderRun direct;
    FolderRun off;
    for (int round = 0; round < o.rounds; ++round) {
        if (!o.direct.isEmpty()) {
            direct = runDirect(o, dir.path() + QStringLiteral("/direct"));
            lower.push_back(direct.median);
        }
        off = runProgram(o, dir.path() + QStringLiteral("/off"), u"0", false);
        indexed.push_back(off.median);
        if (o.rounds > 1 && !o.direct.isEmpty())
            std::printf("round %d: lower bound %.1f, program %.1f us/dish\n", round + 1, direct.median,
                        off.median);
        else if (o.rounds > 1)
            std::printf("round %d: program %.1f us/dish\n", round + 1, off.median);
    }
    const double lowerBound = lower.empty() ? o.lowerBound : medianOf(lower);
    off.median = medianOf(indexed); // the other figures are of the last round
    if (lowerBound > 0)
        std::printf("lower bound: median %.1f us/dish\n", lowerBound);
    report("composition off, indexed", off, o.dishes, lowerBound, 0);
    FolderRun bare = off;
    if (o.phase.isEmpty() || o.phase == QStringLiteral("on")) {
        const FolderRun on = runProgram(o, dir.path() + QStringLiteral("/on"), u"1", false);
        report("composition on, indexed", on, o.dishes, 0, off.median);
    }
    if (o.phase.isEmpty() || o.phase == QStringLiteral("bare")) {
        bare = runProgram(o, dir.path() + QStringLiteral("/bare"), u"0", true);
        report("composition off, without index on l1", bare, o.dishes, 0, off.median);
    }

    int status = 0;
    if (!lower.empty()) {
        const bool agree = std::abs(off.sum - direct.sum) < 0.005 && std::abs(bare.sum - direct.sum) < 0.005;
        std::printf("summed costs %s the lower bound's to the kopeck\n", agree ? "agree with" : "DIFFER from");
        status = agree ? 0 : 1;
    }
    for (const QString& text : sink.texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    setMessageSink(nullptr);
    return status;
}

std::optional<FolderOptions> folderOptions(const QStringList& args)
{
    if (!args.contains(QStringLiteral("--base")))
        return std::nullopt;
    FolderOptions o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& key = args.at(i);
        const QString& value = args.at(i + 1);
        if (key == QStringLiteral("--base"))
            o.base = QDir(value).absolutePath();
        else if (key == QStringLiteral("--direct"))
            o.direct = value;
        else if (key == QStringLiteral("--lower-bound") && isFigure(value))
            o.lowerBound = value.toDouble();
        else if (key == QStringLiteral("--lower-bound"))
            o.direct = value;
        else if (key == QStringLiteral("--dishes"))
            o.dishes = std::max(1, value.toInt());
        else if (key == QStringLiteral("--point"))
            o.point = value.toInt();
        else if (key == QStringLiteral("--work"))
            o.work = value;
        else if (key == QStringLiteral("--phase"))
            o.phase = value;
        else if (key == QStringLiteral("--rounds"))
            o.rounds = std::max(1, value.toInt());
    }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (const std::optional<FolderOptions> folder = folderOptions(args))
        return runOnFolder(*folder);
    Sizes sizes;
    int* fields[] = {&sizes.products, &sizes.recipes, &sizes.rawLines, &sizes.dishes};
    for (int i = 1; i < args.size() && i <= 4; ++i)
        *fields[i - 1] = std::max(1, args.at(i).toInt());

    QTemporaryDir dir;
    ToolSink sink;
    setMessageSink(&sink);
    benchSettings(dir.path());

    QElapsedTimer t;
    t.start();
    buildSampleDatabases(dir.path(), generatedBenchBase(sizes));
    std::printf("generate %d products, %d recipes of %d raw lines: %.0f ms\n", sizes.products,
                sizes.recipes, sizes.rawLines, ms(t));

    connectBases();

    std::mt19937 random(7);
    const auto run = [&](QStringView composition, const char* base) {
        Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), composition.toString());
        const Timing timing = addDishes(sizes, random);
        std::printf("add %d dishes, composition %s, %s: median %.2f ms, worst %.2f ms per dish "
                    "(%d added)\n",
                    sizes.dishes, composition == u"1" ? "on " : "off", base, timing.median,
                    timing.worst, timing.added);
    };
    run(u"0", "recipe table indexed on l1");
    run(u"1", "recipe table indexed on l1");
    // A recipe base written by another program may lack the index.
    {
        SampleDb recipes(basePath(config().Bl_Base_File));
        recipes.exec(QStringLiteral(R"(DROP INDEX "BL_0001_l1")"));
    }
    run(u"0", "recipe table without index");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", double(usage.ru_maxrss) / 1024);

    Init_Bases();
    setMessageSink(nullptr);
    return 0;
}
