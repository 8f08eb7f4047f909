/*
 * Checks filling a combo box from the table of points and turning a list position back into a
 * record ID. Load_Real_List fills the box, after which Get_ID_Real answers for it, counting
 * positions from 1 where the box counts rows from 0. Messages raised on the way are collected in
 * sink_, so both the result and the report are checked.
 */
#include "menu/windows/real_list_box.h"

#include "config/configuration.h"
#include "empty_bases_test.h"

#include <QComboBox>

namespace {

class RealListTest : public EmptyBasesTest {};

} // namespace

TEST_F(RealListTest, ListsThePointsInRecordOrderWithTheirIds)
{
    addPoint(3, QStringLiteral("Столовая №1"));
    addPoint(7, QStringLiteral("Буфет"));
    addPoint(12, QString());
    QComboBox list;
    // Loading must replace this row; if it stayed, the count below would be 4.
    list.addItem(QStringLiteral("старое"));
    Load_Real_List(list);

    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), QStringLiteral("Столовая №1"));
    EXPECT_EQ(list.itemText(1), QStringLiteral("Буфет"));
    EXPECT_EQ(list.itemText(2), QStringLiteral("(без имени)"));
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(Get_ID_Real(list, 1), 3);
    EXPECT_EQ(Get_ID_Real(list, 2), 7);
    EXPECT_EQ(Get_ID_Real(list, 3), 12);
    EXPECT_TRUE(sink_.records().empty());

    // The IDs are those of the loading, whatever the table holds now.
    write(config().Calc_Base_File, QStringLiteral("DELETE FROM dt103 WHERE ID = 3"));
    // With ID 3 deleted, a fresh read of the table would have 12 at position 2.
    EXPECT_EQ(Get_ID_Real(list, 2), 7);
}

TEST_F(RealListTest, APositionOutsideTheListGivesMinusOne)
{
    addPoint(1, QStringLiteral("Буфет"));
    QComboBox list;
    Load_Real_List(list);
    for (qint32 position : {0, 2, -1}) {
        // Without this the second pass would find two records instead of one.
        sink_.clear();
        EXPECT_EQ(Get_ID_Real(list, position), -1);
        ASSERT_EQ(sink_.records().size(), 1u);
        EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Ошибка, точка реализации отсутствует в списке"));
        EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
        EXPECT_EQ(sink_.records()[0].icon, MsgIcon::None);
    }
}

TEST_F(RealListTest, AnEmptyTableIsReportedAndLeavesTheListEmpty)
{
    QComboBox list;
    list.addItem(QStringLiteral("старое"));
    Load_Real_List(list);
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text,
              QStringLiteral("Нет точек реализации\nПеред работой необходимо их добавить"));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Точки реализации"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Critical);
}
