/*
 * Holds the steps that comparing benches share: reading options, laying out a fresh copy of a
 * folder, running another program, taking figures from its output and reducing them to a median. A
 * failed program or a missing figure ends the process with status 2, so callers need no error
 * checks of their own.
 */
#include "bench/bench_runs.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

BenchOptions parseBenchOptions(const QStringList& args, const QString& sizesOption,
                               std::vector<int> sizes)
{
    BenchOptions o;
    o.sizes = std::move(sizes);
    // Arguments are taken in pairs, so an unknown key is skipped along with its value and a last
    // key without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& key = args.at(i);
        const QString& value = args.at(i + 1);
        if (key == QStringLiteral("--lower-bound")) {
            o.lowerBound = value;
        } else if (key == QStringLiteral("--rounds")) {
            // Text that isn't a number converts to 0 and so becomes 1 round.
            o.rounds = std::max(1, value.toInt());
        } else if (key == QStringLiteral("--runs")) {
            o.runs = std::max(1, value.toInt());
        } else if (key == QStringLiteral("--work")) {
            o.work = value;
        } else if (key == sizesOption) {
            o.sizes.clear();
            for (const QString& n : value.split(u','))
                o.sizes.push_back(std::max(0, n.toInt()));
        }
    }
    std::sort(o.sizes.begin(), o.sizes.end());
    return o;
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Sorts the function's own copy, so the caller's order stays. The values 9, 1, 4, 2 give (2 +
    // 4) / 2 = 3.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString programOutput(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // Waits without a time limit; false also covers a program that could not start.
    const bool finished = p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed: %s%s\n", qPrintable(program), qPrintable(arguments.join(u' ')),
                     qPrintable(p.errorString()), qPrintable(QString::fromUtf8(p.readAllStandardError())));
        std::exit(2);
    }
    return out;
}

double figureIn(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "no figure /%s/ in:\n%s\n", qPrintable(pattern), qPrintable(text));
        std::exit(2);
    }
    return m.captured(1).toDouble();
}

QString benchWorkTemplate(const QString& work)
{
    return (work.isEmpty() ? QDir::tempPath() : work) + QStringLiteral("/tarvil-bench-XXXXXX");
}

void freshCopy(const QString& from, const QString& into)
{
    // Cleared first because a recursive copy without an overwrite option fails on files that
    // already exist. The sync at the end keeps pending writes out of later timings.
    std::filesystem::remove_all(into.toStdString());
    std::filesystem::copy(from.toStdString(), into.toStdString(), std::filesystem::copy_options::recursive);
    ::sync();
}

double processCpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}
