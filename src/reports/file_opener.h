#pragma once

#include <QString>
#include <QStringList>

// Opens a saved report with the desktop's spreadsheet application; tests
// install a recorder instead.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // False when the file could not be handed over.
    virtual bool open(const QString& path) = 0;
};

// The opener in use: the desktop's until another is installed.
FileOpener& fileOpener();
// nullptr brings back the desktop's opener.
void setFileOpener(FileOpener* opener);

// Records the files instead of opening them; `fail` refuses every file.
class RecordingOpener : public FileOpener {
public:
    bool open(const QString& path) override;
    QStringList opened;
    bool fail = false;
};
