// The products window on a generated base:
// tarvil-bench-products [products]
// Prints the milliseconds (median, worst) of opening frmProdNew to its first
// product, of one ">" (a product shown with its three grids), of opening the
// filled pick list and of one search keystroke in it, of a committed price
// edit, of a committed markup edit with its refill and of an added processing
// variant, offscreen.
#include "app/image_lists.h"
#include "bench/bench_base.h"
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

#include <QApplication>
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

// Runs `step` n times; `between` (not timed) after each.
void measure(const char* what, int n, const std::function<void(int)>& step,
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
    std::printf("%-40s median %7.2f ms, worst %7.2f ms (%d runs)\n", what, times[times.size() / 2],
                times.back(), n);
}

void typeKey(QWidget& target, const QString& text)
{
    const auto key = text.isEmpty() ? Qt::Key_Backspace : Qt::Key(text.at(0).toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, &target, key, text, Qt::NoModifier);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchBaseSizes sizes;
    sizes.recipes = 1;
    if (argc > 1)
        sizes.products = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());

    QTemporaryDir dir;
    RecordingSink sink;
    setMessageSink(&sink);
    Bench_Settings(dir.path());
    Build_Sample_Databases(dir.path(), Generated_Bench_Base(sizes));
    Connect_Bases();
    std::printf("%d products\n", sizes.products);

    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    const ImageList images = Make_imlMain();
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
    // The search text grows to one that no item holds, then shrinks again.
    const QString typed = QStringLiteral("номер 4999,ж");
    measure("one search keystroke", 2 * int(typed.size()), [&](int i) {
        typeKey(*list, i < typed.size() ? QString(typed.at(i)) : QString());
    });

    window->pickList()->close();

    // Product 3: one price line and two markup rules.
    window->findChild<QPushButton*>(QStringLiteral("cmdFirst"))->click();
    forward->click();
    forward->click();
    auto* price = window->findChild<Grid*>(QStringLiteral("sgrPrice"));
    auto* nac = window->findChild<Grid*>(QStringLiteral("sgrNac"));
    const auto commit = [&](Grid* grid, int row, int column, const char* editor, const QString& text) {
        grid->selectCell(row, column);
        grid->startEdit(row, column);
        window->findChild<QLineEdit*>(QLatin1String(editor))->setText(text);
        grid->endEdit();
    };
    measure("a committed price edit", 50,
            [&](int i) { commit(price, 1, 3, "txtEditPrice", QString::number(100 + i)); });
    measure("a committed markup edit with its refill", 50,
            [&](int i) { commit(nac, 1, 2, "txtEdit", QString::number(i % 30)); });

    RecordingPopups popups;
    setPopupShower(&popups);
    auto* meh = window->findChild<Grid*>(QStringLiteral("sgrMeh"));
    measure("an added processing variant", 10, [&](int) {
        popups.choose(1);
        QTest::mouseClick(meh->table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    });
    setPopupShower(nullptr);

    std::printf("boxes shown: %d\n", int(sink.records().size()));
    area.closeAllSubWindows();
    Init_Bases();
    setMessageSink(nullptr);
    return 0;
}
