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

void doubleClick(QListWidget& list, int row)
{
    list.setCurrentRow(row);
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

class ListWindowsTest : public WindowTest<EmptyBasesTest> {
protected:
    static QStringList menuKeys()
    {
        QStringList out;
        for (int i = 1; i <= 5; ++i)
            out << Get_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i), QStringLiteral("-"));
        return out;
    }
    static QStringList points()
    {
        QStringList out;
        for (const Real_Point& p : Read_Real_List())
            out << QStringLiteral("%1 %2").arg(p.id).arg(p.name);
        return out;
    }
};

} // namespace

TEST_F(ListWindowsTest, MenuVariantsAreAddedRenamedAndDeletedThroughTheList)
{
    Save_Reg(Reg::Calc, "Menu1", "Обед");
    Save_Reg(Reg::Calc, "Menu3", "Ужин");
    auto& w = openWindow<frmRenameMenu>("Rename_Menu");
    EXPECT_EQ(w.windowTitle(), "Варианты меню");
    auto& list = control<QListWidget>(w, "lMenu");
    EXPECT_EQ(control<QPushButton>(w, "cAdd").toolTip(), "Добавить новую позицию");
    EXPECT_EQ(control<QPushButton>(w, "cDel").toolTip(), "Удалить выделенное");
    EXPECT_EQ(lines(list), QStringList({"Обед", "Ужин"}));
    EXPECT_EQ(list.currentRow(), 0);

    sink.answerInput("Завтрак");
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(lines(list), QStringList({"Обед", "Ужин", "Завтрак"}));
    EXPECT_EQ(list.currentRow(), 2);
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_EQ(sink.records()[0].title, "Меню");
    EXPECT_EQ(sink.records()[0].text, "Введите наименование:");
    EXPECT_EQ(sink.records()[0].initial, "(наименование меню)");
    EXPECT_EQ(menuKeys(), QStringList({"Обед", "Ужин", "Завтрак", "-", "-"}));
    EXPECT_EQ(config().Menu_Types, QStringList({"Обед", "Ужин", "Завтрак"}));

    sink.clear();
    sink.answerInput("Полдник");
    doubleClick(list, 1);
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_EQ(sink.records()[0].text, "Введите новое название:");
    EXPECT_EQ(sink.records()[0].initial, "Ужин");
    EXPECT_EQ(menuKeys(), QStringList({"Обед", "Полдник", "Завтрак", "-", "-"}));

    sink.clear();
    sink.answer(MsgAnswer::No);
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(sink.texts(), QStringList{"Удалить - 'Обед' ?"});
    EXPECT_EQ(sink.records()[0].title, "Тарвиль");
    EXPECT_EQ(lines(list).size(), 3);
    sink.answer(MsgAnswer::Yes);
    QTest::mouseClick(&control<QPushButton>(w, "cDel"), Qt::LeftButton);
    EXPECT_EQ(lines(list), QStringList({"Полдник", "Завтрак"}));
    EXPECT_EQ(menuKeys(), QStringList({"Полдник", "Завтрак", "-", "-", "-"}));
}

TEST_F(ListWindowsTest, ListKeysWithoutASelectionAndCancelChangeNothing)
{
    auto& w = openWindow<frmRenameMenu>("Rename_Menu");
    auto& list = control<QListWidget>(w, "lMenu");
    EXPECT_EQ(lines(list), QStringList({"Основное меню", "Диетическое меню", "Банкетное меню"}));

    list.clearSelection();
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
        QTest::keyClick(&list, key);
    doubleClick(list, 0);
    sink.cancelInput();
    EXPECT_EQ(sink.records().size(), 1u) << "only the rename asked";
    sink.answerInput("");
    QTest::mouseClick(&control<QPushButton>(w, "cAdd"), Qt::LeftButton);
    EXPECT_EQ(lines(list).size(), 3);
    EXPECT_EQ(menuKeys(), QStringList({"Основное меню", "Диетическое меню", "Банкетное меню", "-", "-"}));

}

TEST_F(ListWindowsTest, AHundredAndFirstNameIsRefused)
{
    for (int i = 1; i <= 100; ++i)
        Save_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i), QStringLiteral("Меню %1").arg(i));
    auto& w = openWindow<frmRenameMenu>("Rename_Menu");
    auto& list = control<QListWidget>(w, "lMenu");
    ASSERT_EQ(list.count(), 100);
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(sink.texts(), QStringList{"Можно задать не более 100 вариантов меню"});
    EXPECT_EQ(list.count(), 100);
    EXPECT_FALSE(Has_Setting("Calc", "Menu101"));
}

TEST_F(ListWindowsTest, PointsOfSaleAreChangedByIdAfterAnotherCopyChangedTheTable)
{
    addPoint(1, "Столовая");
    addPoint(2, "Буфет");
    write(config().Calc_Base_File, "INSERT INTO dt103 (ID, l1) VALUES (3, NULL)");
    auto& w = openWindow<fReal>("real");
    EXPECT_EQ(w.windowTitle(), "Точки реализации");
    auto& list = control<QListWidget>(w, "lReal");
    EXPECT_EQ(lines(list), QStringList({"Столовая", "Буфет", "(без имени)"}));

    sink.answerInput("(без имени)");
    doubleClick(list, 2);
    EXPECT_EQ(sink.records()[0].title, "Точки реализации");
    EXPECT_EQ(sink.records()[0].initial, "(без имени)");
    EXPECT_EQ(points().last(), "3 (без имени)");

    // Another copy deletes "Столовая" and adds a point.
    write(config().Calc_Base_File, "DELETE FROM dt103 WHERE ID = 1");
    write(config().Calc_Base_File, "INSERT INTO dt103 (l1) VALUES ('Бар')");
    sink.clear();
    sink.answerInput("Ресторан");
    doubleClick(list, 0);
    EXPECT_EQ(sink.texts().last(), "Точка реализации не найдена в базе, список перечитан");
    EXPECT_EQ(lines(list), QStringList({"Буфет", "(без имени)", "Бар"}));

    sink.clear();
    sink.answer(MsgAnswer::Yes);
    list.setCurrentRow(2);
    QTest::keyClick(&list, Qt::Key_Backspace);
    EXPECT_EQ(sink.texts(), QStringList{"Удалить - 'Бар' ?"});
    EXPECT_EQ(points(), QStringList({"2 Буфет", "3 (без имени)"}));
    EXPECT_EQ(lines(list), QStringList({"Буфет", "(без имени)"}));

    sink.clear();
    sink.answerInput(R"(Кафе "У Мэри's")");
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(sink.records()[0].title, "Меню");
    EXPECT_EQ(sink.records()[0].initial, "точка реализации");
    EXPECT_EQ(lines(list).last(), R"(Кафе "У Мэри's")");
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(points().last(), R"(5 Кафе "У Мэри's")");
}

TEST_F(ListWindowsTest, TheLastPointDeletedThenOneAdded)
{
    addPoint(1, "Столовая");
    auto& w = openWindow<fReal>("real");
    auto& list = control<QListWidget>(w, "lReal");
    sink.answer(MsgAnswer::Yes);
    QTest::mouseClick(&control<QPushButton>(w, "cDel"), Qt::LeftButton);
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(points().isEmpty());

    QTest::mouseClick(&control<QPushButton>(w, "cDel"), Qt::LeftButton);
    EXPECT_EQ(sink.records().size(), 1u) << "nothing to delete: no question";
    sink.answerInput("Бар");
    QTest::mouseClick(&control<QPushButton>(w, "cAdd"), Qt::LeftButton);
    EXPECT_EQ(lines(list), QStringList{"Бар"});
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(points(), QStringList{"2 Бар"});
}

TEST_F(ListWindowsTest, TheListFollowsTheWindowsSize)
{
    auto& w = openWindow<fReal>("real");
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->resize(600, 400);
    auto& list = control<QListWidget>(w, "lReal");
    EXPECT_EQ(list.size(), QSize(600 - 20, 400 - 32 - 33));
    sub->resize(15, 40);
    EXPECT_EQ(list.size(), QSize(600 - 20, 400 - 32 - 33)) << "a size below 0 is skipped";
}

TEST_F(ListWindowsTest, ARefusedWriteShowsTheBoxAndLeavesTheList)
{
    addPoint(1, "Столовая");
    auto& w = openWindow<fReal>("real");
    auto& list = control<QListWidget>(w, "lReal");
    {
        HeldLock lock(Base_Path(config().Calc_Base_File), LockLevel::Reserved);
        ASSERT_TRUE(lock.held()) << lock.error().toStdString();
        sink.answerInput("Бар");
        QTest::keyClick(&list, Qt::Key_Insert);
        sink.answerInput("Ресторан");
        doubleClick(list, 0);
    }
    ASSERT_EQ(sink.records().size(), 4u) << "each question, then its box";
    EXPECT_TRUE(sink.records()[1].text.startsWith("Ошибка выполнения 3009")) << sink.records()[1].text.toStdString();
    EXPECT_TRUE(sink.records()[3].text.startsWith("Ошибка выполнения 3009"));
    EXPECT_EQ(lines(list), QStringList{"Столовая"});
    EXPECT_EQ(points(), QStringList{"1 Столовая"});
}
