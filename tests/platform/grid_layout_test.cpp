/*
 * Checks that column widths, column order, overrides and the sort column go into the settings
 * store and come back when a window is opened again. open() builds a form with a five-column grid
 * in a set order: names first, then columns, stored positions, stored sorting and last the signal
 * handlers that save later changes. Tests write settings by hand or act on the table header as a
 * user would, then read the store, the grid or a second window. They count on a store that is
 * empty when they start.
 */
#include "common/numbers.h"
#include "config/settings_store.h"
#include "platform/grid.h"
#include "platform/grid_layout_store.h"

#include "tarvil_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QSettings>
#include <QTableWidget>

#include <memory>

namespace {

// The costing window's grid as it builds it: five columns, then the stored order.
class GridLayoutTest : public TarvilTest {
protected:
    // The form owns the grid as its Qt parent, so the grid pointer is good as long as the form
    // lives. Tests end a scope to destroy the first window before they open the next.
    struct Window {
        std::unique_ptr<QWidget> form;
        Grid* grid = nullptr;
    };

    static Window open(const QString& formName = QStringLiteral("fCalcMini"), const QString& caption = {})
    {
        Window w;
        w.form = std::make_unique<QWidget>();
        // The names must be set before the columns are added, because the stored keys are looked
        // up under the form name and mostly begin with the grid name, as in sCalc@сыр@Width.
        w.form->setObjectName(formName);
        w.form->setWindowTitle(caption);
        w.grid = new Grid(w.form.get());
        w.grid->setObjectName("sCalc");
        Grid& g = *w.grid;
        g.setRedraw(false);
        g.clear(true);
        // After key and caption come width, icon index, alignment, visible, fixed width, format
        // and tag. This first column is therefore hidden, and its icon index of -1 is the coded
        // default.
        Add_Col_SGR(g, QStringLiteral("ном"), QStringLiteral("№"), 200, -1, 0, false, false, QStringLiteral(""), QStringLiteral(""));
        Add_Col_SGR(g, QStringLiteral("сыр"), QStringLiteral("Сырье"), 300, -1, 0, true, false, QStringLiteral(""), QStringLiteral(""));
        Add_Col_SGR(g, QStringLiteral("нор"), QStringLiteral("Норма"), 200, -1, 0, true, false, QStringLiteral("0.000"), QStringLiteral(""));
        Add_Col_SGR(g, QStringLiteral("цен"), QStringLiteral("Цена"), 200, -1, 0, true, false, QStringLiteral("0.000"), QStringLiteral(""));
        Add_Col_SGR(g, QStringLiteral("сум"), QStringLiteral("Сумма"), 200, -1, 0, true, false, QStringLiteral("0.000"), QStringLiteral("x"));
        // Comes after the last column is added, since a stored position can be as high as the
        // number of columns.
        Load_Col_Orders(g);
        const QString sortColumn = getSetting(formName, QStringLiteral("sCalc@SortCol"), QStringLiteral(""));
        if (!sortColumn.isEmpty()) {
            // Sort_SGR takes the column by reference and can write back the one it used, so it
            // needs a variable of its own.
            int column = toWhole(sortColumn);
            Sort_SGR(&g, column);
        }
        g.setRedraw(true);
        // What the window does with the grid's notifications.
        QObject::connect(&g, &Grid::columnWidthChanged, &g, [&g, formName](int column, int width) {
            // The form name is captured by value because the handler outlives this call. The
            // reference g names the grid on the heap, not the local Window, so it stays good after
            // w is returned.
            Save_Col_Width(g, formName, g.columnKey(column), width);
        });
        QObject::connect(&g, &Grid::columnOrderChanged, &g, [&g] { Save_Col_Orders(g); });
        return w;
    }

    // Reads the ini file directly, so a test sees each key in it, including one that was written
    // by mistake.
    static QStringList storedKeys()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName).allKeys();
    }

    // Entry i - 1 is the display place of column i: 1, 3, 4, 5, 2 means that the fifth column is
    // shown second.
    static QList<int> positions(const Grid& g)
    {
        QList<int> p;
        for (int i = 1; i <= g.columnCount(); ++i)
            p << g.columnPosition(i);
        return p;
    }
};

} // namespace

TEST_F(GridLayoutTest, AnEmptyStoreGivesTheCodedColumnsAndOpeningWritesNothing)
{
    Window w = open();
    Grid& g = *w.grid;
    ASSERT_EQ(g.columnCount(), 5);
    EXPECT_EQ(g.columnCaption(2), QStringLiteral("Сырье"));
    EXPECT_EQ(g.columnWidth(2), 300);
    EXPECT_FALSE(g.columnVisible(1));
    EXPECT_TRUE(g.columnVisible(2));
    EXPECT_FALSE(g.columnFixedWidth(2));
    EXPECT_EQ(g.columnFormat(3), QStringLiteral("0.000"));
    EXPECT_EQ(g.columnTag(5), QStringLiteral("x"));
    EXPECT_EQ(g.columnIconIndex(2), -1);
    EXPECT_TRUE(g.columnHeaders());
    EXPECT_EQ(positions(g), QList<int>({1, 2, 3, 4, 5}));
    // With no stored sort column open() skips Sort_SGR, which would itself write a key. On failure
    // the message lists the keys found.
    EXPECT_TRUE(storedKeys().isEmpty()) << storedKeys().join(QStringLiteral(", ")).toStdString();
}

TEST_F(GridLayoutTest, AWidthTheUserSetIsStoredAndComesBack)
{
    {
        Window w = open();
        // Header sections count from 0, so section 1 is grid column 2, сыр. Resizing through the
        // header raises the signal that open() has tied to saving.
        w.grid->table()->horizontalHeader()->resizeSection(1, 345);
        EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сыр@Width"), QStringLiteral("")), QStringLiteral("345"));
        // The widths of the untouched columns are not written, so they go on following the coded
        // values.
        EXPECT_EQ(storedKeys().size(), 1);
    }
    Window again = open();
    EXPECT_EQ(again.grid->columnWidth(2), 345);
    EXPECT_EQ(again.grid->table()->columnWidth(1), 345);
    EXPECT_EQ(again.grid->columnWidth(3), 200);
}

TEST_F(GridLayoutTest, MovedColumnsAreStoredAndRestored)
{
    {
        Window w = open();
        // Moves the fifth column from place 5 to place 2, which pushes columns 2, 3 and 4 one
        // place to the right: 1, 3, 4, 5, 2.
        w.grid->table()->horizontalHeader()->moveSection(4, 1); // "сум" after "ном"
        EXPECT_EQ(positions(*w.grid), QList<int>({1, 3, 4, 5, 2}));
        EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сум@Order"), QStringLiteral("")), QStringLiteral("2"));
        EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сыр@Order"), QStringLiteral("")), QStringLiteral("3"));
    }
    Window again = open();
    EXPECT_EQ(positions(*again.grid), QList<int>({1, 3, 4, 5, 2}));
}

TEST_F(GridLayoutTest, StoredPositionsThatAreNoUsablePlaceKeepTheColumnsIndex)
{
    // There are five columns, so 7 is too high, 0 too low and abc no number: columns 1 to 3 stay
    // where they are. The usable entries swap the last two, column 5 going to place 4 and column 4
    // to place 5.
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@ном@Order"), QStringLiteral("7"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сыр@Order"), QStringLiteral("abc"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@нор@Order"), QStringLiteral("0"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сум@Order"), QStringLiteral("4"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@цен@Order"), QStringLiteral("5"));
    Window w = open();
    EXPECT_EQ(positions(*w.grid), QList<int>({1, 2, 3, 5, 4}));
}

TEST_F(GridLayoutTest, OverridesOfTheWindowReplaceTheCodedValues)
{
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("сыр_Text"), QStringLiteral("Продукт"));
    // This key names the grid and no column, so it aligns all five columns.
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc_Aling"), QStringLiteral("2"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("ном_Visible"), QStringLiteral("True"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("сыр_FixWight"), QStringLiteral("1"));
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("нор_IconIndex"), QStringLiteral("3"));
    // Values that do not convert keep the coded ones.
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("цен_Visible"), QStringLiteral("может быть"));
    // Neither text converts to a number or a truth value, so column 4 stays visible and 200 wide.
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@цен@Width"), QStringLiteral("широко"));
    Window w = open();
    Grid& g = *w.grid;
    EXPECT_EQ(g.columnCaption(2), QStringLiteral("Продукт"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(g.columnAlignment(i), 2) << i;
    EXPECT_TRUE(g.columnVisible(1));
    EXPECT_TRUE(g.columnFixedWidth(2));
    EXPECT_EQ(g.columnIconIndex(3), 3);
    EXPECT_TRUE(g.columnVisible(4));
    EXPECT_EQ(g.columnWidth(4), 200);

    // The caption override names the column key alone: another grid of the window takes it.
    auto* other = new Grid(w.form.get());
    other->setObjectName("sOther");
    Add_Col_SGR(*other, QStringLiteral("сыр"), QStringLiteral("Сырье"), 100, -1, 0, true, false, QStringLiteral(""), QStringLiteral(""));
    EXPECT_EQ(other->columnCaption(1), QStringLiteral("Продукт"));
    // The alignment override was stored under sCalc, so a grid of another name keeps the 0 it was
    // given.
    EXPECT_EQ(other->columnAlignment(1), 0);
}

TEST_F(GridLayoutTest, SortingRemembersTheColumn)
{
    Window w = open();
    Grid& g = *w.grid;

    int column = 0; // empty tag: column 1
    // Passing 0 leaves the choice to the grid's tag. The column used goes into the argument, the
    // tag and the store, so all three are checked.
    Sort_SGR(&g, column);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(g.tag(), QStringLiteral("1"));
    EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@SortCol"), QStringLiteral("")), QStringLiteral("1"));

    // Added as 3, 1, 2 in the column with three decimals, so after sorting row 1 shows 1,000 and
    // row 3 shows 3,000.
    for (const double v : {3.0, 1.0, 2.0})
        g.setCellValue(g.addRow(), 3, v);
    g.setTag(QStringLiteral("3"));
    column = 0;
    Sort_SGR(&g, column);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(g.cellText(1, 3), QStringLiteral("1,000"));
    EXPECT_EQ(g.cellText(3, 3), QStringLiteral("3,000"));
    EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@SortCol"), QStringLiteral("")), QStringLiteral("3"));

    // A tag that is no number and a column the grid lacks are passed over.
    g.setTag(QStringLiteral("abc"));
    column = 0;
    // The unreadable tag gives no column: the argument stays 0 and the tag is rewritten as 0.
    Sort_SGR(&g, column);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(g.tag(), QStringLiteral("0"));
    column = 9;
    Sort_SGR(&g, column);
    // Column 9 is stored although the grid has five columns and nothing is sorted by it. Drawing
    // must be on again afterwards.
    EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@SortCol"), QStringLiteral("")), QStringLiteral("9"));
    EXPECT_TRUE(g.redraw());

    // The next opening sorts by the stored column.
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@SortCol"), QStringLiteral("2"));
    Window again = open();
    // The tag is set by Sort_SGR, so it shows that open() sorted by the stored 2.
    EXPECT_EQ(again.grid->tag(), QStringLiteral("2"));
}

TEST_F(GridLayoutTest, SortingWithoutAGridTakesTheFocusedOne)
{
    Window w = open();
    w.form->show();
    int column = 2;
    Sort_SGR(nullptr, column); // nothing has the focus: nothing happens
    EXPECT_TRUE(w.grid->tag().isEmpty());

    w.form->activateWindow();
    w.grid->table()->setFocus();
    // Lets the pending activation and focus events arrive before the focus is looked at.
    QApplication::processEvents();
    // Some platforms never activate a test window. Without the focus the second half can't be
    // checked, so the test is skipped, not failed.
    if (QApplication::focusWidget() != w.grid->table())
        GTEST_SKIP() << "the platform gives no focus";
    Sort_SGR(nullptr, column);
    EXPECT_EQ(w.grid->tag(), QStringLiteral("2"));
}

TEST_F(GridLayoutTest, TheOlderSchemeStoresPositionsUnderTheCaption)
{
    Window w = open(QStringLiteral("frmProdNew"), QStringLiteral("Продукты"));
    w.grid->setObjectName("sgrNac");
    // Putting column 1 in place 2 moves column 2 to place 1.
    w.grid->setColumnPosition(1, 2);
    Save_Col_Order(*w.grid);
    EXPECT_EQ(getSetting(QStringLiteral("Продукты"), QStringLiteral("sgrNacCol1Order"), QStringLiteral("")), QStringLiteral("2"));
    EXPECT_EQ(getSetting(QStringLiteral("Продукты"), QStringLiteral("sgrNacCol2Order"), QStringLiteral("")), QStringLiteral("1"));
    // This scheme writes unmoved columns too, numbered by index and not by key, under the window's
    // caption in place of its form name.
    EXPECT_EQ(getSetting(QStringLiteral("Продукты"), QStringLiteral("sgrNacCol5Order"), QStringLiteral("")), QStringLiteral("5"));

    Grid single;
    single.setObjectName("sOne");
    Add_Col_SGR(single, QStringLiteral("a"), QStringLiteral("A"), 10, -1, 0, true, false, QStringLiteral(""), QStringLiteral(""));
    // Empties the store of what the calls above have written, so the count at the end covers just
    // the three calls that follow.
    QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName).clear();
    // A single column has no order to keep, so nothing is written for it.
    Save_Col_Order(single);
    Save_Col_Orders(Grid()); // no columns
    // Loading needs a grid it can change, which a plain temporary can't be bound to; dereferencing
    // the pointer gives one that lives until the statement ends.
    Load_Col_Orders(*std::make_unique<Grid>());
    EXPECT_EQ(storedKeys().size(), 0);
}
