// Writes the missing workbook templates: tarvil-templates <folder>.
#include "templates/templates.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Exit status is 0 on success, even if nothing was missing, 1 on a WorkbookError, 2 unless exactly
// one argument is given.
int main(int argc, char** argv)
{
    // arguments() needs a live application object, so this comes first.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarvil-templates <folder>\n");
        return 2;
    }
    try {
        for (const QString& path : Install_Templates(QDir(args.at(1)).absolutePath()))
            std::printf("Template written: %s\n", qPrintable(path));
    } catch (const WorkbookError& e) {
        std::fprintf(stderr, "tarvil-templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
