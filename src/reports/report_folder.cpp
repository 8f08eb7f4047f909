/*
 * Holds the folder for filled workbooks in one string shared by the whole process, and looks for a
 * free numbered name in a given folder.
 */
#include "reports/report_folder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A local static is built at the first call, whatever the order in which other statics start.
QString& chosen()
{
    static QString folder;
    return folder;
}

} // namespace

QString reportFolder()
{
    if (!chosen().isEmpty())
        return chosen();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Тарвиль");
}

void setReportFolder(const QString& folder)
{
    chosen() = folder;
}

QString nextReportPath(const QString& folder, const QString& templatePath)
{
    const QString base = QFileInfo(templatePath).completeBaseName();
    // With calc1.xlsx on disk and the lock file of calc2.xlsx beside it, the result is calc3.xlsx.
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n) + QStringLiteral(".xlsx");
        if (!QFileInfo::exists(folder + u'/' + name)
            && !QFileInfo::exists(folder + QStringLiteral("/.~lock.") + name + u'#'))
            return folder + u'/' + name;
    }
}
