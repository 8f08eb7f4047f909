#include "frm_menu_fixture.h"

#include "config/settings_store.h"
#include "empty_bases_test.h"
#include "menu/working_menu.h"
#include "priced_entry.h"
#include "platform/main_images.h"
#include "platform/popup_menu.h"

#include <QLabel>

namespace {

// Two small bases of known names; Борщ, Рассольник and Щи have products.
class FrmMenuSearchTest : public MenuWindowTest<EmptyBasesTest> {
protected:
    void SetUp() override
    {
        MenuWindowTest<EmptyBasesTest>::SetUp();
        addPoint(1, "Столовая");
        const auto dish = [](const QString& name) {
            return row({{1, name}, {2, "250"}, {13, "0"}, {15, "bld1"}, {21, name}});
        };
        const auto raw = [](const QString& dish, const QString& id, const QString& name) {
            return row({{1, dish}, {13, "bld1"}, {14, "1"}, {15, id}, {18, "10"}, {21, name}});
        };
        makeRecipeBase({{"Первые блюда", "bl01"}, {"Мясные блюда", "bl02"}},
                       {{"bl01",
                         {dish("Борщ"), raw("Борщ", "pro1", "Капуста"), raw("Борщ", "pro2", "Свёкла"),
                          raw("Борщ", "pro3", "Картофель"), dish("Каша гречневая"), dish("Рассольник"),
                          raw("Рассольник", "pro1", "Огурцы"), dish("Суп с капустой"), dish("Уха"),
                          dish("Щи"), raw("Щи", "pro1", "Капуста")}},
                        {"bl02", {dish("Гуляш"), dish("Котлеты")}}});
        sink.clear();
    }

    QString buffer() { return control<QLabel>(w(), "LblBuff").text(); }
};

} // namespace

TEST_F(FrmMenuSearchTest, TypedLettersSelectTheFirstMatchOfTheScope)
{
    struct Case {
        const char* name;
        QString start;    // selected (and expanded when `expand`) before typing
        bool expand;
        QString typed;
        QString selected; // after
    };
    const Case cases[] = {
        {"root: its bases", "mbl0001", false, "мяс", "bbl00010002"},
        {"collapsed dish: its siblings from it", "blu00010001", false, "ка", "blu00010002"},
        {"the dish itself when it matches", "blu00010002", false, "ка", "blu00010002"},
        {"expanded dish: its products", "blu00010001", true, "св", "pro000100010002"},
        {"product: its siblings from it", "pro000100010001", false, "карт", "pro000100010003"},
        {"collapsed base: the bases from it", "bbl00010001", false, "блюда", "bbl00010001"},
        {"expanded base: its dishes", "bbl00010001", true, "уХ", "blu00010005"},
        {"no match: the selection stays", "blu00010003", false, "яя", "blu00010003"},
        {"siblings before it are not searched", "blu00010004", false, "борщ", "blu00010004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out().setFocus(); // the tree's focus empties the search text
        pick(c.start);
        bl().node(c.start).setExpanded(c.expand);
        bl().setFocus();
        type(bl(), c.typed);
        EXPECT_EQ(selected(bl()), c.selected);
        EXPECT_FALSE(bl().selectedNode().isExpanded());
        EXPECT_EQ(buffer(), c.typed);
    }
}

TEST_F(FrmMenuSearchTest, BackspaceEscapeArrowsAndFocusEditTheSearchText)
{
    pick("blu00010001");
    bl().setFocus();
    type(bl(), "кх"); // "к" selects Каша, "кх" matches nothing
    EXPECT_EQ(selected(bl()), "blu00010002");
    key(bl(), Qt::Key_Backspace);
    EXPECT_EQ(buffer(), "к");
    EXPECT_EQ(selected(bl()), "blu00010002");

    // Esc searches at once with the empty text: the scope's start, collapsed.
    bl().node("blu00010002").setExpanded(true);
    key(bl(), Qt::Key_Escape);
    EXPECT_EQ(buffer(), "");
    EXPECT_EQ(selected(bl()), "blu00010002");
    pick("mbl0001");
    bl().setFocus();
    key(bl(), Qt::Key_Escape);
    EXPECT_EQ(selected(bl()), "bbl00010001");

    type(bl(), "щ");
    key(bl(), Qt::Key_Left);
    EXPECT_EQ(buffer(), "");
    type(bl(), "щ");
    key(bl(), Qt::Key_Right);
    EXPECT_EQ(buffer(), "");
    type(bl(), "щ");
    out().setFocus();
    bl().setFocus();
    EXPECT_EQ(buffer(), "");

    // Enter hands the focus to the output box; its character is not searched.
    type(bl(), "у");
    key(bl(), Qt::Key_Return);
    EXPECT_TRUE(out().hasFocus());
    EXPECT_EQ(buffer(), "у");
    EXPECT_TRUE(sink.texts().isEmpty());
}

TEST_F(FrmMenuSearchTest, UpAndDownJumpBetweenTheSiblingsThatMatch)
{
    pick("blu00010001");
    bl().setFocus();
    type(bl(), "с");                         // Рассольник, Суп с капустой
    EXPECT_EQ(selected(bl()), "blu00010003");
    key(bl(), Qt::Key_Down);
    EXPECT_EQ(selected(bl()), "blu00010004");
    key(bl(), Qt::Key_Down);                 // no match further down: an ordinary Down
    EXPECT_EQ(selected(bl()), "blu00010005");
    key(bl(), Qt::Key_Up);
    EXPECT_EQ(selected(bl()), "blu00010004");
    // An expanded match is landed on itself, not on its last child.
    bl().node("blu00010003").setExpanded(true);
    key(bl(), Qt::Key_Up);
    EXPECT_EQ(selected(bl()), "blu00010003");
    key(bl(), Qt::Key_Up);                   // no match above: an ordinary Up
    EXPECT_EQ(selected(bl()), "blu00010002");

    // Without a search text the arrows move as usual; on the root nothing fails.
    key(bl(), Qt::Key_Escape);
    key(bl(), Qt::Key_Down);
    EXPECT_EQ(selected(bl()), "blu00010003");
    pick("mbl0001");
    bl().setFocus();
    type(bl(), "мяс");
    key(bl(), Qt::Key_Down);
    EXPECT_TRUE(sink.texts().isEmpty());
}

namespace {

// The menu tree over entries of known cost set directly.
class FrmMenuTreeTest : public FrmMenuTest {
protected:
    void SetUp() override
    {
        FrmMenuTest::SetUp();
        WorkingMenu& menu = w().menu();
        menu.Add_Entry(1, pricedEntry("Борщ", "Супы", {40}));
        menu.Add_Entry(1, pricedEntry("Оливье", "Салаты", {30}));
        menu.Add_Entry(2, pricedEntry("Щи", "Супы", {20}));
        menu.Add_Entry(1, pricedEntry("Уха", "Супы", {10}));
        w().Generate_Tree_Menu();
        sink.clear();
    }

    const PopupShowing& rightClick(const QString& nodeKey)
    {
        click(tree(), nodeKey, Qt::RightButton);
        return popups.last();
    }
};

} // namespace

TEST_F(FrmMenuTreeTest, ARebuildShowsEveryEntryAndKeepsTheExpandedGroups)
{
    EXPECT_EQ(nodes(tree()), QStringList({
                                 "mmn0001|Основное меню",
                                 "smn00010001|Супы",
                                 "blu00010001|Борщ [40,00] [100]",
                                 "smn00010002|Салаты",
                                 "blu00010002|Оливье [30,00] [100]",
                                 "blu00010004|Уха [10,00] [100]",
                                 "mmn0002|Диетическое меню",
                                 "smn00020001|Супы",
                                 "blu00020003|Щи [20,00] [100]",
                                 "mmn0003|Банкетное меню",
                             }));
    EXPECT_EQ(w().Newest_Dish_Node, "blu00010004");
    EXPECT_EQ(tree().node(1).image(), MainImage::Product);
    EXPECT_EQ(tree().node(2).image(), MainImage::Group);
    EXPECT_EQ(tree().node(3).image(), MainImage::Dish);
    for (int i = 1; i <= tree().count(); ++i)
        EXPECT_FALSE(tree().node(i).isExpanded()) << i;

    // The user's expanding is remembered by key; a rebuild records nothing.
    tree().expandItem(tree().node("mmn0001").item());
    tree().expandItem(tree().node("smn00010001").item());
    tree().expandItem(tree().node("smn00010002").item());
    tree().collapseItem(tree().node("smn00010002").item());
    const size_t remembered = w().Expand_Memory.pairs().size();
    w().Generate_Tree_Menu();
    EXPECT_EQ(w().Expand_Memory.pairs().size(), remembered);
    EXPECT_TRUE(tree().node("mmn0001").isExpanded());
    EXPECT_TRUE(tree().node("smn00010001").isExpanded());
    EXPECT_FALSE(tree().node("smn00010002").isExpanded());
    EXPECT_FALSE(tree().node("mmn0002").isExpanded());

    // The soups go: the salads become group 1 and take that key's state.
    click(tree(), "smn00010001");
    QTest::mouseClick(&control<QWidget>(w(), "cmdDel"), Qt::LeftButton);
    EXPECT_EQ(tree().node("smn00010001").text(), "Салаты");
    EXPECT_TRUE(tree().node("smn00010001").isExpanded());
    EXPECT_EQ(selected(tree()), "mmn0001");
    EXPECT_EQ(frmMenu::GetIndexByKey("blu00010002", tree()), -1);
    EXPECT_EQ(frmMenu::GetIndexByKey("blu00010001", tree()), 3);
}

TEST_F(FrmMenuTreeTest, ThePopupHoldsItsItemsWithPriceCorrectionOnADishEntryOnly)
{
    const PopupShowing& onGroup = rightClick("smn00010001");
    EXPECT_EQ(selected(tree()), "smn00010001");
    EXPECT_EQ(onGroup.ownerName, "trvMenu");
    const PopupItems& items = onGroup.items;
    ASSERT_EQ(items.count(), 16);
    EXPECT_EQ(items.captions(),
              QStringList({"&Сохранить", "&Экспорт меню", "&Excel", "&Word", "&Очистить", "-",
                           "&Экспорт калькуляции", "&Excel", "&Word", "Экспорт &всей калькуляции",
                           "&Excel", "&Word", "-", "Корректировка цены", "&Экспорт выбранного меню",
                           "&Excel"}));
    const std::pair<int, int> parents[] = {{3, 2}, {4, 2}, {8, 7}, {9, 7}, {11, 10}, {12, 10}, {16, 15}};
    for (const auto& [item, parent] : parents)
        EXPECT_EQ(items.item(item).parent, parent) << item;
    EXPECT_EQ(items.item(5).helpText, "Очистить составленное меню");
    EXPECT_EQ(items.item(14).key, "CorPrice");
    EXPECT_EQ(items.item(15).key, "SelMenu");
    EXPECT_EQ(items.item(16).key, "SelMenuEx");
    // The Word items are never built.
    EXPECT_EQ(items.enabledNumbers(), std::vector<int>({1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 15, 16}));

    EXPECT_TRUE(rightClick("blu00010004").items.item(14).enabled);
    EXPECT_EQ(selected(tree()), "blu00010004");
    EXPECT_FALSE(rightClick("mmn0001").items.item(14).enabled);
    EXPECT_EQ(popups.shown().size(), 3u);
}

TEST_F(FrmMenuSearchTest, ThePopupsLookComesFromTheSettingsAndAnyOtherTextIsIgnored)
{
    Save_Setting("Меню", "Popup_Meh_XP", "True");
    Save_Setting("Меню", "Popup_Meh_GradientHighlight", "да");
    const PopupMenu& popup = *w().findChild<PopupMenu*>("cPMenu");
    EXPECT_TRUE(popup.officeXpStyle());
    EXPECT_FALSE(popup.gradientHighlight());
    EXPECT_TRUE(sink.texts().isEmpty());
}

TEST_F(FrmMenuTreeTest, TheContextMenuKeyOpensThePopupOnceAtTheTreesCorner)
{
    click(tree(), "blu00010001");
    key(tree(), Qt::Key_Menu);
    ASSERT_EQ(popups.shown().size(), 1u);
    EXPECT_EQ(popups.last().ownerPoint, tree().pos());
    EXPECT_TRUE(popups.last().items.item(14).enabled);
}

TEST_F(FrmMenuTreeTest, ChoicesRunTheirCommandsByNumberAndKey)
{
    // "&Очистить", answered No: nothing changes.
    popups.choose(5);
    sink.answer(MsgAnswer::No);
    rightClick("mmn0002");
    EXPECT_EQ(sink.texts(), QStringList{"Активное меню удалится,\nпродолжить?"});
    EXPECT_EQ(w().menu().Entry_Count(), 4);

    // Word: nothing at all.
    popups.choose(4);
    rightClick("blu00010001");
    EXPECT_EQ(sink.texts().size(), 1);

    // "Корректировка цены" by its key.
    popups.choose(QString("CorPrice"));
    sink.answerInput("50");
    rightClick("blu00010001");
    EXPECT_EQ(tree().node("blu00010001").text(), "Борщ [50,00] [100]");
    EXPECT_EQ(selected(tree()), "blu00010001");

    // "&Очистить", answered Yes: the settings' variants, empty, the first selected.
    popups.choose(5);
    sink.answer(MsgAnswer::Yes);
    rightClick("blu00010001");
    EXPECT_TRUE(w().menu().Is_Empty());
    EXPECT_EQ(nodes(tree()), QStringList({"mmn0001|Основное меню", "mmn0002|Диетическое меню",
                                          "mmn0003|Банкетное меню"}));
    EXPECT_EQ(selected(tree()), "mmn0001");
    EXPECT_TRUE(control<QWidget>(w(), "cboReal").isEnabled());
}

TEST_F(FrmMenuTreeTest, EnterAndDoubleClickCorrectTheSelectedEntrysPrice)
{
    // On a group or a variant nothing opens.
    click(tree(), "smn00010001");
    key(tree(), Qt::Key_Return);
    click(tree(), "mmn0001");
    key(tree(), Qt::Key_Return);
    EXPECT_TRUE(sink.records().empty());

    sink.answerInput("44");
    click(tree(), "blu00010004");
    key(tree(), Qt::Key_Return);
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_EQ(sink.records()[0].title, "Корректировка цены");
    EXPECT_EQ(tree().node("blu00010004").text(), "Уха [44,00] [100]");
    EXPECT_TRUE(tree().hasFocus());
    EXPECT_DOUBLE_EQ(w().menu().Header(1, 4)->SV, 340);

    sink.answerInput("20");
    doubleClick(tree(), "blu00010002");
    EXPECT_EQ(tree().node("blu00010002").text(), "Оливье [20,00] [100]");
    EXPECT_EQ(sink.records().size(), 2u);
}
