// The products window on a generated base:
// tarvil-bench-products [products]
// Prints the milliseconds (median, worst) of opening frmProdNew to its first
// product, of one ">" (a product shown with its three grids), of opening the
// filled pick list and of one search keystroke in it, of a committed price
// edit, of a committed markup edit with its refill and of an added processing
// variant, offscreen.
//
// On a base folder written by another program (FOLDER/DB/db101.mdb, db011.MDB,
// bl_base.mdb), beside the lower bound at PATH:
// tarvil-bench-products --base FOLDER --lower-bound PATH [--rounds R] [--runs K]
//                       [--work FOLDER]
// Both read one fresh copy of the folder (the folder itself is left as it
// is), round after round: the lower bound opens its list 20 times, then the
// program opens frmProdNew's pick list K times (20 by default). Prints each
// round's medians, then the medians of the rounds and their ratio, for the
// opening and for one search keystroke.
#include "app/image_lists.h"
#include "bench/bench_base.h"
#include "bench/bench_runs.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "platform/grid.h"
#include "platform/popup_items.h"
#include "products/windows/cbo_prod.h"
#include "products/windows/frm_prod_new.h"
#include "tools/sample_builder.h"
#include "tools/tool_seams.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs `step` n times, `between` (not timed) after each; the milliseconds of each, sorted.
std::vector<double> timed(int n, const std::function<void(int)>& step,
                          const std::function<void()>& between = {})
{
    std::vector<double> times;
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        t.start();
        step(i);
        times.push_back(ms(t));
        if (between)
            between();
    }
    std::sort(times.begin(), times.end());
    return times;
}

void measure(const char* what, int n, const std::function<void(int)>& step,
             const std::function<void()>& between = {})
{
    const std::vector<double> times = timed(n, step, between);
    std::printf("%-40s median %7.2f ms, worst %7.2f ms (%d runs)\n", what, times[times.size() / 2],
                times.back(), n);
}

void typeKey(QWidget& target, const QString& text)
{
    const auto key = text.isEmpty() ? Qt::Key_Backspace : Qt::Key(text.at(0).toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, &target, key, text, Qt::NoModifier);
}

// Chooses the first item of every popup menu.
class FirstItemShower : public PopupShower {
public:
    int show(const PopupShowing&) override { return 1; }
};

// The search text grows to one that no item holds, then shrinks again.
const QString kTyped = QStringLiteral("номер 4999,ж");

int runOnFolder(const QString& base, const BenchOptions& o)
{
    QTemporaryDir dir(benchWorkTemplate(o.work));
    ToolSink sink;
    setMessageSink(&sink);
    const QString copy = dir.path() + QStringLiteral("/base");
    freshCopy(base, copy);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/ini"));
    benchConnect(copy);

    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    const ImageList images = makeImlMain();
    auto* window = new frmProdNew(images);
    area.addSubWindow(window)->show();
    auto* spis = window->findChild<QPushButton*>(QStringLiteral("cmdSpis"));
    const int runs = o.runs == BenchOptions().runs ? 20 : o.runs;

    std::vector<double> lowerOpen, lowerKey, open, key;
    int items = 0;
    for (int round = 1; round <= o.rounds; ++round) {
        if (!o.lowerBound.isEmpty()) {
            const QString out = programOutput(o.lowerBound, {basePath(config().Prod_Base_File)});
            lowerOpen.push_back(figureIn(out, QStringLiteral(R"(opening the pick list \(lower bound\)\s+median\s+([0-9.]+))")));
            lowerKey.push_back(figureIn(out, QStringLiteral(R"(one search keystroke \(lower bound\)\s+median\s+([0-9.]+))")));
        }
        open.push_back(medianOf(timed(runs, [&](int) { spis->click(); }, [&] {
            window->pickList()->close();
            QApplication::processEvents();
        })));
        spis->click();
        auto* list = window->pickList()->findChild<QListWidget*>(QStringLiteral("cboProd"));
        items = list->count();
        key.push_back(medianOf(timed(2 * int(kTyped.size()), [&](int i) {
            typeKey(*list, i < kTyped.size() ? QString(kTyped.at(i)) : QString());
        })));
        window->pickList()->close();
        QApplication::processEvents();
        std::printf("round %d: opening %.2f ms, keystroke %.3f ms", round, open.back(), key.back());
        if (!lowerOpen.empty())
            std::printf("; lower bound %.2f ms, %.3f ms", lowerOpen.back(), lowerKey.back());
        std::printf("\n");
    }
    std::printf("%d products\n", items);
    const auto line = [&](const char* what, const std::vector<double>& mine, const std::vector<double>& bound) {
        std::printf("%-22s program median %8.3f ms", what, medianOf(mine));
        if (!bound.empty())
            std::printf(", lower bound %8.3f ms, ratio %.2f", medianOf(bound), medianOf(mine) / medianOf(bound));
        std::printf("\n");
    };
    line("opening the pick list", open, lowerOpen);
    line("one search keystroke", key, lowerKey);
    for (const QString& text : sink.texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    area.closeAllSubWindows();
    Init_Bases();
    setMessageSink(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--base")); at > 0 && at + 1 < args.size())
        return runOnFolder(QDir(args.at(at + 1)).absolutePath(),
                           parseBenchOptions(args, QString(), {}));
    BenchBaseSizes sizes;
    sizes.recipes = 1;
    if (argc > 1)
        sizes.products = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());

    QTemporaryDir dir;
    ToolSink sink;
    setMessageSink(&sink);
    benchSettings(dir.path());
    buildSampleDatabases(dir.path(), generatedBenchBase(sizes));
    connectBases();
    std::printf("%d products\n", sizes.products);

    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    const ImageList images = makeImlMain();
    frmProdNew* window = nullptr;
    QMdiSubWindow* sub = nullptr;
    measure("opening frmProdNew", 20, [&](int) {
        window = new frmProdNew(images);
        sub = area.addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
    }, [&] {
        sub->close();
        QApplication::processEvents();
    });
    window = new frmProdNew(images);
    area.addSubWindow(window)->show();
    auto* forward = window->findChild<QPushButton*>(QStringLiteral("cmdForw"));
    measure("one \">\" with the three grids", 200, [&](int) { forward->click(); });

    auto* spis = window->findChild<QPushButton*>(QStringLiteral("cmdSpis"));
    measure("opening the pick list", 20, [&](int) { spis->click(); }, [&] {
        window->pickList()->close();
        QApplication::processEvents();
    });
    spis->click();
    auto* list = window->pickList()->findChild<QListWidget*>(QStringLiteral("cboProd"));
    measure("one search keystroke", 2 * int(kTyped.size()), [&](int i) {
        typeKey(*list, i < kTyped.size() ? QString(kTyped.at(i)) : QString());
    });

    window->pickList()->close();

    // Product 3: one price line and two markup rules.
    window->findChild<QPushButton*>(QStringLiteral("cmdFirst"))->click();
    forward->click();
    forward->click();
    auto* price = window->findChild<Grid*>(QStringLiteral("sgrPrice"));
    auto* nac = window->findChild<Grid*>(QStringLiteral("sgrNac"));
    const auto commit = [&](Grid* grid, int row, int column, QStringView editor, const QString& text) {
        grid->selectCell(row, column);
        grid->startEdit(row, column);
        window->findChild<QLineEdit*>(editor.toString())->setText(text);
        grid->endEdit();
    };
    measure("a committed price edit", 50,
            [&](int i) { commit(price, 1, 3, u"txtEditPrice", QString::number(100 + i)); });
    measure("a committed markup edit with its refill", 50,
            [&](int i) { commit(nac, 1, 2, u"txtEdit", QString::number(i % 30)); });

    FirstItemShower popups;
    setPopupShower(&popups);
    auto* meh = window->findChild<Grid*>(QStringLiteral("sgrMeh"));
    measure("an added processing variant", 10, [&](int) {
        QTest::mouseClick(meh->table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    });
    setPopupShower(nullptr);

    std::printf("boxes shown: %d\n", int(sink.boxes().size()));
    area.closeAllSubWindows();
    Init_Bases();
    setMessageSink(nullptr);
    return 0;
}
