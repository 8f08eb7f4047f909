/*
 * Walks a table of file names and builder functions, building and saving just the workbooks whose
 * path does not exist yet.
 */
#include "templates/templates.h"

#include <QDir>
#include <QFileInfo>

QStringList Install_Templates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw WorkbookError(QStringLiteral("не удалось создать папку ") + folder);
    QStringList written;
    const std::pair<QStringView, Workbook (*)()> templates[] = {{u"calc.xltx", &Card_Template},
                                                                {u"menucalc.xltx", &Menu_Template_Book}};
    for (const auto& [name, make] : templates) {
        const QString path = folder + u'/' + name.toString();
        if (QFileInfo::exists(path))
            continue;
        // The .xltx suffix in path makes save write a template, not a plain workbook.
        make().save(path);
        written << path;
    }
    return written;
}
