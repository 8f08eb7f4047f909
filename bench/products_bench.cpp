// The products window on a generated base:
// tarvil-bench-products [products]
// Prints the milliseconds (median, worst) of opening frmProdNew to its first
// product, of one ">", of opening the filled pick list and of one search
// keystroke in it, offscreen.
#include "app/image_lists.h"
#include "bench/bench_base.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "products/windows/cbo_prod.h"
#include "products/windows/frm_prod_new.h"
#include "tools/sample_builder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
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
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/ini"));
    RecordingSink sink;
    setMessageSink(&sink);
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), dir.path());
    Read_Paths();
    Init_Cells();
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
    measure("one \">\"", 200, [&](int) { forward->click(); });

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

    std::printf("boxes shown: %d\n", int(sink.records().size()));
    area.closeAllSubWindows();
    Init_Bases();
    setMessageSink(nullptr);
    return 0;
}
