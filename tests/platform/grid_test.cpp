/*
 * Checks the grid control itself: column numbering and display order, number formatting, sorting,
 * selection, focus, the signals it sends and the name of the window that holds it. Grid rows and
 * columns count from 1, while the inner table and its header count from 0, so the tests subtract 1
 * when they look inside. Most tests share a shown grid of three columns; those about the holding
 * window, focus and shortcuts build a form of their own. Signals are watched with spies, and an
 * index out of range is expected to throw AppError.
 */
#include "common/errors.h"
#include "platform/grid.h"
#include "platform/key_codes.h"

#include <QAction>
#include <QHeaderView>
#include <QMainWindow>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fields not set here keep the defaults of GridColumnSpec; tests that need others change the
// returned spec before they add it.
GridColumnSpec column(const QString& key, const QString& caption, const QString& format = {},
                    int width = 80)
{
    GridColumnSpec s;
    s.key = key;
    s.caption = caption;
    s.format = format;
    s.width = width;
    return s;
}

struct GridFixture : ::testing::Test {
    void SetUp() override
    {
        grid.resize(500, 300);
        grid.addColumn(column(QStringLiteral("ном"), QStringLiteral("№")));
        grid.addColumn(column(QStringLiteral("сыр"), QStringLiteral("Сырье"), {}, 150));
        grid.addColumn(column(QStringLiteral("нор"), QStringLiteral("Норма"), QStringLiteral("0.000")));
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Acting on the header directly imitates the user, whereas the grid's own setters count as
    // changes made by the program.
    QHeaderView* header() const { return grid.table()->horizontalHeader(); }

    Grid grid;
};

} // namespace

TEST_F(GridFixture, ColumnsAreKeyedAndNumberedInTheOrderOfAdding)
{
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.columnKey(2), QStringLiteral("сыр"));
    EXPECT_EQ(grid.columnIndex(QStringLiteral("нор")), 3);
    // An unknown key gives 0 and doesn't throw; 0 can't be mistaken for a column, as numbering
    // starts at 1.
    EXPECT_EQ(grid.columnIndex(QStringLiteral("нет")), 0);
    EXPECT_EQ(grid.columnCaption(2), QStringLiteral("Сырье"));
    EXPECT_EQ(grid.columnWidth(2), 150);

    GridColumnSpec before = column(QStringLiteral("цен"), QStringLiteral("Цена"));
    // The new column takes the index of the one it is put before: цен becomes 3 and нор moves from
    // 3 to 4.
    before.insertBefore = QStringLiteral("нор");
    EXPECT_EQ(grid.addColumn(before), 3);
    EXPECT_EQ(grid.columnKey(3), QStringLiteral("цен"));
    EXPECT_EQ(grid.columnKey(4), QStringLiteral("нор"));

    // Changes the display place alone. Column 1 goes last, so сыр, still index 2, is now shown
    // first.
    grid.setColumnPosition(1, 4);
    EXPECT_EQ(grid.columnPosition(1), 4);
    EXPECT_EQ(grid.columnPosition(QStringLiteral("сыр")), 1);
    EXPECT_EQ(grid.columnKey(1), QStringLiteral("ном")); // the index does not follow the display

    // With four columns, 5 is the first value out of range, both as an index and as a place.
    EXPECT_THROW(grid.columnKey(5), AppError);
    EXPECT_THROW(grid.setColumnPosition(1, 5), AppError);
}

TEST_F(GridFixture, HiddenAndFixedWidthColumns)
{
    GridColumnSpec hidden = column(QStringLiteral("скр"), QStringLiteral("Скрытая"), {}, 200);
    hidden.visible = false;
    hidden.fixedWidth = true;
    const int i = grid.addColumn(hidden);
    EXPECT_FALSE(grid.columnVisible(i));
    EXPECT_TRUE(grid.table()->isColumnHidden(i - 1));
    // Qt reports a hidden column as 0 wide, so the grid has to remember the 200 itself and give it
    // to the table when the column is shown.
    EXPECT_EQ(grid.columnWidth(i), 200);
    EXPECT_TRUE(grid.columnFixedWidth(i));
    EXPECT_EQ(header()->sectionResizeMode(i - 1), QHeaderView::Fixed);
    EXPECT_EQ(header()->sectionResizeMode(1), QHeaderView::Interactive);

    grid.setColumnVisible(i, true);
    EXPECT_EQ(grid.table()->columnWidth(i - 1), 200);
}

// A narrow column's caption shows its start ("Количество" in 50 pixels, not "ичество").
TEST_F(GridFixture, CaptionsStartAtTheLeftWhateverTheCellsAlignTo)
{
    // Codes 0, 1 and 2 stand for left, centre and right. The key is the same on each pass, so the
    // new column is addressed by the index that addColumn returns.
    for (const int code : {0, 1, 2}) {
        SCOPED_TRACE(code);
        GridColumnSpec narrow = column(QStringLiteral("кол"), QStringLiteral("Количество"), {}, 50);
        narrow.alignment = code;
        const int i = grid.addColumn(narrow);
        const int row = grid.addRow();
        grid.setCellValue(row, i, QStringLiteral("5"));
        EXPECT_EQ(grid.table()->horizontalHeaderItem(i - 1)->textAlignment(),
                  int(Qt::AlignLeft | Qt::AlignVCenter));
        // The mask drops the vertical bits, so the comparison covers the horizontal part alone.
        EXPECT_EQ(grid.table()->item(row - 1, i - 1)->textAlignment() & Qt::AlignHorizontal_Mask,
                  int(code == 2 ? Qt::AlignRight : code == 1 ? Qt::AlignHCenter : Qt::AlignLeft));
    }
}

TEST_F(GridFixture, CellsShowNumbersThroughTheColumnFormat)
{
    const int row = grid.addRow();
    EXPECT_EQ(row, 1);
    EXPECT_EQ(grid.rowCount(), 1);
    // Column 3 has the format 0.000, so 0.0005 rounds up to 0,001. Column 1 has none, and 0.1 +
    // 0.2 must show as 0,3 without the binary remainder. Text isn't formatted, so "12.5" keeps its
    // point even in the number column.
    struct Case {
        int column;
        QVariant value;
        QStringView shown;
    } cases[] = {
        {3, 12.5, u"12,500"},         {3, 0.0005, u"0,001"},  {3, -2.0, u"-2,000"},
        {1, 3, u"3"},                 {1, 0.1 + 0.2, u"0,3"}, {2, QStringLiteral("Мука"), u"Мука"},
        {3, QStringLiteral("12.5"), u"12.5"}, {2, QVariant(), u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toString().toStdString());
        grid.setCellValue(row, c.column, c.value);
        EXPECT_EQ(grid.cellText(row, c.column), c.shown.toString());
        // The value comes back as it was stored, not as the rounded text shown.
        EXPECT_EQ(grid.cellValue(row, c.column), c.value);
    }

    grid.setCellValue(row, 3, 1.25);
    // A new format redraws cells already filled. 1.25 is an exact tie in binary, so 1,3 shows that
    // halves go up; rounding to the even digit would give 1,2.
    grid.setColumnFormat(3, QStringLiteral("0.0"));
    EXPECT_EQ(grid.cellText(row, 3), QStringLiteral("1,3"));

    EXPECT_FALSE(grid.cellBold(row, 2));
    grid.setCellBold(row, 2, true);
    EXPECT_TRUE(grid.cellBold(row, 2));
    EXPECT_TRUE(grid.table()->item(0, 1)->font().bold());

    // One row and three columns exist, so row 2 and column 4 are each just out of range.
    EXPECT_THROW(grid.setCellValue(2, 1, 1), AppError);
    EXPECT_THROW(grid.cellText(1, 4), AppError);
}

TEST_F(GridFixture, ClearingRowsKeepsTheColumns)
{
    grid.addRow();
    grid.addRow();
    grid.clear();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.columnCount(), 3);
    // Passing true drops the columns as well, in the grid and in the inner table.
    grid.clear(true);
    EXPECT_EQ(grid.columnCount(), 0);
    EXPECT_EQ(grid.table()->columnCount(), 0);
}

TEST_F(GridFixture, SortsRowsByTheSortKey)
{
    // The 9 is text but sorts as a number, between 2.5 and 10, ahead of the real texts. Compared
    // as text it would come after 10.
    const QVariant values[] = {10.0, QStringLiteral("9"), QStringLiteral("яблоко"), 2.5, QStringLiteral("Абрикос")};
    for (const QVariant& v : values) {
        const int r = grid.addRow();
        grid.setCellValue(r, 3, v);
        // Column 1 keeps the row's first number, so 4, 2, 1, 5, 3 after sorting proves that the
        // other cells moved along.
        grid.setCellValue(r, 1, r);
    }
    // Hides the helper of the same name inside this test and returns a column's texts from top to
    // bottom.
    const auto column = [&](int c) {
        QStringList texts;
        for (int r = 1; r <= grid.rowCount(); ++r)
            texts << grid.cellText(r, c);
        return texts;
    };

    grid.sortRows(3, GridSort::Ascending, GridSort::Automatic);
    EXPECT_EQ(column(3), QStringList({QStringLiteral("2,500"), QStringLiteral("9"), QStringLiteral("10,000"), QStringLiteral("Абрикос"), QStringLiteral("яблоко")}));
    EXPECT_EQ(column(1), QStringList({QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("3")})); // rows move whole

    grid.sortRows(3, GridSort::Descending, GridSort::Automatic);
    EXPECT_EQ(column(3), QStringList({QStringLiteral("яблоко"), QStringLiteral("Абрикос"), QStringLiteral("10,000"), QStringLiteral("9"), QStringLiteral("2,500")}));

    EXPECT_THROW(grid.sortRows(4, GridSort::Ascending, GridSort::Automatic), AppError);
}

TEST_F(GridFixture, WidthAndOrderAreReportedForTheUserOnly)
{
    QSignalSpy widths(&grid, &Grid::columnWidthChanged);
    QSignalSpy orders(&grid, &Grid::columnOrderChanged);

    grid.setColumnWidth(2, 170);
    grid.setColumnPosition(3, 1);
    grid.setColumnVisible(1, false);
    // Width, place, visibility and a new column are all changed by the program here and must send
    // nothing; otherwise building a window would save its layout as the user's.
    grid.addColumn(column(QStringLiteral("сум"), QStringLiteral("Сумма")));
    EXPECT_EQ(widths.count(), 0);
    EXPECT_EQ(orders.count(), 0);

    header()->resizeSection(1, 210); // as the header does it for the user
    ASSERT_EQ(widths.count(), 1);
    // Section 1 is reported as grid column 2, together with the new width.
    EXPECT_EQ(widths.at(0).at(0).toInt(), 2);
    EXPECT_EQ(widths.at(0).at(1).toInt(), 210);
    EXPECT_EQ(grid.columnWidth(2), 210);

    header()->moveSection(0, 2);
    // One move sends one signal, although it shifts other columns too.
    EXPECT_EQ(orders.count(), 1);
}

TEST_F(GridFixture, KeyDownAndSelection)
{
    grid.addRow();
    grid.addRow();
    QSignalSpy selection(&grid, &Grid::selectionChanged);
    grid.setSelectedRow(1);
    EXPECT_EQ(grid.selectedRow(), 1);
    // Selecting a row while no cell is selected takes column 1.
    EXPECT_EQ(grid.selectedColumn(), 1);
    grid.setSelectedColumn(3);
    EXPECT_EQ(grid.selectedColumn(), 3);
    // How many signals the two calls send is left open; the last one must carry the final cell.
    ASSERT_GE(selection.count(), 2);
    EXPECT_EQ(selection.last().at(0).toInt(), 1);
    EXPECT_EQ(selection.last().at(1).toInt(), 3);

    QList<int> codes;
    QObject::connect(&grid, &Grid::keyDown, [&](int keyCode, int) { codes << keyCode; });
    grid.table()->setFocus();
    QTest::keyClick(grid.table(), Qt::Key_Down);
    // The key is reported and still does its work in the table, moving the selection down a row.
    EXPECT_EQ(grid.selectedRow(), 2);
    QTest::keyClick(grid.table(), Qt::Key_Menu);
    EXPECT_EQ(codes, QList<int>({KeyCode::Down, KeyCode::Apps}));

    // The pair 0, 0 takes the selection away, and the selected row then reads 0.
    grid.selectCell(0, 0);
    EXPECT_EQ(grid.selectedRow(), 0);
}

TEST(GridForm, NameAndCaptionOfTheHoldingWindow)
{
    QWidget plain;
    plain.setObjectName("fCalcMini");
    plain.setWindowTitle(QStringLiteral("Предварительная калькуляция"));
    // The unnamed widget in between shows that the name is looked up beyond the direct parent.
    auto* inner = new QWidget(&plain);
    auto* grid = new Grid(inner);
    EXPECT_EQ(grid->formName(), QStringLiteral("fCalcMini"));
    EXPECT_EQ(grid->formCaption(), QStringLiteral("Предварительная калькуляция"));

    QMdiArea area;
    auto* form = new QWidget;
    form->setObjectName("frmProdNew");
    form->setWindowTitle(QStringLiteral("Продукты"));
    auto* inMdi = new Grid(form);
    // addSubWindow makes the sub-window the form's parent. The search has to stop at the form, so
    // the sub-window gets a name of its own that would show up if it went one step too far.
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setObjectName("subwindow");
    EXPECT_EQ(inMdi->formName(), QStringLiteral("frmProdNew"));
    EXPECT_EQ(inMdi->formCaption(), QStringLiteral("Продукты"));
}

TEST(GridFocus, GotFocusOnlyWhenTheFocusComesFromAnotherControl)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* grid = new Grid(&form);
    grid->move(0, 40);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    // Created after the line edit has the focus, so the count starts from a focus that is outside
    // the grid.
    QSignalSpy focus(grid, &Grid::gotFocus);

    grid->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focus.count(), 1);
    grid->setFocus(Qt::MouseFocusReason); // it has the focus already
    EXPECT_EQ(focus.count(), 1);

    // Qt sends a focus event with these reasons when a window is activated again or a popup
    // closes. The user hasn't come from another control then, so neither may be counted.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent in(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(grid->table(), &in);
    }
    EXPECT_EQ(focus.count(), 1);

    // Leaving for the line edit and coming back is a real change of control, so it counts even
    // with the general reason.
    edit->setFocus();
    grid->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(focus.count(), 2);
}

// The main window's F2 item opens its window from every child, editable grids included.
TEST(GridShortcuts, TheWindowsF2ItemKeepsItsKeyInAnEditableGrid)
{
    QMainWindow window;
    auto* grid = new Grid;
    window.setCentralWidget(grid);
    grid->addColumn(column(QStringLiteral("a"), QStringLiteral("A")));
    grid->addRow();
    grid->selectCell(1, 1);
    QAction item(&window);
    item.setShortcut(Qt::Key_F2);
    // Adding the action to the window is what makes its shortcut work there; being its child isn't
    // enough.
    window.addAction(&item);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy triggered(&item, &QAction::triggered);
    // Counts the requests for an editor and refuses them. A count above 0 would mean that the grid
    // had taken F2 for itself.
    struct Host : GridEditHost {
        int begun = 0;
        CellEditor cellEditor(int, int, int) override { ++begun; return {}; }
        bool endEdit(int, int) override { return true; }
    } host;
    grid->setEditHost(&host);
    grid->table()->setFocus();

    QTest::keyClick(grid->table(), Qt::Key_F2);
    EXPECT_EQ(triggered.count(), 1) << "not editable: the window's item";
    grid->setEditable(true);
    // An editable grid starts an edit on F2 when nothing else claims the key. Here the window's
    // item does, so it fires a second time and the host is never asked.
    QTest::keyClick(grid->table(), Qt::Key_F2);
    EXPECT_EQ(triggered.count(), 2) << "editable: still the window's item";
    EXPECT_EQ(host.begun, 0);
    EXPECT_FALSE(grid->inEdit());
}
