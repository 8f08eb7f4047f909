#include "recording_opener.h"

bool RecordingOpener::open(const QString& path, QString& why)
{
    opened << path;
    if (fail)
        why = QStringLiteral("нет программы для таких файлов");
    return !fail;
}
