/*
 * Runs the Excel exports from the menu tree's popup and checks the box texts and the workbooks
 * handed to the opener. SetUp puts two dishes into variant 1 and one into variant 2 through the
 * window itself; choose() then picks a popup item on a node, and opened() reads one cell back from
 * each file the opener recorded. Within a test the file numbers run on from one export to the
 * next, so the order of the steps is part of what is expected.
 */
#include "frm_menu_fixture.h"

#include "menu/working_menu.h"
#include "reports/excel_session.h"
#include "templates/templates.h"
#include "workbook/workbook.h"

#include <QFileInfo>

namespace {

// Three dishes of the sample bases in two variants, the templates in place.
class FrmMenuExportsTest : public FrmMenuTest {
protected:
    void SetUp() override
    {
        FrmMenuTest::SetUp();
        Install_Templates(config().Base_Folder + u'/' + config().Templates_Folder);
        add(QStringLiteral("blu00010001"), QStringLiteral("mmn0001"));
        add(QStringLiteral("blu00010002"), QStringLiteral("mmn0001"));
        add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002"));
        ASSERT_EQ(w().menu().entryCount(), 3) << sink_.texts().join(u'|').toStdString();
        sink_.clear();
    }

    // The item chosen in the popup of a right click on the node.
    void choose(int item, const QString& key)
    {
        // The choice is set before the click, since the popup is shown and answered while the
        // click is handled.
        popups_.choose(item);
        click(tree(), key, Qt::RightButton);
    }

    // The names of the opened files and the text of a cell of each.
    QStringList opened(CellRef cell) const
    {
        QStringList out;
        for (const QString& path : opener_.opened_)
            out << QFileInfo(path).fileName() + u'|' + Workbook::open(path).cell(cell).text;
        return out;
    }

    // k counts entries through the whole menu, not within the variant: the only dish of variant 2
    // is dish(2, 3).
    QString dish(int variant, int k) { return w().menu().header(variant, k)->FullName; }
};

} // namespace

TEST_F(FrmMenuExportsTest, TheExportItemsAreEnabledAndRunTheirExports)
{
    choose(3, QStringLiteral("blu00010001"));
    for (int item : {3, 8, 11, 16})
        EXPECT_TRUE(popups_.last().items.item(item).enabled) << item;
    // one workbook per variant with dishes; dish rows from row 11
    EXPECT_EQ(opened({11, 2}), (QStringList{QStringLiteral("menucalc1.xlsx|") + dish(1, 1), QStringLiteral("menucalc2.xlsx|") + dish(2, 3)}));

    opener_.opened_.clear();
    // Node blu00020003 is entry 3 in variant 2, so only that variant is exported, and its file
    // number 3 follows the two workbooks above.
    choose(16, QStringLiteral("blu00020003"));
    EXPECT_EQ(opened({11, 2}), QStringList{QStringLiteral("menucalc3.xlsx|") + dish(2, 3)});

    opener_.opened_.clear();
    choose(8, QStringLiteral("blu00010002"));
    EXPECT_EQ(opened({4, 6}), QStringList{QStringLiteral("calc1.xlsx|") + dish(1, 2)});

    opener_.opened_.clear();
    choose(8, QStringLiteral("mmn0001"));
    EXPECT_EQ(opened({4, 6}), (QStringList{QStringLiteral("calc2.xlsx|") + dish(1, 1), QStringLiteral("calc3.xlsx|") + dish(1, 2)}));

    opener_.opened_.clear();
    choose(11, QStringLiteral("smn00010001"));
    EXPECT_EQ(opened({4, 6}), (QStringList{QStringLiteral("calc4.xlsx|") + dish(1, 1), QStringLiteral("calc5.xlsx|") + dish(1, 2),
                                           QStringLiteral("calc6.xlsx|") + dish(2, 3)}));
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();

    opener_.opened_.clear();
    // Item 8 works on a dish or on a whole variant; on a group it shows a box and opens no file.
    choose(8, QStringLiteral("smn00010001"));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Просмотр группы недоступен")});
    EXPECT_TRUE(opener_.opened_.isEmpty());
}

TEST_F(FrmMenuExportsTest, AMissingTemplateIsToldByItsBox)
{
    QFile::remove(config().Base_Folder + u'/' + config().Templates_Folder + QStringLiteral("/menucalc.xltx"));
    choose(3, QStringLiteral("mmn0001"));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Нет шаблона меню\nfrmMenu\nPreview_Menu\nКод: 0")});
    EXPECT_TRUE(opener_.opened_.isEmpty());
}
