#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The options every comparing bench takes: --lower-bound PATH (the program
// run beside it), --rounds R, --runs K, --work FOLDER (where the copies go;
// the system's temporary folder when empty) and a list of sizes under its own
// option name (--sizes 0,300), sorted.
struct BenchOptions {
    QString lowerBound;
    std::vector<int> sizes;
    int rounds = 5;
    int runs = 3;
    QString work;
};
BenchOptions parseBenchOptions(const QStringList& args, const QString& sizesOption,
                               std::vector<int> sizes);

// The median of the values, the mean of the two middle ones for an even
// count; 0 for none.
double medianOf(std::vector<double> values);

// Runs another program to its end and gives its standard output; a program
// that cannot run or fails ends the bench with its error output.
QString programOutput(const QString& program, const QStringList& arguments);

// The number the pattern's one capture finds in the text; ends the bench when
// it finds none.
double figureIn(const QString& text, const QString& pattern);

// The template of a bench's own folder, under `work`, or under the system's
// temporary folder when it is empty.
QString benchWorkTemplate(const QString& work);

// `into` made a fresh copy of the folder `from`, its writes on the disk.
void freshCopy(const QString& from, const QString& into);

// The processor time of the process so far, in milliseconds.
double processCpuMs();
