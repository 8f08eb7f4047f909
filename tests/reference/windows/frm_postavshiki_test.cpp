/*
 * Drives the suppliers window with mouse clicks, keys and popup choices, then compares what its
 * grid shows with what the dt101 table holds. Tests put their starting rows in by SQL before
 * opening the window, and queue a popup choice or a message answer before the click that needs it.
 * The grid and the base are both turned into "name|comment|id" strings, so the same expected list
 * can be held against either. Later tests disturb the window with a foreign query or a lock on the
 * base file, to check that what it shows still agrees with the base.
 */
#include "reference/windows/frm_postavshiki.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "empty_bases_test.h"
#include "fault_fixture.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"
#include "reference/suppliers.h"
#include "window_test.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <QTest>

namespace {

class FrmPostavshikiTest : public WindowTest<EmptyBasesTest> {
protected:
    // Writes the row straight into the base with an ID chosen by the test. A default QVariant
    // stores Null, which the tests need as a case apart from empty text.
    void addSupplier(qint64 id, const QVariant& name, const QVariant& comment)
    {
        write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt101 (ID, l1, l2) VALUES (?, ?, ?)"),
              {id, name, comment});
    }
    frmPostavshiki& open() { return openWindow<frmPostavshiki>(QStringLiteral("Поставщики")); }

    // Grid rows and columns count from 1, hence the inclusive end of the loop. Column 3 is the
    // hidden ID, and an empty cell leaves nothing between its bars: "|без названия|2".
    static QStringList rows(const Grid& g)
    {
        QStringList out;
        for (int r = 1; r <= g.rowCount(); ++r)
            out << g.cellText(r, 1) + QStringLiteral("|") + g.cellText(r, 2) + QStringLiteral("|") + g.cellText(r, 3);
        return out;
    }
    // Reads the suppliers again at each call, so it shows the base and not what the window
    // remembers. Null and empty text look the same in this form.
    static QStringList stored()
    {
        QStringList out;
        for (const Supplier& s : readSuppliers())
            out << QStringLiteral("%1|%2|%3").arg(s.name, s.comment).arg(s.id);
        return out;
    }
    // Takes the grid's numbers from 1 and turns them into the Qt model's from 0: row 2, column 1
    // is index (1, 0). The point is in the viewport's coordinates, so clicks must be sent to the
    // viewport.
    static QPoint cellCentre(const Grid& g, int row, int column)
    {
        return g.table()->visualRect(g.table()->model()->index(row - 1, column - 1)).center();
    }
    // Queue the choice with popups_.choose before calling this, since the click itself opens the
    // popup. The default point serves where the row under the mouse does not matter.
    static void rightClick(Grid& g, QPoint at = QPoint(20, 40))
    {
        QTest::mouseClick(g.table()->viewport(), Qt::RightButton, {}, at);
    }
};

} // namespace

TEST_F(FrmPostavshikiTest, RowsColumnsAndTheirSettings)
{
    // The rows cover a full record, a Null name and a Null comment, and the IDs skip 3, so an ID
    // taken from the row number would show.
    addSupplier(1, QStringLiteral("Молочный завод"), QStringLiteral("ежедневно"));
    addSupplier(2, QVariant(), QStringLiteral("без названия"));
    addSupplier(4, QStringLiteral("Хлебозавод"), QVariant());
    {
        frmPostavshiki& w = open();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Поставщики"));
        Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));
        EXPECT_EQ(rows(g), QStringList({QStringLiteral("Молочный завод|ежедневно|1"), QStringLiteral("|без названия|2"),
                                        QStringLiteral("Хлебозавод||4")}));
        EXPECT_EQ(g.columnKey(1), QStringLiteral("colName"));
        EXPECT_EQ(g.columnCaption(2), QStringLiteral("Комментарий"));
        // No settings are stored yet, so these are the default widths.
        EXPECT_EQ(g.columnWidth(1), 200);
        EXPECT_EQ(g.columnWidth(2), 200);
        EXPECT_EQ(g.columnWidth(3), 50);
        EXPECT_FALSE(g.columnVisible(3));
        EXPECT_EQ(g.columnAlignment(3), 2);
        EXPECT_EQ(g.tag(), QStringLiteral("1"));
        EXPECT_EQ(g.columnPosition(1), 1) << "both orders 1: the order of adding";
        EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("txtEdit")).isVisible());
    }
    // The window has to be built anew to pick up the settings saved below.
    closeMainWindow();

    const QString section = QStringLiteral("Поставщики");
    saveSettingByName(section, QStringLiteral("col1"), QStringLiteral("150"));
    // A width that is no number is ignored: column 2 keeps its 200 below, while column 1 takes the
    // 150.
    saveSettingByName(section, QStringLiteral("col2"), QStringLiteral("узко"));
    saveSettingByName(section, QStringLiteral("sgrSortCol"), QStringLiteral("2"));
    saveSettingByName(section, QStringLiteral("Col1Order"), QStringLiteral("2"));
    saveSettingByName(section, QStringLiteral("Col2Order"), QStringLiteral("1"));
    Grid& g = control<Grid>(open(), QStringLiteral("sgrPostav"));
    EXPECT_EQ(g.columnWidth(1), 150);
    EXPECT_EQ(g.columnWidth(2), 200);
    EXPECT_EQ(g.tag(), QStringLiteral("2"));
    // Orders 2 and 1 swap what is seen, but the column numbers stay: column 1 is still the name,
    // now shown in second place.
    EXPECT_EQ(g.columnPosition(1), 2);
    EXPECT_EQ(g.columnPosition(2), 1);
}

TEST_F(FrmPostavshikiTest, ThePopupOpensOnTheRightButtonOrTheMenuKeyWithDeleteForASelectedRow)
{
    frmPostavshiki& w = open();
    Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));
    EXPECT_EQ(g.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(g.font().pointSizeF(), 8.25);
    control<PopupMenu>(w, QStringLiteral("cPPostav"));
    // The grid is empty here, so the popup lists both items but enables just the first, the one
    // that adds.
    rightClick(g);
    ASSERT_EQ(popups_.shown().size(), 1u);
    EXPECT_EQ(popups_.last().ownerName, QStringLiteral("sgrPostav"));
    EXPECT_EQ(popups_.last().items.captions(), QStringList({QStringLiteral("&Добавить"), QStringLiteral("&Удалить")}));
    EXPECT_EQ(popups_.last().items.enabledNumbers(), std::vector<int>{1});

    g.table()->setFocus();
    QTest::keyClick(g.table(), Qt::Key_Menu);
    QTest::mouseClick(g.table()->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    QTest::mouseClick(g.table()->viewport(), Qt::MiddleButton, {}, QPoint(20, 40));
    EXPECT_EQ(popups_.shown().size(), 1u) << "no selected row, or not the right button";

    // This adds the row the rest of the test needs, and its popup is the second one shown. The
    // menu key below then opens the third.
    popups_.choose(1);
    rightClick(g);
    ASSERT_EQ(g.rowCount(), 1);
    g.selectCell(1, 1);
    QTest::keyClick(g.table(), Qt::Key_Menu);
    ASSERT_EQ(popups_.shown().size(), 3u);
    EXPECT_EQ(popups_.last().items.enabledNumbers(), (std::vector<int>{1, 2}));
    // The menu key has no mouse point, so the popup's point is the grid's own position. After a
    // right click it is the clicked point, carried over from the viewport to the grid.
    EXPECT_EQ(popups_.last().ownerPoint, g.pos()) << "at the grid's place";
    rightClick(g, cellCentre(g, 1, 2));
    EXPECT_EQ(popups_.last().ownerPoint, g.table()->viewport()->mapTo(&g, cellCentre(g, 1, 2)));
}

TEST_F(FrmPostavshikiTest, AddingGivesEmptySelectedRowsWithTheirNewIds)
{
    addSupplier(1, QStringLiteral("Молочный завод"), QVariant());
    frmPostavshiki& w = open();
    Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));
    // The query between the two adds replaces the last result on connection 1, so the second add
    // fails here if it leans on what the first one left there.
    for (int i = 0; i < 2; ++i) {
        popups_.choose(1);
        rightClick(g);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt105"))); // another window's query on connection 1
    }
    EXPECT_EQ(rows(g), QStringList({QStringLiteral("Молочный завод||1"), QStringLiteral("||2"), QStringLiteral("||3")}));
    EXPECT_EQ(g.selectedRow(), 3);
    EXPECT_EQ(stored(), QStringList({QStringLiteral("Молочный завод||1"), QStringLiteral("||2"), QStringLiteral("||3")}));
}

TEST_F(FrmPostavshikiTest, NamesAndCommentsAreEnteredInPlace)
{
    addSupplier(1, QStringLiteral("Молочный завод"), QStringLiteral("ежедневно"));
    addSupplier(2, QStringLiteral("Хлебозавод"), QVariant());
    frmPostavshiki& w = open();
    Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));
    QLineEdit& edit = control<QLineEdit>(w, QStringLiteral("txtEdit"));

    QTest::mouseDClick(g.table()->viewport(), Qt::LeftButton, {}, cellCentre(g, 2, 1));
    EXPECT_TRUE(g.inEdit());
    ASSERT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.text(), QStringLiteral("Хлебозавод"));
    // cellRect counts from the grid's corner, so it is moved by the grid's position before it is
    // held against the editor's geometry.
    EXPECT_TRUE(edit.geometry().contains(g.cellRect(2, 1).translated(g.pos()).center()));
    edit.setText(QStringLiteral("Хлебозавод №2"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(g.cellText(2, 1), QStringLiteral("Хлебозавод №2"));

    QTest::mouseDClick(g.table()->viewport(), Qt::LeftButton, {}, cellCentre(g, 1, 2));
    ASSERT_TRUE(edit.isVisible());
    // Return on an emptied editor is a real change: the cell becomes empty and, as the query
    // further down shows, the base gets Null and not an empty string.
    edit.clear();
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(g.cellText(1, 2), QStringLiteral(""));

    // Escape must drop the typed text, so it reaches neither the cell nor the base.
    QTest::mouseDClick(g.table()->viewport(), Qt::LeftButton, {}, cellCentre(g, 1, 2));
    edit.setText(QStringLiteral("забыть"));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(g.cellText(1, 2), QStringLiteral(""));

    g.table()->setFocus();
    QTest::keyClick(g.table(), Qt::Key_A);
    EXPECT_FALSE(edit.isVisible()) << "a typed key starts no edit";
    EXPECT_EQ(stored(), QStringList({QStringLiteral("Молочный завод||1"), QStringLiteral("Хлебозавод №2||2")}));
    // stored() cannot tell Null from empty text, so the field is read directly. The base is
    // selected first because Exec_SQL is given no base of its own.
    Select_Base(Calc_Base);
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT l2 FROM dt101 WHERE ID = 1")));
    EXPECT_TRUE(Get_Field(QStringLiteral("l2")).isNull());

    // F2 in the grid is the main window's key of the products window.
    g.table()->setFocus();
    QTest::keyClick(g.table(), Qt::Key_F2);
    EXPECT_FALSE(edit.isVisible());
    // The suppliers window and the one that F2 opened.
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 2);
}

// The hidden ID of a row is the stored one however large: an ID of more than
// fifteen digits (as another program may give) is not read back from its shown text.
TEST_F(FrmPostavshikiTest, ARowWithAnIdPast15DigitsIsEditedByItsOwnId)
{
    // This is 2^53 + 1, the first whole number a double cannot hold: it would become
    // 9007199254740992, and an update by that ID would miss the row.
    addSupplier(9007199254740993LL, QStringLiteral("Хлебозавод"), QVariant());
    frmPostavshiki& w = open();
    Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));
    QLineEdit& edit = control<QLineEdit>(w, QStringLiteral("txtEdit"));
    QTest::mouseDClick(g.table()->viewport(), Qt::LeftButton, {}, cellCentre(g, 1, 1));
    ASSERT_TRUE(edit.isVisible());
    edit.setText(QStringLiteral("Хлебозавод №2"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(stored(), QStringList({QStringLiteral("Хлебозавод №2||9007199254740993")}));
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(FrmPostavshikiTest, DeletingAsksWithTheNameAndRemovesByTheHiddenId)
{
    addSupplier(1, QStringLiteral("Молочный завод"), QVariant());
    addSupplier(2, QVariant(), QVariant());
    frmPostavshiki& w = open();
    Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));

    // A supplier without a name is asked about with empty quotes, and the answer No must leave
    // both rows in place.
    g.selectCell(2, 1);
    sink_.answer(MsgAnswer::No);
    popups_.choose(2);
    rightClick(g, cellCentre(g, 2, 1));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Удалить поставщика ''?"));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Поставщики"));
    EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(g.rowCount(), 2);

    // Changes the last result on connection 1 just before the delete, which must still find its
    // supplier by the ID in the row.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt105"))); // another window's query on connection 1
    g.selectCell(1, 1);
    sink_.answer(MsgAnswer::Yes);
    popups_.choose(2);
    rightClick(g, cellCentre(g, 1, 1));
    EXPECT_EQ(sink_.texts().last(), QStringLiteral("Удалить поставщика 'Молочный завод'?"));
    EXPECT_EQ(rows(g), QStringList({QStringLiteral("||2")}));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("||2")}));

    // ID 1 is gone and 2 remains, so the new supplier stands in grid row 2 with the ID 3.
    popups_.choose(1);
    rightClick(g);
    EXPECT_EQ(g.cellText(2, 3), QStringLiteral("3")) << "a deleted supplier's ID is not given again";
}

TEST_F(FrmPostavshikiTest, ARefusedWriteShowsTheBoxAndLeavesTheGrid)
{
    addSupplier(1, QStringLiteral("Хлебозавод"), QVariant());
    frmPostavshiki& w = open();
    Grid& g = control<Grid>(w, QStringLiteral("sgrPostav"));
    {
        // While this lock lives, the window's writes to the base are refused. It ends with the
        // block, before the stored rows are read back for comparison.
        HeldLock lock(basePath(config().Calc_Base_File), LockLevel::Reserved);
        ASSERT_TRUE(lock.held()) << lock.error().toStdString();
        popups_.choose(1);
        rightClick(g);
        g.selectCell(1, 1);
        // Answers the delete's question, so that the command goes on to the write that is refused.
        sink_.answer(MsgAnswer::Yes);
        popups_.choose(2);
        rightClick(g, cellCentre(g, 1, 1));
    }
    ASSERT_EQ(sink_.records().size(), 3u) << "the add's box, the question, the delete's box";
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Ошибка выполнения 3009")));
    EXPECT_TRUE(sink_.records()[2].text.startsWith(QStringLiteral("Ошибка выполнения 3009")));
    EXPECT_EQ(rows(g), QStringList{QStringLiteral("Хлебозавод||1")});
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Хлебозавод||1")});
}
