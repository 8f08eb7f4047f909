// Listing the dishes of every recipe base (Base_Dishes), on a base folder
// written by another program (FOLDER/DB/db101.mdb, db011.MDB, bl_base.mdb):
// tarvil-bench-listing --base FOLDER [--lower-bound PATH] [--rounds R] [--runs K]
//                      [--work FOLDER]
// Both read one fresh copy of the folder (the folder itself is left as it
// is), round after round: in each round the lower bound at PATH lists every
// base K times (3 by default), then the program does. Prints per base the medians of the
// rounds' medians and their ratio, and the same for the bases together.
#include "bench/bench_base.h"
#include "bench/bench_runs.h"
#include "common/messages.h"
#include "data/connection_table.h"
#include "recipes/recipe_catalogue.h"
#include "tools/tool_seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Per base, the median milliseconds of one round.
using Round = std::vector<double>;

Round lowerBoundRound(const BenchOptions& o, const QString& copy, std::vector<int>& counts)
{
    const QString out = programOutput(o.lowerBound, {copy, QString::number(o.runs)});
    Round round;
    counts.clear();
    const QRegularExpression line(QStringLiteral(R"(: (\d+) dishes, lower bound median ([0-9.]+) ms)"));
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        counts.push_back(m.captured(1).toInt());
        round.push_back(m.captured(2).toDouble());
    }
    if (round.empty()) {
        std::fprintf(stderr, "%s gave no medians:\n%s\n", qPrintable(o.lowerBound), qPrintable(out));
        std::exit(2);
    }
    return round;
}

Round programRound(const BenchOptions& o, const QStringList& tables, std::vector<int>& counts)
{
    Round round;
    counts.clear();
    for (const QString& table : tables) {
        std::vector<double> times;
        size_t n = 0;
        for (int r = 0; r < o.runs; ++r) {
            QElapsedTimer t;
            t.start();
            n = Base_Dishes(table).size();
            times.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        counts.push_back(int(n));
        round.push_back(medianOf(times));
    }
    return round;
}

// The median over the rounds of one base's figure, or of the bases' sum for `base` past the last.
double roundsMedian(const std::vector<Round>& rounds, size_t base)
{
    std::vector<double> values;
    for (const Round& round : rounds) {
        double v = 0;
        for (size_t b = 0; b < round.size(); ++b) {
            if (b == base || base >= round.size())
                v += round[b];
        }
        values.push_back(v);
    }
    return medianOf(values);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--base"));
    if (at < 1 || at + 1 >= args.size()) {
        std::fprintf(stderr, "tarvil-bench-listing --base FOLDER [--lower-bound PATH] [--rounds R] "
                             "[--runs K] [--work FOLDER]\n");
        return 2;
    }
    const BenchOptions o = parseBenchOptions(args, QString(), {});
    QTemporaryDir dir(benchWorkTemplate(o.work));
    ToolSink sink;
    setMessageSink(&sink);
    const QString copy = dir.path() + QStringLiteral("/base");
    freshCopy(QDir(args.at(at + 1)).absolutePath(), copy);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/ini"));
    benchConnect(copy);
    QStringList tables;
    const int bases = int(baseNames().size());
    for (int n = 1; n <= bases; ++n)
        tables << baseTable(n);

    std::vector<Round> lower;
    std::vector<Round> program;
    std::vector<int> lowerCounts;
    std::vector<int> counts;
    for (int r = 1; r <= o.rounds; ++r) {
        if (!o.lowerBound.isEmpty())
            lower.push_back(lowerBoundRound(o, copy, lowerCounts));
        program.push_back(programRound(o, tables, counts));
        std::printf("round %d: program %.2f ms", r, roundsMedian({program.back()}, size_t(-1)));
        if (!lower.empty())
            std::printf(", lower bound %.2f ms", roundsMedian({lower.back()}, size_t(-1)));
        std::printf(" (all bases)\n");
    }
    int status = 0;
    int total = 0;
    for (size_t b = 0; b <= size_t(tables.size()); ++b) {
        const bool all = b == size_t(tables.size());
        const size_t which = all ? size_t(-1) : b;
        const int dishes = all ? total : counts[b];
        total += all ? 0 : counts[b];
        const double mine = roundsMedian(program, which);
        std::printf("%-12s %7d dishes: program median %8.2f ms", all ? "all bases" : qPrintable(tables.at(qsizetype(b))),
                    dishes, mine);
        if (!lower.empty()) {
            const double bound = roundsMedian(lower, which);
            std::printf(", lower bound %8.2f ms, ratio %.2f", bound, mine / bound);
            if (!all && (b >= lowerCounts.size() || lowerCounts[b] != counts[b])) {
                std::printf(" (the lower bound listed %d)", b < lowerCounts.size() ? lowerCounts[b] : -1);
                status = 1;
            }
        }
        std::printf("\n");
    }
    for (const QString& text : sink.texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    Init_Bases();
    setMessageSink(nullptr);
    return status;
}
