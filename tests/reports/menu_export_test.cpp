/*
 * Checks the menu export: which workbooks are made, what their rows hold, how settings change
 * them, and what is told when none can be made. Tests fill menu_ through add(), run exportAll(),
 * and read the files back with savedBook() and row(). By default the first group stands in row 10,
 * followed by its dishes and then the next group, and the expected row numbers follow from that.
 * saved() covers the whole session, so a test that exports repeatedly starts a new one before
 * counting files.
 */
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
        // Taken relative to Base_Folder: the menu template is expected at
        // Base_Folder/Шаблоны/menucalc.xltx, the path that the template test removes.
        config().Templates_Folder = QStringLiteral("Шаблоны");
        installTestTemplates();
        // Tests address variants from 1 in this order. The third never gets dishes here and serves
        // as the empty one.
        menu_.setVariants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                           QStringLiteral("Банкетное меню")});
    }

    // Builds a dish with a single product line. The line's ID becomes the group row and its En the
    // price, while hs is the nutrition text, empty for none. The output is the same for each dish.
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
        // B stands between the two dishes of X, so grouping has to move C ahead of it. The costs
        // test formatting: 12.7 needs padding to 12,70 and 3.456 rounds to 3,46.
        add(1, QStringLiteral("A"), QStringLiteral("X"), 12.7, hsOfA);
        add(1, QStringLiteral("B"), QStringLiteral("Y"), 5);
        add(1, QStringLiteral("C"), QStringLiteral("X"), 3.456);
    }

    // Returns the files of the whole session, not just of this call.
    QStringList exportAll()
    {
        Preview_All_Menu(menu_, treeOf(menu_), date_);
        return objExcel().saved();
    }

    // The mark, name, output and price of a row as they read back.
    static QStringList row(const Workbook& book, int r)
    {
        // The columns are fixed at their default places, so a test that moves columns finds other
        // values in these four positions.
        QStringList out;
        for (int c : {1, 2, 9, 10})
            out << book.cell({r, c}).text;
        return out;
    }

    WorkingMenu menu_;
    const QDate date_{2005, 3, 5};
};

// Expected values in the order row() gives them. QString compares null and empty as equal, so u""
// matches a blank cell.
QStringList cells(QStringView mark, QStringView name, QStringView out, QStringView price)
{
    return {mark.toString(), name.toString(), out.toString(), price.toString()};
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
    EXPECT_EQ(row(book, 10), cells(u"", u"X", u"", u""));
    EXPECT_TRUE(book.cellFormat({10, 2}).bold);
    // The mark is the number of dishes in the group, then the dish's place in the menu as entered.
    // C is written second but was added third, so it gets 2/3; B, alone in Y, gets 1/2.
    EXPECT_EQ(row(book, 11), cells(u"2/1", u"A", u"150/50", u"12,70"));
    // A formula with a text constant keeps the mark as text; typed plainly, 2/1 could be taken for
    // a date.
    EXPECT_EQ(book.cell({11, 1}).formula, QStringLiteral("=\"2/1\""));
    EXPECT_EQ(row(book, 12), cells(u"2/3", u"C", u"150/50", u"3,46"));
    EXPECT_EQ(row(book, 13), cells(u"", u"Y", u"", u""));
    EXPECT_EQ(row(book, 14), cells(u"1/2", u"B", u"150/50", u"5,00"));
    // X, A, C, Y and B fill rows 10 to 14, so row 15 must be untouched.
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
        // Expected boldness of cell (10, 2), whatever it holds. It is false without group rows
        // because dish A stands there, and false with the first row at 20 because row 10 is then
        // above the menu.
        bool boldGroup;
    };
    // Returns the change without making it, so it can run after the settings are cleared. The
    // captured views stay valid because they point to string literals.
    const auto calc = [](QStringView key, QStringView value) {
        return [=] { Save_Reg(Reg::Calc, key.toString(), value.toString()); };
    };
    // The pattern cases read row 12, where C's 3.456 shows the rounding: 0.0 gives 3,5. A switch
    // value that is no number leaves the default. With the first row at 20, X is there and A in
    // 21, and columns 2 and 9 trade name and output.
    const Case cases[] = {
        {"defaults", [] {}, 10, cells(u"", u"X", u"", u""), true},
        {"no group rows", calc(u"bShowGroupMenu", u"0"), 10, cells(u"2/1", u"A", u"150/50", u"12,70"), false},
        {"group switch not whole", calc(u"bShowGroupMenu", u"да"), 10, cells(u"", u"X", u"", u""), true},
        {"roubles and kopecks", calc(u"bShowRUB", u"1"), 11, cells(u"2/1", u"A", u"150/50", u"12 р. 70 к."), true},
        {"roubles only at exactly 1", calc(u"bShowRUB", u"2"), 11, cells(u"2/1", u"A", u"150/50", u"12,70"), true},
        {"price pattern", calc(u"RoundPriceMenu", u"0.0"), 12, cells(u"2/3", u"C", u"150/50", u"3,5"), true},
        {"price pattern with text", calc(u"RoundPriceMenu", u"0.00 р."), 12, cells(u"2/3", u"C", u"150/50", u"3,46 р."), true},
        {"named price format", calc(u"RoundPriceMenu", u"Fixed"), 12, cells(u"2/3", u"C", u"150/50", u"3,46"), true},
        {"groups not bold", [] { config().Menu_Template.boldGroups = false; }, 10, cells(u"", u"X", u"", u""), false},
        {"first row and columns moved",
         [] {
             MenuTemplate& t = config().Menu_Template;
             t.firstRow = 20;
             t.nameColumn = 9;
             t.outColumn = 2;
         },
         21, cells(u"2/1", u"150/50", u"A", u"12,70"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh menu: if the dishes of the last one stayed, X would count four
        // and A's mark would be 4/1. The settings are cleared next, before c.set(), so that no
        // earlier value shapes this case.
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
    // value(0) gives an empty path if nothing was saved, where an index would be out of range.
    Workbook book = savedBook(exportAll().value(0));
    EXPECT_EQ(row(book, 11), cells(u"2/1", u"A", u"150/50", u"12,70"));
    // The nutrition text takes a row of its own, which moves C from row 12 to 13 and Y from 13 to
    // 14.
    EXPECT_EQ(book.cell({12, 2}).text, QStringLiteral("Б 5,0; Ж 3,2; У 20,1; ЭЦ 130"));
    EXPECT_TRUE(book.cellFormat({12, 2}).italic);
    EXPECT_EQ(book.fontSize({12, 2}), book.fontSize({11, 2}) - 2);
    // the dish without a nutrition text gets no line
    EXPECT_EQ(row(book, 13), cells(u"2/3", u"C", u"150/50", u"3,46"));
    EXPECT_EQ(row(book, 14), cells(u"", u"Y", u"", u""));
}

TEST_F(MenuExportTest, OneWorkbookPerVariantWithDishesOrOnlyTheSelectedOne)
{
    threeDishes();
    add(2, QStringLiteral("D"), QStringLiteral("Z"), 1);
    const QStringList all = exportAll();
    // Three variants exist but only two have dishes, so there are two files, in variant order.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(savedBook(all[0]).cell({11, 2}).text, QStringLiteral("A"));
    EXPECT_EQ(savedBook(all[1]).cell({11, 2}).text, QStringLiteral("D"));
    EXPECT_EQ(opener_.opened_, all);

    struct Case {
        QStringView selected;
        QStringView firstDish; // null: no workbook
    };
    // The four digits after the prefix pick the variant, also in the longer keys with a dish or
    // group part: blu00020004 leads to variant 2 and so to D. No file comes from an empty variant,
    // an empty key or an unknown prefix.
    const Case cases[] = {
        {u"blu00020004", u"D"}, {u"smn00010002", u"A"}, {u"mmn0001", u"A"},
        {u"mmn0003", nullptr}, {u"", nullptr},        {u"xyz0001", nullptr},
    };
    for (const Case& c : cases) {
        // Without a new session, saved() would still list the files of exportAll() and of earlier
        // cases.
        Start_Excel();
        Preview_Select_Menu(menu_, treeOf(menu_), c.selected.toString(), date_);
        const QStringList files = objExcel().saved();
        ASSERT_EQ(files.size(), c.firstDish.isNull() ? 0 : 1) << c.selected.toString().toStdString();
        if (!c.firstDish.isNull()) {
            EXPECT_EQ(savedBook(files[0]).cell({11, 2}).text, c.firstDish.toString()) << c.selected.toString().toStdString();
        }
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(MenuExportTest, APricePatternThatCannotBeReadIsToldOncePerExport)
{
    threeDishes();
    add(2, QStringLiteral("D"), QStringLiteral("Z"), 1);
    // The unreadable pattern does not stop the export: prices fall back to two decimals. Both
    // variants use the pattern, yet it is reported once.
    Save_Reg(Reg::Calc, QStringLiteral("RoundPriceMenu"), QStringLiteral("0.00;-0.00"));
    const QStringList files = exportAll();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка RoundPriceMenu: «0.00;-0.00»")});
    EXPECT_EQ(row(savedBook(files[0]), 12), cells(u"2/3", u"C", u"150/50", u"3,46"));
    EXPECT_EQ(row(savedBook(files[1]), 11), cells(u"1/1", u"D", u"150/50", u"1,00"));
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
    // Two variants have dishes and would each need the template, but the command tells of it once.
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Нет шаблона меню\nfrmMenu\nPreview_Menu\nКод: 0")});

    sink_.clear();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists again and begins like a zip archive, but is too short to be one, so the
    // message is about opening and not about a missing template.
    f.write("PK");
    // Closing writes out the buffered bytes before the export reads the file.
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
        QStringView key;
        // A pointer to member lets the table name the field that the loop sets through .* below.
        int MenuTemplate::*field;
        int value;
    };
    // Columns run from 1 to 16384 and rows to 1048576. The first row alone is not enough to judge:
    // 1048576 fits by itself, but five rows from 1048573 end at 1048577, one too far.
    const Case cases[] = {
        {u"КолонкаЦена", &MenuTemplate::priceColumn, 0},
        {u"КолонкаИмя", &MenuTemplate::nameColumn, 16385},
        {u"ПерваяСтрока", &MenuTemplate::firstRow, 1048576},
        {u"ПерваяСтрока", &MenuTemplate::firstRow, 1048573},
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
                                                .arg(c.key)
                                                .arg(c.value)});
        TearDown();
    }
    SetUp();
    threeDishes();
    // The last start that fits: 1048572 + 4 = 1048576, so B lands exactly in kMaxRow.
    config().Menu_Template.firstRow = 1048572;
    const QStringList files = exportAll();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(row(savedBook(files[0]), kMaxRow), cells(u"1/2", u"B", u"150/50", u"5,00"));
}

TEST_F(MenuExportTest, AVatNoPriceCanTakeStopsWithOneBox)
{
    threeDishes();
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));
    // 1e308 is still a finite double, the largest being about 1.8e308, so checking that the
    // setting is a number would not catch it.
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
    // The list counts from 0, so csv[13] below is sheet row 14 and needs at least 14 rows.
    // Likewise value(8) and value(9) are columns 9 and 10.
    ASSERT_GE(csv.size(), 14u);
    EXPECT_EQ(csv[4].value(0), QStringLiteral("05.03.2005"));
    EXPECT_EQ(csv[9].value(1), QStringLiteral("X"));
    // The mark is stored as a formula, so this shows that LibreOffice evaluates it to plain text.
    EXPECT_EQ(csv[10].value(0), QStringLiteral("2/1"));
    EXPECT_EQ(csv[10].value(1), QStringLiteral("A"));
    EXPECT_EQ(csv[10].value(8), QStringLiteral("150/50"));
    EXPECT_EQ(csv[10].value(9), QStringLiteral("12,70"));
    EXPECT_EQ(csv[13].value(0), QStringLiteral("1/2"));
}
