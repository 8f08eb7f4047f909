#include "reports/menu_export.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/working_menu.h"
#include "reports/excel_session.h"
#include "report_fixture.h"
#include "soffice.h"

#include <QFile>
#include <QSettings>

#include <functional>

namespace {

class MenuExportTest : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        config().Base_Folder = dataFolder(QStringLiteral("VL_Bases"));
        config().Templates_Folder = QStringLiteral("Шаблоны");
        installTestTemplates();
        menu_.setVariants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                           QStringLiteral("Банкетное меню")});
    }

    int add(int v, const QString& name, const QString& group, double cost, const QString& hs = QString())
    {
        MenuDishEntry e;
        e.header.FullName = name;
        e.header.out = QStringLiteral("150/50");
        e.header.Kod = hs;
        clsProds line;
        line.ID = group;
        line.En = cost;
        e.lines.push_back(line);
        return menu_.addEntry(v, std::move(e));
    }

    // A (base X), B (base Y), C (base X) in variant 1.
    void threeDishes(const QString& hsOfA = QString())
    {
        add(1, QStringLiteral("A"), QStringLiteral("X"), 12.7, hsOfA);
        add(1, QStringLiteral("B"), QStringLiteral("Y"), 5);
        add(1, QStringLiteral("C"), QStringLiteral("X"), 3.456);
    }

    QStringList exportAll()
    {
        Preview_All_Menu(menu_, treeOf(menu_), date_);
        return objExcel().saved();
    }

    // The mark, name, output and price of a row as they read back.
    static QStringList row(const Workbook& book, int r)
    {
        QStringList out;
        for (int c : {1, 2, 9, 10})
            out << book.cell({r, c}).text;
        return out;
    }

    WorkingMenu menu_;
    const QDate date_{2005, 3, 5};
};

QStringList cells(const char* mark, const char* name, const char* out, const char* price)
{
    return {QString::fromUtf8(mark), QString::fromUtf8(name), QString::fromUtf8(out), QString::fromUtf8(price)};
}

} // namespace

TEST_F(MenuExportTest, GroupsComeInOrderOfFirstDishWithMarksOfCountAndPosition)
{
    threeDishes();
    const QStringList files = exportAll();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(opener_.opened_, files);
    EXPECT_TRUE(sink_.records().empty());
    Workbook book = savedBook(files[0]);
    EXPECT_EQ(book.cell({5, 1}).text, QStringLiteral("05.03.2005"));
    EXPECT_EQ(row(book, 10), cells("", "X", "", ""));
    EXPECT_TRUE(book.cellFormat({10, 2}).bold);
    EXPECT_EQ(row(book, 11), cells("2/1", "A", "150/50", "12,70"));
    EXPECT_EQ(book.cell({11, 1}).formula, QStringLiteral("=\"2/1\""));
    EXPECT_EQ(row(book, 12), cells("2/3", "C", "150/50", "3,46"));
    EXPECT_EQ(row(book, 13), cells("", "Y", "", ""));
    EXPECT_EQ(row(book, 14), cells("1/2", "B", "150/50", "5,00"));
    EXPECT_EQ(book.cell({15, 2}).kind, CellKind::Empty);
    EXPECT_FALSE(book.cellFormat({11, 2}).bold);
}

TEST_F(MenuExportTest, SettingsShapeTheRows)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        int row;
        QStringList expected;
        bool boldGroup;
    };
    const auto calc = [](const char* key, const char* value) {
        return [=] { Save_Reg(Reg::Calc, QString::fromLatin1(key), QString::fromUtf8(value)); };
    };
    const Case cases[] = {
        {"defaults", [] {}, 10, cells("", "X", "", ""), true},
        {"no group rows", calc("bShowGroupMenu", "0"), 10, cells("2/1", "A", "150/50", "12,70"), false},
        {"group switch not whole", calc("bShowGroupMenu", "да"), 10, cells("", "X", "", ""), true},
        {"roubles and kopecks", calc("bShowRUB", "1"), 11, cells("2/1", "A", "150/50", "12 р. 70 к."), true},
        {"roubles only at exactly 1", calc("bShowRUB", "2"), 11, cells("2/1", "A", "150/50", "12,70"), true},
        {"price pattern", calc("RoundPriceMenu", "0.0"), 12, cells("2/3", "C", "150/50", "3,5"), true},
        {"price pattern with text", calc("RoundPriceMenu", "0.00 р."), 12, cells("2/3", "C", "150/50", "3,46 р."), true},
        {"named price format", calc("RoundPriceMenu", "Fixed"), 12, cells("2/3", "C", "150/50", "3,46"), true},
        {"groups not bold", [] { config().Menu_Template.boldGroups = false; }, 10, cells("", "X", "", ""), false},
        {"first row and columns moved",
         [] {
             MenuTemplate& t = config().Menu_Template;
             t.firstRow = 20;
             t.nameColumn = 9;
             t.outColumn = 2;
         },
         21, cells("2/1", "150/50", "A", "12,70"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName).clear();
        threeDishes();
        c.set();
        const QStringList files = exportAll();
        ASSERT_EQ(files.size(), 1);
        Workbook book = savedBook(files[0]);
        EXPECT_EQ(row(book, c.row), c.expected);
        EXPECT_EQ(book.cellFormat({10, 2}).bold, c.boldGroup);
        TearDown();
    }
}

TEST_F(MenuExportTest, NutritionLinesFollowTheirDishSmallerAndItalic)
{
    Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QStringLiteral("1"));
    threeDishes(QStringLiteral("Б 5,0; Ж 3,2; У 20,1; ЭЦ 130"));
    Workbook book = savedBook(exportAll().value(0));
    EXPECT_EQ(row(book, 11), cells("2/1", "A", "150/50", "12,70"));
    EXPECT_EQ(book.cell({12, 2}).text, QStringLiteral("Б 5,0; Ж 3,2; У 20,1; ЭЦ 130"));
    EXPECT_TRUE(book.cellFormat({12, 2}).italic);
    EXPECT_EQ(book.fontSize({12, 2}), book.fontSize({11, 2}) - 2);
    // the dish without a nutrition text gets no line
    EXPECT_EQ(row(book, 13), cells("2/3", "C", "150/50", "3,46"));
    EXPECT_EQ(row(book, 14), cells("", "Y", "", ""));
}

TEST_F(MenuExportTest, OneWorkbookPerVariantWithDishesOrOnlyTheSelectedOne)
{
    threeDishes();
    add(2, QStringLiteral("D"), QStringLiteral("Z"), 1);
    const QStringList all = exportAll();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(savedBook(all[0]).cell({11, 2}).text, QStringLiteral("A"));
    EXPECT_EQ(savedBook(all[1]).cell({11, 2}).text, QStringLiteral("D"));
    EXPECT_EQ(opener_.opened_, all);

    struct Case {
        const char* selected;
        const char* firstDish; // nullptr: no workbook
    };
    const Case cases[] = {
        {"blu00020004", "D"}, {"smn00010002", "A"}, {"mmn0001", "A"},
        {"mmn0003", nullptr}, {"", nullptr},        {"xyz0001", nullptr},
    };
    for (const Case& c : cases) {
        Start_Excel();
        Preview_Select_Menu(menu_, treeOf(menu_), QString::fromLatin1(c.selected), date_);
        const QStringList files = objExcel().saved();
        ASSERT_EQ(files.size(), c.firstDish ? 1 : 0) << c.selected;
        if (c.firstDish) {
            EXPECT_EQ(savedBook(files[0]).cell({11, 2}).text, QString::fromLatin1(c.firstDish)) << c.selected;
        }
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(MenuExportTest, APricePatternThatCannotBeReadIsToldOncePerExport)
{
    threeDishes();
    add(2, QStringLiteral("D"), QStringLiteral("Z"), 1);
    Save_Reg(Reg::Calc, QStringLiteral("RoundPriceMenu"), QStringLiteral("0.00;-0.00"));
    const QStringList files = exportAll();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка RoundPriceMenu: «0.00;-0.00»")});
    EXPECT_EQ(row(savedBook(files[0]), 12), cells("2/3", "C", "150/50", "3,46"));
    EXPECT_EQ(row(savedBook(files[1]), 11), cells("1/1", "D", "150/50", "1,00"));
}

TEST_F(MenuExportTest, AnEmptyMenuGivesNothing)
{
    EXPECT_TRUE(exportAll().isEmpty());
    EXPECT_TRUE(opener_.opened_.isEmpty());
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(MenuExportTest, AMissingOrBrokenTemplateIsToldOncePerCommand)
{
    threeDishes();
    add(2, QStringLiteral("D"), QStringLiteral("Z"), 1);
    const QString path = config().Base_Folder + QStringLiteral("/Шаблоны/menucalc.xltx");
    QFile::remove(path);
    EXPECT_TRUE(exportAll().isEmpty());
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Нет шаблона меню\nfrmMenu\nPreview_Menu\nКод: 0")});

    sink_.clear();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK");
    f.close();
    EXPECT_TRUE(exportAll().isEmpty());
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text,
              QStringLiteral("Не удалось открыть шаблон: %1: файл не является книгой (не zip-архив)\nfrmMenu\n"
                             "Preview_Menu\nКод: 0")
                  .arg(path));
}

TEST_F(MenuExportTest, ACellMapOutsideTheSheetStopsWithOneBox)
{
    // X, 2/1 A, 2/3 C, Y, 1/2 B: five rows from the first
    struct Case {
        const char* key;
        int MenuTemplate::*field;
        int value;
    };
    const Case cases[] = {
        {"КолонкаЦена", &MenuTemplate::priceColumn, 0},
        {"КолонкаИмя", &MenuTemplate::nameColumn, 16385},
        {"ПерваяСтрока", &MenuTemplate::firstRow, 1048576},
        {"ПерваяСтрока", &MenuTemplate::firstRow, 1048573},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetUp();
        sink_.clear();
        threeDishes();
        config().Menu_Template.*c.field = c.value;
        Start_Excel();
        EXPECT_TRUE(exportAll().isEmpty());
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка %1: «%2»")
                                                .arg(QString::fromUtf8(c.key))
                                                .arg(c.value)});
        TearDown();
    }
    SetUp();
    threeDishes();
    config().Menu_Template.firstRow = 1048572;
    const QStringList files = exportAll();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(row(savedBook(files[0]), kMaxRow), cells("1/2", "B", "150/50", "5,00"));
}

TEST_F(MenuExportTest, AVatNoPriceCanTakeStopsWithOneBox)
{
    threeDishes();
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("1e308"));
    Start_Excel();
    EXPECT_TRUE(exportAll().isEmpty());
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка dNDS: «1e308»")});
}

TEST_F(MenuExportTest, LibreOfficeShowsTheMenuAsWritten)
{
    threeDishes();
    const QStringList files = exportAll();
    ASSERT_EQ(files.size(), 1);
    const auto csv = sofficeCsv(files[0], dataFolder(QStringLiteral("csv")));
    ASSERT_GE(csv.size(), 14u);
    EXPECT_EQ(csv[4].value(0), QStringLiteral("05.03.2005"));
    EXPECT_EQ(csv[9].value(1), QStringLiteral("X"));
    EXPECT_EQ(csv[10].value(0), QStringLiteral("2/1"));
    EXPECT_EQ(csv[10].value(1), QStringLiteral("A"));
    EXPECT_EQ(csv[10].value(8), QStringLiteral("150/50"));
    EXPECT_EQ(csv[10].value(9), QStringLiteral("12,70"));
    EXPECT_EQ(csv[13].value(0), QStringLiteral("1/2"));
}
