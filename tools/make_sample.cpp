// Creates the sample bases: tarvil-sample <base folder> [sample data [extra recipes]].
#include "templates/templates.h"
#include "tools/sample_builder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Returns 0 on success, 1 when building fails and 2 when the folder argument is absent.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tarvil-sample <base folder> [sample data [extra recipes]]\n");
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    // Arguments are positional: recipes can be given only after sample data, and each one left out
    // falls back to its default.
    const QString data = args.size() > 2 ? args.at(2) : defaultSampleData();
    const QString recipes = args.size() > 3 ? args.at(3) : defaultSampleRecipes();
    try {
        buildSampleBases(folder, data, recipes);
        // Templates go into a subfolder of the base folder, once the bases are built.
        Install_Templates(folder + QStringLiteral("/Шаблоны"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvil-sample: %s\n", e.what());
        return 1;
    }
    std::printf("Sample bases created in %s\n", qPrintable(folder));
    return 0;
}
