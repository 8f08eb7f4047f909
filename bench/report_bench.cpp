// The exports on a large menu, beside the lower bound of writing the same workbooks:
// tarvil-bench-report [--dishes N] [--card-lines L] [--runs R] [--work FOLDER] [--lower-bound LB_XLSX]
// Times the menu export (N + 1 dishes in three variants, nutrition lines on) and one costing card of
// L lines, R runs each, in a fresh folder under FOLDER (the system's temporary folder by default).
// With --lower-bound, each run alternates with one run of that program on the same template and the
// workbooks the export saved, and the medians are printed with their ratio.
#include "common/messages.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/working_menu.h"
#include "reports/costing_card.h"
#include "reports/excel_session.h"
#include "reports/file_opener.h"
#include "reports/menu_export.h"
#include "reports/report_folder.h"
#include "reports/report_settings.h"
#include "templates/templates.h"
#include "tools/tool_seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

MenuDishEntry dish(int n, int lines)
{
    MenuDishEntry e;
    e.header.FullName = QStringLiteral("Блюдо №%1 с длинным названием").arg(n);
    e.header.out = QStringLiteral("150/50");
    e.header.Kod = QStringLiteral("Б 5,0; Ж 3,2; У 20,1; ЭЦ 130 ккал");
    // Multiples of 3 get 15. The loop in main puts dish n in variant (n - 1) % 3 + 1, so there
    // these dishes all fall in variant 3.
    e.header.SV = n % 3 == 0 ? 15 : 0;
    for (int i = 1; i <= lines; ++i) {
        clsProds line;
        line.ID = QStringLiteral("Сборник %1").arg(n % 6);
        line.FullName = QStringLiteral("Продукт %1").arg(i);
        line.NameND = e.header.FullName;
        line.out = e.header.out;
        line.Brutto = 10 + i;
        line.En = 0.37 * i;
        line.Num_Norm = QStringLiteral("12");
        line.Num_In_Base = QStringLiteral("3");
        line.ID_Prod = QStringLiteral("05.03.2005");
        e.lines.push_back(line);
    }
    return e;
}

struct Options {
    int dishes = 3000;
    int cardLines = 400;
    int runs = 7;
    QString work = QDir::tempPath();
    QString lowerBound;
};

Options parseOptions(const QStringList& args)
{
    Options o;
    // Names and values are read in pairs after the program name. An unknown name is reported and
    // skipped with its value; a last name without a value is not read.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& name = args[i];
        const QString& value = args[i + 1];
        if (name == QStringLiteral("--dishes"))
            o.dishes = value.toInt();
        else if (name == QStringLiteral("--card-lines"))
            o.cardLines = value.toInt();
        else if (name == QStringLiteral("--runs"))
            o.runs = std::max(1, value.toInt());
        else if (name == QStringLiteral("--work"))
            o.work = value;
        else if (name == QStringLiteral("--lower-bound"))
            o.lowerBound = value;
        else
            std::fprintf(stderr, "unknown option %s\n", qPrintable(name));
    }
    return o;
}

// Takes a copy, so sorting leaves the caller's times in run order. Seven times give the fourth,
// four give the mean of the second and third. The list must not be empty.
double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
}

// One run of the lower bound on the template and the workbooks; its time in milliseconds, or -1.
double lowerBoundRun(const QString& program, const QString& templatePath, const QStringList& books,
                     const QString& outFolder)
{
    QDir().mkpath(outFolder);
    QProcess p;
    p.start(program, QStringList{templatePath, outFolder, QStringLiteral("1")} + books);
    // Waits up to ten minutes. A program that does not start, overruns or returns a nonzero code
    // gives the negative result that timed treats as failure.
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // The first figure of this form is taken: "median 12.5 ms" gives 12.5. Output without one
    // counts as a failure too.
    const auto m = QRegularExpression(QStringLiteral("median ([0-9.]+) ms")).match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// One time per run in each list; bound stays empty when no lower bound is given, which print
// checks.
struct Timing {
    std::vector<double> ours;
    std::vector<double> bound;
};

// The export run `runs` times, each in a new session, alternating with the lower bound on
// the files the first run saved.
Timing timed(const Options& o, const QString& templateName, const QString& scratch,
             const std::function<void()>& run)
{
    Timing t;
    QStringList books;
    for (int i = 0; i < o.runs; ++i) {
        // Called before the clock starts, so the time covers the export and not the start of the
        // session.
        Start_Excel();
        QElapsedTimer clock;
        clock.start();
        run();
        t.ours.push_back(double(clock.nsecsElapsed()) / 1e6);
        const QStringList saved = objExcel().saved();
        // The first set of saved workbooks is kept as the lower bound's input for the later runs
        // too, and their own files are deleted. If a run saves nothing, the next one that does
        // supplies the set.
        if (books.isEmpty())
            books = saved;
        else
            for (const QString& f : saved)
                QFile::remove(f);
        // Comes after the export because the first pass needs the workbooks just saved.
        if (!o.lowerBound.isEmpty()) {
            const double ms = lowerBoundRun(o.lowerBound, templatePath(templateName), books, scratch);
            if (ms < 0) {
                std::fprintf(stderr, "the lower bound %s failed\n", qPrintable(o.lowerBound));
                std::exit(1);
            }
            t.bound.push_back(ms);
            // Done outside both timings, so that the next run starts with an empty folder.
            QDir(scratch).removeRecursively();
        }
    }
    return t;
}

void print(const char* what, const Timing& t)
{
    const double ours = median(t.ours);
    std::printf("%s: median %.1f ms, worst %.1f ms", what, ours, *std::max_element(t.ours.begin(), t.ours.end()));
    if (!t.bound.empty()) {
        // The ratio is program over bound: medians of 300 ms and 200 ms print 1.50.
        const double bound = median(t.bound);
        std::printf("; lower bound median %.1f ms; ratio %.2f", bound, ours / bound);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Options o = parseOptions(app.arguments());

    // QTemporaryDir does not create missing parent folders, so the work folder has to exist first.
    QDir().mkpath(o.work);
    QTemporaryDir dir(o.work + QStringLiteral("/tarvil-bench-report-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(o.work));
        return 1;
    }
    // Does not affect QSettings objects that already exist, so it stands ahead of the Save_Reg
    // calls.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    ToolSink sink;
    setMessageSink(&sink);
    KeepingOpener opener;
    setFileOpener(&opener);
    setReportFolder(dir.path() + QStringLiteral("/reports"));
    // These two settings together name the folder that Install_Templates fills below; a change of
    // name has to be made in both places.
    config().Base_Folder = dir.path();
    config().Templates_Folder = QStringLiteral("Шаблоны");
    Install_Templates(dir.path() + QStringLiteral("/Шаблоны"));
    Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QStringLiteral("1"));
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));

    WorkingMenu menu;
    menu.setVariants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                      QStringLiteral("Банкетное меню")});
    std::vector<MenuTreeNode> nodes;
    // Variant nodes have an empty parent key, and the dish nodes name them as parents: variant 2
    // is mmn0002.
    for (int v = 1; v <= 3; ++v)
        nodes.push_back({QStringLiteral("mmn%1").arg(v, 4, 10, QChar(u'0')), QString()});
    for (int n = 1; n <= o.dishes; ++n) {
        const int v = (n - 1) % 3 + 1;
        const int k = menu.addEntry(v, dish(n, 8));
        // The key joins the variant and the number addEntry returned, each padded to at least four
        // digits: v = 2 and k = 15 give blu00020015 under mmn0002.
        nodes.push_back({QStringLiteral("blu%1%2").arg(v, 4, 10, QChar(u'0')).arg(k, 4, 10, QChar(u'0')),
                         QStringLiteral("mmn%1").arg(v, 4, 10, QChar(u'0'))});
    }
    const int card = menu.addEntry(1, dish(o.dishes + 1, o.cardLines));
    const MenuTreeKeys tree(std::move(nodes));
    const QDate date(2005, 3, 5);
    const QString scratch = dir.path() + QStringLiteral("/lower-bound");

    // The lambdas hold references to locals, which is enough because timed calls them before it
    // returns.
    const Timing menuTimes = timed(o, kMenuTemplateFile, scratch, [&] { Preview_All_Menu(menu, tree, date); });
    const Timing cardTimes = timed(o, kCardTemplateFile, scratch, [&] {
        static_cast<void>(Preview_Calc(menu, card, date, 15, QStringLiteral("52")));
    });
    // A box may mean that an export stopped early, so no times are printed after one; the first
    // box is reported and the exit code is 1.
    if (!sink.boxes().empty()) {
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(sink.boxes().front().text));
        return 1;
    }
    std::printf("in %s, %d runs each\n", qPrintable(o.work), o.runs);
    const QString menuLabel =
        QStringLiteral("menu export, %1 dishes in 3 variants with nutrition lines").arg(o.dishes + 1);
    print(qPrintable(menuLabel), menuTimes);
    print(qPrintable(QStringLiteral("costing card, %1 lines").arg(o.cardLines)), cardTimes);
    return 0;
}
