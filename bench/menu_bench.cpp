// Storing and loading a menu on a calculation database that holds many:
// tarvil-bench-menu [other menus] [rounds]
// A generated menu of 3 variants × 100 dishes × 15 lines is stored over
// itself (the replacing question answered Yes) and loaded back; prints the
// median and worst milliseconds of each (and the median processor time, which
// leaves out the waits for the disk), with the index on ("Date", "ID_Real")
// and without it.
#include "bench/bench_base.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "menu/stored_menus.h"
#include "menu/working_menu.h"
#include "tools/generated_menu.h"
#include "tools/sample_builder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

const QStringList kVariants = {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                               QStringLiteral("Банкетное меню")};
constexpr int kDishes = 100;
constexpr int kLines = 15;
constexpr int kPoint = 1;

struct Times {
    std::vector<double> store;
    std::vector<double> load;
    std::vector<double> storeCpu;
    std::vector<double> loadCpu;
};

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double cpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* what, const std::vector<double>& times, const std::vector<double>& cpu)
{
    std::printf("  %-5s median %7.1f ms, worst %7.1f ms (processor %6.1f ms)\n", what, median(times),
                *std::max_element(times.begin(), times.end()), median(cpu));
}

// Stores the menu over its earlier copy and loads it back, `rounds` times.
Times run(WorkingMenu& menu, const QDate& date, int rounds)
{
    Times t;
    const auto point = [] { return kPoint; };
    Save_All_Menu(menu, date, point);
    WorkingMenu loaded;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        double cpu = cpuMs();
        Save_All_Menu(menu, date, point);
        t.store.push_back(ms(timer));
        t.storeCpu.push_back(cpuMs() - cpu);
        QStringList names;
        timer.restart();
        cpu = cpuMs();
        if (!Load_Stored_Menu(loaded, date, kPoint, names))
            std::fprintf(stderr, "nothing loaded\n");
        t.load.push_back(ms(timer));
        t.loadCpu.push_back(cpuMs() - cpu);
    }
    if (loaded.Entry_Count() != kDishes * int(kVariants.size()))
        std::fprintf(stderr, "loaded %d entries\n", loaded.Entry_Count());
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int others = argc > 1 ? std::max(0, std::atoi(argv[1])) : 60;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    QTemporaryDir dir;
    RecordingSink sink; // answers the replacing question Yes
    setMessageSink(&sink);
    Bench_Settings(dir.path());
    config().Base_Folder = dir.path() + QStringLiteral("/VL_Bases");
    Build_Sample_Bases(config().Base_Folder, Default_Sample_Data());
    Connect_Bases();

    WorkingMenu menu;
    Fill_Generated_Menu(menu, kVariants, kDishes, kLines, QStringLiteral("bench"));
    const QDate date(2027, 3, 1);
    QElapsedTimer filling;
    filling.start();
    for (int i = 1; i <= others; ++i)
        Save_All_Menu(menu, date.addDays(-i), [] { return kPoint; });
    std::printf("%d other menus of %d rows stored in %.0f ms\n", others,
                int(kVariants.size()) * kDishes * kLines, ms(filling));
    if (!sink.records().empty())
        std::fprintf(stderr, "%s\n", qPrintable(sink.texts().join('\n')));

    std::printf("with the index:\n");
    Times indexed = run(menu, date, rounds);
    report("store", indexed.store, indexed.storeCpu);
    report("load", indexed.load, indexed.loadCpu);

    Select_Base(Calc_Base);
    Exec_SQL(QStringLiteral("DROP INDEX ") + Sql_Name(config().Menu_Table + QStringLiteral("_Date_ID_Real")));
    std::printf("without the index:\n");
    Times plain = run(menu, date, rounds);
    report("store", plain.store, plain.storeCpu);
    report("load", plain.load, plain.loadCpu);
    setMessageSink(nullptr);
    return 0;
}
