#pragma once

#include <QString>
#include <QStringList>

// Opens a saved report with the desktop's spreadsheet application; tests
// install a recorder instead.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // False, with the reason in `why`, when the opening did not start.
    [[nodiscard]] virtual bool open(const QString& path, QString& why) = 0;
};

// The opener in use: the desktop's until another is installed.
FileOpener& fileOpener();
// nullptr brings back the desktop's opener.
void setFileOpener(FileOpener* opener);

// Hands the file to a program (the desktop's: xdg-open) as its last
// argument and waits a moment: a program that cannot be started, or that
// exits with failure or by a crash within the wait, has not opened the file.
// One that exits with 0, or is still running (it runs the application
// itself), has started the opening; it is left running.
class ProcessOpener : public FileOpener {
public:
    explicit ProcessOpener(QString program, QStringList arguments = {}, int waitMs = 2000);
    bool open(const QString& path, QString& why) override;

private:
    QString program_;
    QStringList arguments_;
    int waitMs_;
};
