#pragma once

#include <QString>
#include <QStringList>

struct StartOptions {
    QString programFolder;  // the executable's folder
    QStringList arguments;  // command-line tokens after the program name
    QString lockPath;       // the file that marks a running copy
};

// The default lock file in the user's runtime folder.
QString defaultLockPath();

// The start-up sequence. True when the main window is shown and the
// program runs; false when it must end (the exit code is then set).
[[nodiscard]] bool Main(const StartOptions& options, int* exitCode = nullptr);

// Releases what the start-up holds (the main window, the running-copy lock).
void shutDown();
