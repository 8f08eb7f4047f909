#include "templates/templates.h"

#include <QDir>
#include <QFileInfo>

QStringList Install_Templates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw WorkbookError(QStringLiteral("не удалось создать папку ") + folder);
    QStringList written;
    const std::pair<const char*, Workbook (*)()> templates[] = {{"calc.xltx", &Card_Template},
                                                                {"menucalc.xltx", &Menu_Template_Book}};
    for (const auto& [name, make] : templates) {
        const QString path = folder + u'/' + QString::fromLatin1(name);
        if (QFileInfo::exists(path))
            continue;
        make().save(path);
        written << path;
    }
    return written;
}
