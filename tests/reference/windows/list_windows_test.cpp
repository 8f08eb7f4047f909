/*
 * Works the two list windows, menu variants and points of sale, by key, button and double click,
 * and compares the list on screen with its store. Variants are kept as numbered settings Menu1,
 * Menu2 and so on, points as rows of dt103 with their own IDs. Answers to questions are mostly
 * queued in sink_ before the action that asks, and the records left there show which boxes
 * appeared and in what order. Clearing the sink between steps lets record 0 stand for the first
 * box of the step at hand.
 */
#include "reference/windows/f_real.h"
#include "reference/windows/frm_rename_menu.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "empty_bases_test.h"
#include "fault_fixture.h"
#include "menu/real_list.h"
#include "window_test.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

QStringList lines(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// The row must exist. visualItemRect gives viewport coordinates, so the click goes to the viewport
// and not to the list itself.
void doubleClick(QListWidget& list, int row)
{
    list.setCurrentRow(row);
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

class ListWindowsTest : public WindowTest<EmptyBasesTest> {
protected:
    // A missing key reads as "-", so five entries show both the stored names and that nothing is
    // left behind them after a delete.
    static QStringList menuKeys()
    {
        QStringList out;
        for (int i = 1; i <= 5; ++i)
            out << Get_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i), QStringLiteral("-"));
        return out;
    }
    // Puts the ID before the name, so a test sees which row was changed and not merely that some
    // row has the name.
    static QStringList points()
    {
        QStringList out;
        for (const RealPoint& p : Read_Real_List())
            out << QStringLiteral("%1 %2").arg(p.id).arg(p.name);
        return out;
    }
};

} // namespace

TEST_F(ListWindowsTest, MenuVariantsAreAddedRenamedAndDeletedThroughTheList)
{
    // Menu2 is left out on purpose: the list must skip the gap, and after the first change the
    // names are stored without it as Menu1 to Menu3.
    Save_Reg(Reg::Calc, QStringLiteral("Menu1"), QStringLiteral("Обед"));
    Save_Reg(Reg::Calc, QStringLiteral("Menu3"), QStringLiteral("Ужин"));
    auto& w = openWindow<frmRenameMenu>(QStringLiteral("Rename_Menu"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Варианты меню"));
    auto& list = control<QListWidget>(w, QStringLiteral("lMenu"));
    EXPECT_EQ(control<QPushButton>(w, QStringLiteral("cAdd")).toolTip(), QStringLiteral("Добавить новую позицию"));
    EXPECT_EQ(control<QPushButton>(w, QStringLiteral("cDel")).toolTip(), QStringLiteral("Удалить выделенное"));
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Обед"), QStringLiteral("Ужин")}));
    EXPECT_EQ(list.currentRow(), 0);

    sink_.answerInput(QStringLiteral("Завтрак"));
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Обед"), QStringLiteral("Ужин"), QStringLiteral("Завтрак")}));
    EXPECT_EQ(list.currentRow(), 2);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Меню"));
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Введите наименование:"));
    EXPECT_EQ(sink_.records()[0].initial, QStringLiteral("(наименование меню)"));
    EXPECT_EQ(menuKeys(), QStringList({QStringLiteral("Обед"), QStringLiteral("Ужин"), QStringLiteral("Завтрак"), QStringLiteral("-"), QStringLiteral("-")}));
    // The variants held in memory must follow the settings, or other users of config() would go on
    // with the old names.
    EXPECT_EQ(config().Menu_Types, QStringList({QStringLiteral("Обед"), QStringLiteral("Ужин"), QStringLiteral("Завтрак")}));

    sink_.clear();
    sink_.answerInput(QStringLiteral("Полдник"));
    // Row 1 is the variant now stored as Menu2. The question starts from its present name, and the
    // neighbours keep their numbers.
    doubleClick(list, 1);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Введите новое название:"));
    EXPECT_EQ(sink_.records()[0].initial, QStringLiteral("Ужин"));
    EXPECT_EQ(menuKeys(), QStringList({QStringLiteral("Обед"), QStringLiteral("Полдник"), QStringLiteral("Завтрак"), QStringLiteral("-"), QStringLiteral("-")}));

    sink_.clear();
    // The same row is refused first and then deleted through the button. The names after it move
    // up by one: "Полдник" goes from Menu2 to Menu1, and Menu3 disappears instead of keeping a
    // second "Завтрак".
    sink_.answer(MsgAnswer::No);
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Удалить - 'Обед' ?")});
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
    EXPECT_EQ(lines(list).size(), 3);
    sink_.answer(MsgAnswer::Yes);
    QTest::mouseClick(&control<QPushButton>(w, QStringLiteral("cDel")), Qt::LeftButton);
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Полдник"), QStringLiteral("Завтрак")}));
    EXPECT_EQ(menuKeys(), QStringList({QStringLiteral("Полдник"), QStringLiteral("Завтрак"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}));
}

TEST_F(ListWindowsTest, ListKeysWithoutASelectionAndCancelChangeNothing)
{
    auto& w = openWindow<frmRenameMenu>(QStringLiteral("Rename_Menu"));
    auto& list = control<QListWidget>(w, QStringLiteral("lMenu"));
    // With no variants stored, the window starts from three default names.
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Банкетное меню")}));

    // Without a selection these keys have no row to work on, so they must neither ask nor change
    // anything.
    list.clearSelection();
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
        QTest::keyClick(&list, key);
    doubleClick(list, 0);
    sink_.cancelInput();
    EXPECT_EQ(sink_.records().size(), 1u) << "only the rename asked";
    sink_.answerInput(QStringLiteral(""));
    QTest::mouseClick(&control<QPushButton>(w, QStringLiteral("cAdd")), Qt::LeftButton);
    EXPECT_EQ(lines(list).size(), 3);
    // menuKeys would give "-" for a missing key, so the three names here are really stored and not
    // just shown.
    EXPECT_EQ(menuKeys(), QStringList({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Банкетное меню"), QStringLiteral("-"), QStringLiteral("-")}));

}

TEST_F(ListWindowsTest, AHundredAndFirstNameIsRefused)
{
    // Fills the list exactly to its limit, so the next add is the first one refused.
    for (int i = 1; i <= 100; ++i)
        Save_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i), QStringLiteral("Меню %1").arg(i));
    auto& w = openWindow<frmRenameMenu>(QStringLiteral("Rename_Menu"));
    auto& list = control<QListWidget>(w, QStringLiteral("lMenu"));
    ASSERT_EQ(list.count(), 100);
    // No input is queued, because the refusal has to come before the question for a name.
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Можно задать не более 100 вариантов меню")});
    EXPECT_EQ(list.count(), 100);
    EXPECT_FALSE(hasSetting(QStringLiteral("Calc"), QStringLiteral("Menu101")));
}

TEST_F(ListWindowsTest, PointsOfSaleAreChangedByIdAfterAnotherCopyChangedTheTable)
{
    addPoint(1, QStringLiteral("Столовая"));
    addPoint(2, QStringLiteral("Буфет"));
    // A point with a Null name still gets its line, shown under a placeholder.
    write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (3, NULL)"));
    auto& w = openWindow<fReal>(QStringLiteral("real"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Точки реализации"));
    auto& list = control<QListWidget>(w, QStringLiteral("lReal"));
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Столовая"), QStringLiteral("Буфет"), QStringLiteral("(без имени)")}));

    // The placeholder is offered as the starting text, and entering it unchanged is accepted for
    // the row with ID 3.
    sink_.answerInput(QStringLiteral("(без имени)"));
    doubleClick(list, 2);
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Точки реализации"));
    EXPECT_EQ(sink_.records()[0].initial, QStringLiteral("(без имени)"));
    EXPECT_EQ(points().last(), QStringLiteral("3 (без имени)"));

    // Another copy deletes "Столовая" and adds a point.
    write(config().Calc_Base_File, QStringLiteral("DELETE FROM dt103 WHERE ID = 1"));
    // The insert gives no ID, so the table assigns 4. When that point is deleted below, the next
    // one gets 5: a freed number is not used again.
    write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt103 (l1) VALUES ('Бар')"));
    sink_.clear();
    sink_.answerInput(QStringLiteral("Ресторан"));
    // Row 0 of the list still stands for ID 1, which is gone from the table. Renaming by position
    // would hit "Буфет" instead. Going by ID finds nothing, so the window tells it, reads the list
    // again and writes the new name nowhere.
    doubleClick(list, 0);
    EXPECT_EQ(sink_.texts().last(), QStringLiteral("Точка реализации не найдена в базе, список перечитан"));
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Буфет"), QStringLiteral("(без имени)"), QStringLiteral("Бар")}));

    sink_.clear();
    sink_.answer(MsgAnswer::Yes);
    // Row 2 is "Бар", known to the window only since the list was read again.
    list.setCurrentRow(2);
    QTest::keyClick(&list, Qt::Key_Backspace);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Удалить - 'Бар' ?")});
    EXPECT_EQ(points(), QStringList({QStringLiteral("2 Буфет"), QStringLiteral("3 (без имени)")}));
    EXPECT_EQ(lines(list), QStringList({QStringLiteral("Буфет"), QStringLiteral("(без имени)")}));

    sink_.clear();
    // The name holds double quotes and an apostrophe, which would break a statement that pasted it
    // between quotes. It must come back from the base unchanged.
    sink_.answerInput(QStringLiteral(R"(Кафе "У Мэри's")"));
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Меню"));
    EXPECT_EQ(sink_.records()[0].initial, QStringLiteral("точка реализации"));
    EXPECT_EQ(lines(list).last(), QStringLiteral(R"(Кафе "У Мэри's")"));
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(points().last(), QStringLiteral(R"(5 Кафе "У Мэри's")"));
}

TEST_F(ListWindowsTest, TheLastPointDeletedThenOneAdded)
{
    addPoint(1, QStringLiteral("Столовая"));
    auto& w = openWindow<fReal>(QStringLiteral("real"));
    auto& list = control<QListWidget>(w, QStringLiteral("lReal"));
    sink_.answer(MsgAnswer::Yes);
    // No row is chosen by the test, so the delete works on the row that is current when the window
    // opens.
    QTest::mouseClick(&control<QPushButton>(w, QStringLiteral("cDel")), Qt::LeftButton);
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(points().isEmpty());

    QTest::mouseClick(&control<QPushButton>(w, QStringLiteral("cDel")), Qt::LeftButton);
    EXPECT_EQ(sink_.records().size(), 1u) << "nothing to delete: no question";
    sink_.answerInput(QStringLiteral("Бар"));
    QTest::mouseClick(&control<QPushButton>(w, QStringLiteral("cAdd")), Qt::LeftButton);
    EXPECT_EQ(lines(list), QStringList{QStringLiteral("Бар")});
    EXPECT_EQ(list.currentRow(), 0);
    // The new point has the ID 2 although the table was empty: the number of the deleted point is
    // not given out again.
    EXPECT_EQ(points(), QStringList{QStringLiteral("2 Бар")});
}

TEST_F(ListWindowsTest, TheListFollowsTheWindowsSize)
{
    auto& w = openWindow<fReal>(QStringLiteral("real"));
    // The window lies inside an MDI subwindow, and it is that outer frame which gets resized.
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->resize(600, 400);
    auto& list = control<QListWidget>(w, QStringLiteral("lReal"));
    // The list is sized from the outer frame less fixed margins: 600 - 20 = 580 wide and 400 - 32
    // - 33 = 335 high.
    EXPECT_EQ(list.size(), QSize(600 - 20, 400 - 32 - 33));
    // Here the sum gives 15 - 20 = -5 by 40 - 65 = -25, so the list keeps its 580 by 335.
    sub->resize(15, 40);
    EXPECT_EQ(list.size(), QSize(600 - 20, 400 - 32 - 33)) << "a size below 0 is skipped";
}

TEST_F(ListWindowsTest, ARefusedWriteShowsTheBoxAndLeavesTheList)
{
    addPoint(1, QStringLiteral("Столовая"));
    auto& w = openWindow<fReal>(QStringLiteral("real"));
    auto& list = control<QListWidget>(w, QStringLiteral("lReal"));
    {
        // Refuses writes to the base until the end of the block, while the window can still ask
        // its questions.
        HeldLock lock(basePath(config().Calc_Base_File), LockLevel::Reserved);
        ASSERT_TRUE(lock.held()) << lock.error().toStdString();
        sink_.answerInput(QStringLiteral("Бар"));
        QTest::keyClick(&list, Qt::Key_Insert);
        sink_.answerInput(QStringLiteral("Ресторан"));
        doubleClick(list, 0);
    }
    ASSERT_EQ(sink_.records().size(), 4u) << "each question, then its box";
    // Records 0 and 2 are the questions for a name, so the error boxes stand at 1 and 3.
    EXPECT_TRUE(sink_.records()[1].text.startsWith(QStringLiteral("Ошибка выполнения 3009"))) << sink_.records()[1].text.toStdString();
    EXPECT_TRUE(sink_.records()[3].text.startsWith(QStringLiteral("Ошибка выполнения 3009")));
    // Neither the added nor the changed name may stay on screen after its write was refused, so
    // the list still equals the table.
    EXPECT_EQ(lines(list), QStringList{QStringLiteral("Столовая")});
    EXPECT_EQ(points(), QStringList{QStringLiteral("1 Столовая")});
}
