// Stores two generated menus over each other in a loop until it is killed:
// store-probe <base folder> <settings folder> <first tag, A or B>. Prints
// "ready" once the calculation database is open and the menus are made.
#include "common/messages.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "menu/stored_menus.h"
#include "menu/working_menu.h"
#include "tools/generated_menu.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

// Answers every question with its first button (Yes) and keeps nothing.
class YesSink : public MessageSink {
public:
    MsgAnswer show(const QString&, const QString& text, MsgIcon, MsgButtons buttons) override
    {
        if (buttons != MsgButtons::YesNo)
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: store-probe <base folder> <settings folder> <A|B>\n");
        return 2;
    }
    YesSink sink;
    setMessageSink(&sink);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args.at(2));
    Read_Paths();
    Init_Cells();
    config().Base_Folder = args.at(1);
    Init_Bases();
    Open_Base(config().Calc_Base_File, config().Real_Table);

    WorkingMenu a;
    WorkingMenu b;
    fillGeneratedMenu(a, {QStringLiteral("Основное меню")}, 300, 15, QStringLiteral("A"));
    fillGeneratedMenu(b, {QStringLiteral("Основное меню")}, 300, 15, QStringLiteral("B"));
    std::printf("ready\n");
    std::fflush(stdout);
    const QDate date(2027, 1, 15);
    WorkingMenu* first = args.at(3) == QStringLiteral("B") ? &b : &a;
    WorkingMenu* second = first == &a ? &b : &a;
    for (;;) {
        for (WorkingMenu* m : {first, second}) {
            if (SaveMenuToBase(*m, date, 1, 1) != StoreResult::Stored)
                return 1;
        }
    }
}
