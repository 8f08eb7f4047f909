// The exports on a large menu, without opening the saved files:
// tarvil-bench-report [dishes] [card lines]
// Prints the median and worst milliseconds of 5 runs of the menu export
// (three variants, nutrition lines on) and of one costing card.
#include "common/messages.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/working_menu.h"
#include "reports/costing_card.h"
#include "reports/excel_session.h"
#include "reports/file_opener.h"
#include "reports/menu_export.h"
#include "reports/report_folder.h"
#include "templates/templates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

Dish_Entry dish(int n, int lines)
{
    Dish_Entry e;
    e.header.FullName = QStringLiteral("Блюдо №%1 с длинным названием").arg(n);
    e.header.out = QStringLiteral("150/50");
    e.header.Kod = QStringLiteral("Б 5,0; Ж 3,2; У 20,1; ЭЦ 130 ккал");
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

// Median and worst of 5 runs, in milliseconds.
std::pair<double, double> timed(const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        Start_Excel();
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[2], ms.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int dishes = argc > 1 ? std::atoi(argv[1]) : 300;
    const int cardLines = argc > 2 ? std::atoi(argv[2]) : 40;

    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    RecordingSink sink;
    setMessageSink(&sink);
    RecordingOpener opener;
    setFileOpener(&opener);
    Set_Report_Folder(dir.path() + QStringLiteral("/reports"));
    config().Base_Folder = dir.path();
    config().Templates_Folder = QStringLiteral("Шаблоны");
    Install_Templates(dir.path() + QStringLiteral("/Шаблоны"));
    Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QStringLiteral("1"));

    WorkingMenu menu;
    menu.Set_Variants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                       QStringLiteral("Банкетное меню")});
    std::vector<MenuTreeNode> nodes;
    for (int v = 1; v <= 3; ++v)
        nodes.push_back({QStringLiteral("mmn%1").arg(v, 4, 10, QChar('0')), QString()});
    for (int n = 1; n <= dishes; ++n) {
        const int v = (n - 1) % 3 + 1;
        const int k = menu.Add_Entry(v, dish(n, 8));
        nodes.push_back({QStringLiteral("blu%1%2").arg(v, 4, 10, QChar('0')).arg(k, 4, 10, QChar('0')),
                         QStringLiteral("mmn%1").arg(v, 4, 10, QChar('0'))});
    }
    const int card = menu.Add_Entry(1, dish(dishes + 1, cardLines));
    const MenuTreeKeys tree(std::move(nodes));
    const QDate date(2005, 3, 5);

    const auto [menuMedian, menuWorst] = timed([&] { Preview_All_Menu(menu, tree, date); });
    const auto [cardMedian, cardWorst] = timed([&] { static_cast<void>(Preview_Calc(menu, card, date, 15, QStringLiteral("52"))); });
    if (!sink.records().empty()) {
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(sink.records().front().text));
        return 1;
    }
    std::printf("menu export, %d dishes in 3 variants with nutrition lines: median %.1f ms, worst %.1f ms\n",
                dishes + 1, menuMedian, menuWorst);
    std::printf("costing card, %d lines: median %.1f ms, worst %.1f ms\n", cardLines, cardMedian, cardWorst);
    std::printf("files written: %d\n", int(opener.opened.size()));
    return 0;
}
