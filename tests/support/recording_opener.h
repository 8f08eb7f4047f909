#pragma once

#include "reports/file_opener.h"

#include <QString>
#include <QStringList>

// Records the files instead of opening them; `fail` refuses every file.
class RecordingOpener : public FileOpener {
public:
    bool open(const QString& path, QString& why) override;
    QStringList opened_;
    bool fail_ = false;
};
