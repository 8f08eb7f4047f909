// Start-up to the main window on calculation databases holding many stored menus:
// tarvil-bench-start [--lower-bound PATH] [--menus 0,300,1000] [--rounds R] [--work FOLDER]
// Builds the sample bases, stores a generated menu of 3 variants × 100 dishes ×
// 15 lines (4,500 rows) for 01.03.2027 at point 1, and makes one base folder
// per count of stored menus, the menu copied under that many earlier dates.
// On each folder the program's start-up (a process of its own: the start-up
// sequence, the main window shown maximised, the first turn of the event
// loop) and the lower bound at PATH run alternately R times after one
// unmeasured run each; prints the medians in milliseconds, the ratio and the
// program's peak memory. The folders go under --work (the system's temporary folder
// by default): give /dev/shm to leave out the disk.
#include "app/start_up.h"
#include "bench/bench_runs.h"
#include "bench/stored_menu_bases.h"
#include "common/messages.h"
#include "platform/qt_translation.h"
#include "tools/tool_seams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The process's own peak resident memory (VmHWM: unlike getrusage's figure,
// not the one of the process that started it).
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// One start of the program on the base folder, its settings in `settings`.
int startOnce(int argc, char** argv, const QString& folder, const QString& settings, double start)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramTitle);
    installQtTranslation();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    ToolSink sink; // a box would wait for the user
    setMessageSink(&sink);

    StartOptions options;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.arguments = {QStringLiteral("/DIR:") + folder};
    options.lockPath = settings + QStringLiteral("/tarvil.lock");
    int code = 0;
    const bool running = Main(options, &code);
    double end = 0;
    if (running) {
        QTimer::singleShot(0, [&] {
            end = nowMs();
            QApplication::quit();
        });
        QApplication::exec();
    }
    for (const QString& text : sink.texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    if (running)
        std::printf("total in main %.1f ms, peak VmHWM %.1f MB\n", end - start, peakMb());
    shutDown();
    setMessageSink(nullptr);
    return running && sink.boxes().empty() ? 0 : 1;
}


struct Figures {
    std::vector<double> ms;
    std::vector<double> mb;
};

// The milliseconds of a run and, of the program's own runs, its peak memory.
void addRun(Figures& f, const QString& out)
{
    f.ms.push_back(figureIn(out, QStringLiteral(R"(total in main ([0-9.]+) ms)")));
    if (out.contains(QStringLiteral("peak VmHWM")))
        f.mb.push_back(figureIn(out, QStringLiteral(R"(peak VmHWM ([0-9.]+) MB)")));
}

int compare(const BenchOptions& o, const QString& self)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir((o.work.isEmpty() ? QDir::tempPath() : o.work) + QStringLiteral("/tarvil-bench-XXXXXX"));
    const QString sample = dir.path() + QStringLiteral("/sample");
    buildMenuBases(sample);
    const QString settings = dir.path() + QStringLiteral("/ini");
    QDir().mkpath(settings);

    std::printf("%-6s %9s %12s %12s %7s %10s\n", "menus", "file MB", "program ms", "bound ms", "ratio",
                "program MB");
    QString previous = sample;
    int stored = 0;
    for (const int menus : o.sizes) {
        const QString folder = dir.path() + QStringLiteral("/menus-%1").arg(menus);
        freshCopy(previous, folder);
        const QString calc = folder + QStringLiteral("/DB/db101.mdb");
        addOtherMenus(calc, stored, menus);
        freshCopy(folder, folder + QStringLiteral("-run")); // the one timed, written in one go
        const QString run = folder + QStringLiteral("-run");
        previous = folder;
        stored = menus;

        const QStringList program{QStringLiteral("--start"), run, settings};
        programOutput(self, program);
        if (!o.lowerBound.isEmpty())
            programOutput(o.lowerBound, {run});
        Figures ours;
        Figures bound;
        for (int r = 0; r < o.rounds; ++r) {
            if (r % 2 == 0)
                addRun(ours, programOutput(self, program));
            if (!o.lowerBound.isEmpty())
                addRun(bound, programOutput(o.lowerBound, {run}));
            if (r % 2 == 1)
                addRun(ours, programOutput(self, program));
        }
        const double mine = medianOf(ours.ms);
        const double lower = medianOf(bound.ms);
        std::printf("%-6d %9.0f %12.1f %12.1f %7.2f %10.1f\n", menus, double(QFileInfo(calc).size()) / 1e6,
                    mine, lower, lower > 0 ? mine / lower : 0.0, medianOf(ours.mb));
        std::fflush(stdout);
        QDir(run).removeRecursively();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const double start = nowMs();
    if (argc == 4 && std::strcmp(argv[1], "--start") == 0)
        return startOnce(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), start);
    QCoreApplication app(argc, argv);
    const BenchOptions o =
        parseBenchOptions(QCoreApplication::arguments(), QStringLiteral("--menus"), {0, 300, 1000});
    return compare(o, QCoreApplication::applicationFilePath());
}
