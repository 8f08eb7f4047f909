/*
 * Notes the path before answering, so refused files are listed too.
 */
#include "recording_opener.h"

bool RecordingOpener::open(const QString& path, QString& why)
{
    opened_ << path;
    if (fail_)
        why = QStringLiteral("нет программы для таких файлов");
    return !fail_;
}
