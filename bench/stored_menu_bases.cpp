/*
 * Prepares databases for benches that work with stored menus. buildMenuBases has to run first: it
 * fills the folder with sample bases, connects to them, saves one generated menu and ends with
 * Init_Bases. addOtherMenus then works by SQL alone on the file it is given, and it copies nothing
 * if that file has no rows for kBenchMenuDate.
 */
#include "bench/stored_menu_bases.h"

#include "bench/bench_base.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "menu/stored_menus.h"
#include "menu/working_menu.h"
#include "tools/generated_menu.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"
#include "tools/tool_seams.h"

#include <algorithm>
#include <cstdio>

void buildMenuBases(const QString& folder)
{
    ToolSink sink(ToolSink::Answers::Agree);
    setMessageSink(&sink);
    benchSettings(folder);
    config().Base_Folder = folder;
    buildSampleBases(folder, defaultSampleData());
    connectBases();
    WorkingMenu menu;
    fillGeneratedMenu(menu,
                      {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                       QStringLiteral("Банкетное меню")},
                        100, 15, QStringLiteral("bench"));
    Save_All_Menu(menu, kBenchMenuDate, [] { return kBenchMenuPoint; });
    Init_Bases();
    for (const QString& text : sink.texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    // The sink is a local object, so its pointer must be taken out before the function returns.
    setMessageSink(nullptr);
}

void addOtherMenus(const QString& calcPath, int from, int to)
{
    SampleDb calc(calcPath);
    QStringList columns;
    for (const QVariantList& row : calc.rows(QStringLiteral("SELECT name FROM pragma_table_info('Menu')")))
        columns << sqlName(row.at(0).toString());
    columns.removeOne(sqlName(QStringLiteral("ID")));
    QStringList selected = columns;
    // The new date is bound in the Date column's own position, so the SELECT still lines up with
    // the INSERT list.
    selected.replace(selected.indexOf(sqlName(QStringLiteral("Date"))), QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO Menu (%1) SELECT %2 FROM Menu WHERE \"Date\" = ? ORDER BY ID")
                            .arg(columns.join(u','), selected.join(u','));
    // One transaction takes up to 50 days: from 0 and to 120 give 1–50, 51–100 and 101–120.
    // Nothing runs unless to is above from.
    for (int i = from + 1; i <= to;) {
        calc.begin();
        for (const int end = std::min(to, i + 49); i <= end; ++i)
            calc.exec(sql, {menuDateText(kBenchMenuDate.addDays(-i)), menuDateText(kBenchMenuDate)});
        calc.commit();
    }
}
