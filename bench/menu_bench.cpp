// Storing and loading a menu on a calculation database that holds many:
// tarvil-bench-menu [--lower-bound PATH] [--others 0,300] [--rounds R] [--runs K] [--work FOLDER]
// Builds the sample bases with a stored menu of 3 variants × 100 dishes × 15
// lines (4,500 rows) for 01.03.2027 at point 1 and, for each count N of
// --others, a calculation database holding that menu and N others. On fresh
// copies of it, K times alternately, the program and the lower bound at PATH
// (given --others 0 and --rounds R) each store the menu over its earlier copy
// (the replacing question answered Yes) and load it back, R times after one
// unmeasured round. Prints the medians in milliseconds, the program's
// processor time and the ratios. The copies go under --work (the system's
// temporary folder by default): give /dev/shm to leave out the disk.
#include "bench/bench_base.h"
#include "bench/bench_runs.h"
#include "bench/stored_menu_bases.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "menu/stored_menus.h"
#include "menu/working_menu.h"
#include "tools/tool_seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {


struct Times {
    std::vector<double> store;
    std::vector<double> load;
    std::vector<double> loadCpu;
};

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The program on the copy's calculation database: the stored menu loaded,
// then stored over itself and loaded back `rounds` times.
void runProgram(const QString& copy, int rounds, Times& t)
{
    ToolSink sink(ToolSink::Answers::Agree); // stores over the menu kept
    setMessageSink(&sink);
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), copy);
    Read_Paths();
    connectBases();
    const auto point = [] { return kBenchMenuPoint; };
    WorkingMenu menu;
    QStringList names;
    WorkingMenu loaded;
    if (!loadStoredMenu(menu, kBenchMenuDate, kBenchMenuPoint, names))
        std::fprintf(stderr, "nothing loaded\n");
    Save_All_Menu(menu, kBenchMenuDate, point);
    if (!loadStoredMenu(loaded, kBenchMenuDate, kBenchMenuPoint, names))
        std::fprintf(stderr, "nothing loaded\n");
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        Save_All_Menu(menu, kBenchMenuDate, point);
        t.store.push_back(ms(timer));
        timer.restart();
        const double cpu = processCpuMs();
        if (!loadStoredMenu(loaded, kBenchMenuDate, kBenchMenuPoint, names))
            std::fprintf(stderr, "nothing loaded\n");
        t.load.push_back(ms(timer));
        t.loadCpu.push_back(processCpuMs() - cpu);
    }
    if (loaded.entryCount() != 300)
        std::fprintf(stderr, "loaded %d entries\n", loaded.entryCount());
    Init_Bases();
    for (const QString& text : sink.texts()) {
        if (!text.contains(QStringLiteral("уже существует в базе")))
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
    }
    setMessageSink(nullptr);
}

void runLowerBound(const QString& lowerBound, const QString& copy, int rounds, Times& t)
{
    const QString out = programOutput(
        lowerBound, {QStringLiteral("--db"), copy + QStringLiteral("/DB/db101.mdb"), QStringLiteral("--others"),
                     QStringLiteral("0"), QStringLiteral("--rounds"), QString::number(rounds)});
    t.store.push_back(figureIn(out, QStringLiteral(R"(with the index:\s+store\s+median\s+([0-9.]+))")));
    t.load.push_back(figureIn(out, QStringLiteral(R"(with the index:\s+store[^\n]*\n\s+load\s+median\s+([0-9.]+))")));
    t.loadCpu.push_back(
        figureIn(out, QStringLiteral(R"(with the index:\s+store[^\n]*\n\s+load[^\n]*processor\s+([0-9.]+))")));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchOptions o =
        parseBenchOptions(QCoreApplication::arguments(), QStringLiteral("--others"), {0, 300});
    QTemporaryDir dir((o.work.isEmpty() ? QDir::tempPath() : o.work) + QStringLiteral("/tarvil-bench-XXXXXX"));
    const QString sample = dir.path() + QStringLiteral("/sample");
    buildMenuBases(sample);

    std::printf("%-6s %11s %11s %7s %11s %11s %7s %13s %11s\n", "others", "store ms", "bound ms", "ratio",
                "load ms", "bound ms", "ratio", "load cpu ms", "bound cpu");
    QString previous = sample;
    int stored = 0;
    for (const int others : o.sizes) {
        const QString prepared = dir.path() + QStringLiteral("/others-%1").arg(others);
        freshCopy(previous, prepared);
        addOtherMenus(prepared + QStringLiteral("/DB/db101.mdb"), stored, others);
        previous = prepared;
        stored = others;

        const QString copy = dir.path() + QStringLiteral("/run");
        Times ours;
        Times bound;
        for (int r = 0; r < o.runs; ++r) {
            if (r % 2 == 0) {
                freshCopy(prepared, copy);
                runProgram(copy, o.rounds, ours);
            }
            if (!o.lowerBound.isEmpty()) {
                freshCopy(prepared, copy);
                runLowerBound(o.lowerBound, copy, o.rounds, bound);
            }
            if (r % 2 == 1) {
                freshCopy(prepared, copy);
                runProgram(copy, o.rounds, ours);
            }
        }
        const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
            return b.empty() ? 0.0 : medianOf(a) / medianOf(b);
        };
        std::printf("%-6d %11.1f %11.1f %7.2f %11.1f %11.1f %7.2f %13.1f %11.1f\n", others, medianOf(ours.store),
                    medianOf(bound.store), ratio(ours.store, bound.store), medianOf(ours.load),
                    medianOf(bound.load), ratio(ours.load, bound.load), medianOf(ours.loadCpu),
                    medianOf(bound.loadCpu));
        std::fflush(stdout);
        QDir(copy).removeRecursively();
    }
    return 0;
}
