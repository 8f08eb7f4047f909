/*
 * Exercises the two trees of the menu window: the letter search in the recipe tree, and the
 * rebuild, the popup and the price correction in the menu tree. The search fixture builds two
 * small recipe bases and leaves the window to be opened by the test, while the tree fixture puts
 * priced entries straight into the menu and rebuilds its tree. Popup choices and box answers are
 * queued before the click or key that uses them. Node keys carry numbers, so the order in which
 * the fixtures add things decides which key stands for which name.
 */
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
        addPoint(1, QStringLiteral("Столовая"));
        const auto dish = [](const QString& name) {
            return row({{1, name}, {2, QStringLiteral("250")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld1")}, {21, name}});
        };
        // A product row points back to its dish: column 1 has the dish's name, and column 13 the
        // value that the dish row has in column 15. As all dishes share the same bld1, the product
        // rows of different dishes are told apart by column 1 and by standing right after their
        // own dish.
        const auto raw = [](const QString& dish, const QString& id, const QString& name) {
            return row({{1, dish}, {13, QStringLiteral("bld1")}, {14, QStringLiteral("1")}, {15, id}, {18, QStringLiteral("10")}, {21, name}});
        };
        // The tests address these rows by number, so a row put in between shifts the keys they
        // expect. In the first base Борщ is dish 1, Каша гречневая 2, Рассольник 3, Суп с капустой
        // 4, Уха 5 and Щи 6; the products of Борщ are Капуста 1, Свёкла 2 and Картофель 3.
        makeRecipeBase({{QStringLiteral("Первые блюда"), QStringLiteral("bl01")}, {QStringLiteral("Мясные блюда"), QStringLiteral("bl02")}},
                       {{QStringLiteral("bl01"),
                         {dish(QStringLiteral("Борщ")), raw(QStringLiteral("Борщ"), QStringLiteral("pro1"), QStringLiteral("Капуста")), raw(QStringLiteral("Борщ"), QStringLiteral("pro2"), QStringLiteral("Свёкла")),
                          raw(QStringLiteral("Борщ"), QStringLiteral("pro3"), QStringLiteral("Картофель")), dish(QStringLiteral("Каша гречневая")), dish(QStringLiteral("Рассольник")),
                          raw(QStringLiteral("Рассольник"), QStringLiteral("pro1"), QStringLiteral("Огурцы")), dish(QStringLiteral("Суп с капустой")), dish(QStringLiteral("Уха")),
                          dish(QStringLiteral("Щи")), raw(QStringLiteral("Щи"), QStringLiteral("pro1"), QStringLiteral("Капуста"))}},
                        {QStringLiteral("bl02"), {dish(QStringLiteral("Гуляш")), dish(QStringLiteral("Котлеты"))}}});
        sink_.clear();
    }

    // The search text as the window shows it to the user, which may differ from the keys pressed
    // since the tree got the focus.
    QString buffer() { return control<QLabel>(w(), QStringLiteral("LblBuff")).text(); }
};

} // namespace

// The selected node sets the scope: the root searches its bases even when collapsed, an expanded
// node its children, and a collapsed node itself and the siblings after it. The search runs anew
// after each letter, from wherever the letter before has led.
TEST_F(FrmMenuSearchTest, TypedLettersSelectTheFirstMatchOfTheScope)
{
    struct Case {
        const char* name;
        QString start;    // selected (and expanded when `expand`) before typing
        bool expand;
        QString typed;
        QString selected; // after
    };
    // In the expanded Борщ, "св" takes two steps: с stops at Капуста, the first product with that
    // letter, and св then goes on from there to Свёкла. A match may lie anywhere in the name and
    // ignores case, so "блюда" finds Первые блюда and "уХ" finds Уха. "яя" leaves Рассольник
    // selected although Каша гречневая, which stands before it, has a я.
    const Case cases[] = {
        {"root: its bases", QStringLiteral("mbl0001"), false, QStringLiteral("мяс"), QStringLiteral("bbl00010002")},
        {"collapsed dish: its siblings from it", QStringLiteral("blu00010001"), false, QStringLiteral("ка"), QStringLiteral("blu00010002")},
        {"the dish itself when it matches", QStringLiteral("blu00010002"), false, QStringLiteral("ка"), QStringLiteral("blu00010002")},
        {"expanded dish: its products", QStringLiteral("blu00010001"), true, QStringLiteral("св"), QStringLiteral("pro000100010002")},
        {"product: its siblings from it", QStringLiteral("pro000100010001"), false, QStringLiteral("карт"), QStringLiteral("pro000100010003")},
        {"collapsed base: the bases from it", QStringLiteral("bbl00010001"), false, QStringLiteral("блюда"), QStringLiteral("bbl00010001")},
        {"expanded base: its dishes", QStringLiteral("bbl00010001"), true, QStringLiteral("уХ"), QStringLiteral("blu00010005")},
        {"no match: the selection stays", QStringLiteral("blu00010003"), false, QStringLiteral("яя"), QStringLiteral("blu00010003")},
        {"siblings before it are not searched", QStringLiteral("blu00010004"), false, QStringLiteral("борщ"), QStringLiteral("blu00010004")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out().setFocus(); // the tree's focus empties the search text
        pick(c.start);
        // Set both ways and only after the pick, because picking a deeper node expands its
        // ancestors, and a node left expanded by an earlier case would change the scope.
        bl().node(c.start).setExpanded(c.expand);
        bl().setFocus();
        type(bl(), c.typed);
        EXPECT_EQ(selected(bl()), c.selected);
        // The node landed on is collapsed, so the next letter searches it and its later siblings,
        // not its children.
        EXPECT_FALSE(bl().selectedNode().isExpanded());
        // The label keeps the letters as typed, upper case included, and also those that matched
        // nothing.
        EXPECT_EQ(buffer(), c.typed);
    }
}

TEST_F(FrmMenuSearchTest, BackspaceEscapeArrowsAndFocusEditTheSearchText)
{
    pick(QStringLiteral("blu00010001"));
    bl().setFocus();
    type(bl(), QStringLiteral("кх")); // "к" selects Каша, "кх" matches nothing
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010002"));
    // Backspace shortens the text to к, which Каша, the selected node and so the first one in
    // scope, matches again.
    key(bl(), Qt::Key_Backspace);
    EXPECT_EQ(buffer(), QStringLiteral("к"));
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010002"));

    // Esc searches at once with the empty text: the scope's start, collapsed.
    bl().node(QStringLiteral("blu00010002")).setExpanded(true);
    key(bl(), Qt::Key_Escape);
    EXPECT_EQ(buffer(), QStringLiteral(""));
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010002"));
    // From the root the scope is its bases, and the empty text matches the first of them.
    pick(QStringLiteral("mbl0001"));
    bl().setFocus();
    key(bl(), Qt::Key_Escape);
    EXPECT_EQ(selected(bl()), QStringLiteral("bbl00010001"));

    // A fresh letter comes before each of the next steps, so that the emptying seen belongs to
    // Left, to Right or to the focus coming back.
    type(bl(), QStringLiteral("щ"));
    key(bl(), Qt::Key_Left);
    EXPECT_EQ(buffer(), QStringLiteral(""));
    type(bl(), QStringLiteral("щ"));
    key(bl(), Qt::Key_Right);
    EXPECT_EQ(buffer(), QStringLiteral(""));
    type(bl(), QStringLiteral("щ"));
    out().setFocus();
    bl().setFocus();
    EXPECT_EQ(buffer(), QStringLiteral(""));

    // Enter hands the focus to the output box; its character is not searched.
    type(bl(), QStringLiteral("у"));
    // The text survives the loss of focus here; it is the return of the focus that empties it, as
    // the step above shows.
    key(bl(), Qt::Key_Return);
    EXPECT_TRUE(out().hasFocus());
    EXPECT_EQ(buffer(), QStringLiteral("у"));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(FrmMenuSearchTest, UpAndDownJumpBetweenTheSiblingsThatMatch)
{
    pick(QStringLiteral("blu00010001"));
    bl().setFocus();
    type(bl(), QStringLiteral("с"));                         // Рассольник, Суп с капустой
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010003"));
    // Каша гречневая has no с, so the letter has led past it to dish 3; Down now looks for the
    // next sibling with an с and finds dish 4.
    key(bl(), Qt::Key_Down);
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010004"));
    key(bl(), Qt::Key_Down);                 // no match further down: an ordinary Down
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010005"));
    // Neither Уха nor Щи has an с, and the nearest match above Уха is Суп с капустой.
    key(bl(), Qt::Key_Up);
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010004"));
    // An expanded match is landed on itself, not on its last child.
    bl().node(QStringLiteral("blu00010003")).setExpanded(true);
    key(bl(), Qt::Key_Up);
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010003"));
    key(bl(), Qt::Key_Up);                   // no match above: an ordinary Up
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010002"));

    // Without a search text the arrows move as usual; on the root nothing fails.
    key(bl(), Qt::Key_Escape);
    // Esc has kept Каша selected, so a plain Down takes the next row whatever its name.
    key(bl(), Qt::Key_Down);
    EXPECT_EQ(selected(bl()), QStringLiteral("blu00010003"));
    pick(QStringLiteral("mbl0001"));
    bl().setFocus();
    // Typing moves the selection from the root to Мясные блюда, the last base, so Down has no
    // sibling below to go to. Only the absence of boxes is checked.
    type(bl(), QStringLiteral("мяс"));
    key(bl(), Qt::Key_Down);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

namespace {

// The menu tree over entries of known cost set directly.
class FrmMenuTreeTest : public FrmMenuTest {
protected:
    // Entries are numbered in the order of adding, across the variants: Борщ 1, Оливье 2, Щи 3 and
    // Уха 4. Variant 1 therefore holds the numbers 1, 2 and 4, and Щи, alone in variant 2, has the
    // key blu00020003.
    void SetUp() override
    {
        FrmMenuTest::SetUp();
        WorkingMenu& menu = w().menu();
        menu.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {40}));
        menu.addEntry(1, pricedEntry(QStringLiteral("Оливье"), QStringLiteral("Салаты"), {30}));
        menu.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {20}));
        menu.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {10}));
        // The entries went into the menu without the window's own commands, so the tree has to be
        // rebuilt by hand before a test can find their nodes.
        w().Generate_Tree_Menu();
        sink_.clear();
    }

    // Gives a reference to the latest showing held by popups_. Finish reading it before the next
    // right click, which makes another showing the latest.
    const PopupShowing& rightClick(const QString& nodeKey)
    {
        click(tree(), nodeKey, Qt::RightButton);
        return popups_.last();
    }
};

} // namespace

TEST_F(FrmMenuTreeTest, ARebuildShowsEveryEntryAndKeepsTheExpandedGroups)
{
    // The list follows the order in which nodes were added, not their place in the tree: Уха
    // belongs to Супы, yet it comes after Оливье because its entry number is higher. A group
    // appears with its first dish, which makes Супы group 1 and Салаты group 2.
    EXPECT_EQ(nodes(tree()), QStringList({
                                 QStringLiteral("mmn0001|Основное меню"),
                                 QStringLiteral("smn00010001|Супы"),
                                 QStringLiteral("blu00010001|Борщ [40,00] [100]"),
                                 QStringLiteral("smn00010002|Салаты"),
                                 QStringLiteral("blu00010002|Оливье [30,00] [100]"),
                                 QStringLiteral("blu00010004|Уха [10,00] [100]"),
                                 QStringLiteral("mmn0002|Диетическое меню"),
                                 QStringLiteral("smn00020001|Супы"),
                                 QStringLiteral("blu00020003|Щи [20,00] [100]"),
                                 QStringLiteral("mmn0003|Банкетное меню"),
                             }));
    // The newest dish goes by entry number and not by place: Щи is added to the tree after Уха,
    // but Уха has number 4.
    EXPECT_EQ(w().Newest_Dish_Node_, QStringLiteral("blu00010004"));
    EXPECT_EQ(tree().node(1).image(), MainImage::Product);
    EXPECT_EQ(tree().node(2).image(), MainImage::Group);
    EXPECT_EQ(tree().node(3).image(), MainImage::Dish);
    for (int i = 1; i <= tree().count(); ++i)
        EXPECT_FALSE(tree().node(i).isExpanded()) << i;

    // The user's expanding is remembered by key; a rebuild records nothing.
    tree().expandItem(tree().node(QStringLiteral("mmn0001")).item());
    tree().expandItem(tree().node(QStringLiteral("smn00010001")).item());
    tree().expandItem(tree().node(QStringLiteral("smn00010002")).item());
    // Expanding and then collapsing leaves Салаты known to the memory as collapsed, a different
    // case from mmn0002, which was never touched.
    tree().collapseItem(tree().node(QStringLiteral("smn00010002")).item());
    const size_t remembered = w().Expand_Memory_.pairs().size();
    w().Generate_Tree_Menu();
    EXPECT_EQ(w().Expand_Memory_.pairs().size(), remembered);
    EXPECT_TRUE(tree().node(QStringLiteral("mmn0001")).isExpanded());
    EXPECT_TRUE(tree().node(QStringLiteral("smn00010001")).isExpanded());
    EXPECT_FALSE(tree().node(QStringLiteral("smn00010002")).isExpanded());
    EXPECT_FALSE(tree().node(QStringLiteral("mmn0002")).isExpanded());

    // The soups go: the salads become group 1 and take that key's state.
    click(tree(), QStringLiteral("smn00010001"));
    QTest::mouseClick(&control<QWidget>(w(), QStringLiteral("cmdDel")), Qt::LeftButton);
    EXPECT_EQ(tree().node(QStringLiteral("smn00010001")).text(), QStringLiteral("Салаты"));
    EXPECT_TRUE(tree().node(QStringLiteral("smn00010001")).isExpanded());
    EXPECT_EQ(selected(tree()), QStringLiteral("mmn0001"));
    // Deleting the group takes Борщ and Уха out and renumbers the rest: Оливье turns from entry 2
    // into entry 1, so blu00010002 no longer exists and gives -1. Indexes start at 1, and
    // blu00010001 comes third, after its variant and its group.
    EXPECT_EQ(frmMenu::GetIndexByKey(QStringLiteral("blu00010002"), tree()), -1);
    EXPECT_EQ(frmMenu::GetIndexByKey(QStringLiteral("blu00010001"), tree()), 3);
}

TEST_F(FrmMenuTreeTest, ThePopupHoldsItsItemsWithPriceCorrectionOnADishEntryOnly)
{
    const PopupShowing& onGroup = rightClick(QStringLiteral("smn00010001"));
    // The right click selects the node under it, so the popup's state belongs to the clicked node
    // and not to an earlier selection.
    EXPECT_EQ(selected(tree()), QStringLiteral("smn00010001"));
    EXPECT_EQ(onGroup.ownerName, QStringLiteral("trvMenu"));
    const PopupItems& items = onGroup.items;
    ASSERT_EQ(items.count(), 16);
    EXPECT_EQ(items.captions(),
              QStringList({QStringLiteral("&Сохранить"), QStringLiteral("&Экспорт меню"), QStringLiteral("&Excel"), QStringLiteral("&Word"), QStringLiteral("&Очистить"), QStringLiteral("-"),
                           QStringLiteral("&Экспорт калькуляции"), QStringLiteral("&Excel"), QStringLiteral("&Word"), QStringLiteral("Экспорт &всей калькуляции"),
                           QStringLiteral("&Excel"), QStringLiteral("&Word"), QStringLiteral("-"), QStringLiteral("Корректировка цены"), QStringLiteral("&Экспорт выбранного меню"),
                           QStringLiteral("&Excel")}));
    // Each pair is an item and the item whose submenu holds it. Both are positions in the full
    // list of 16, with the separators 6 and 13 counted.
    const std::pair<int, int> parents[] = {{3, 2}, {4, 2}, {8, 7}, {9, 7}, {11, 10}, {12, 10}, {16, 15}};
    for (const auto& [item, parent] : parents)
        EXPECT_EQ(items.item(item).parent, parent) << item;
    EXPECT_EQ(items.item(5).helpText, QStringLiteral("Очистить составленное меню"));
    EXPECT_EQ(items.item(14).key, QStringLiteral("CorPrice"));
    EXPECT_EQ(items.item(15).key, QStringLiteral("SelMenu"));
    EXPECT_EQ(items.item(16).key, QStringLiteral("SelMenuEx"));
    // The Word items are never built.
    EXPECT_EQ(items.enabledNumbers(), std::vector<int>({1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 15, 16}));

    EXPECT_TRUE(rightClick(QStringLiteral("blu00010004")).items.item(14).enabled);
    EXPECT_EQ(selected(tree()), QStringLiteral("blu00010004"));
    EXPECT_FALSE(rightClick(QStringLiteral("mmn0001")).items.item(14).enabled);
    EXPECT_EQ(popups_.shown().size(), 3u);
}

TEST_F(FrmMenuSearchTest, ThePopupsLookComesFromTheSettingsAndAnyOtherTextIsIgnored)
{
    // This fixture has not opened the window yet, unlike FrmMenuTreeTest, whose SetUp does. The
    // settings are thus in place when w() below opens it.
    saveSettingByName(QStringLiteral("Меню"), QStringLiteral("Popup_Meh_XP"), QStringLiteral("True"));
    saveSettingByName(QStringLiteral("Меню"), QStringLiteral("Popup_Meh_GradientHighlight"), QStringLiteral("да"));
    const PopupMenu& popup = *w().findChild<PopupMenu*>(QStringLiteral("cPMenu"));
    EXPECT_TRUE(popup.officeXpStyle());
    EXPECT_FALSE(popup.gradientHighlight());
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(FrmMenuTreeTest, TheContextMenuKeyOpensThePopupOnceAtTheTreesCorner)
{
    click(tree(), QStringLiteral("blu00010001"));
    key(tree(), Qt::Key_Menu);
    // The Menu key can reach a widget both as a key press and as a context menu event; together
    // they must give one popup.
    ASSERT_EQ(popups_.shown().size(), 1u);
    // A key press has no mouse position, so the popup takes the tree's own position instead.
    EXPECT_EQ(popups_.last().ownerPoint, tree().pos());
    EXPECT_TRUE(popups_.last().items.item(14).enabled);
}

TEST_F(FrmMenuTreeTest, ChoicesRunTheirCommandsByNumberAndKey)
{
    // "&Очистить", answered No: nothing changes.
    popups_.choose(5);
    sink_.answer(MsgAnswer::No);
    rightClick(QStringLiteral("mmn0002"));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Активное меню удалится,\nпродолжить?")});
    EXPECT_EQ(w().menu().entryCount(), 4);

    // Word: nothing at all.
    popups_.choose(4);
    rightClick(QStringLiteral("blu00010001"));
    // Still the one question from the step above, as the sink was not cleared in between: Word has
    // added no box.
    EXPECT_EQ(sink_.texts().size(), 1);

    // "Корректировка цены" by its key.
    popups_.choose(QStringLiteral("CorPrice"));
    // Борщ starts at 40,00; the answer replaces the price in the node's text, while its key and
    // the selection stay.
    sink_.answerInput(QStringLiteral("50"));
    rightClick(QStringLiteral("blu00010001"));
    EXPECT_EQ(tree().node(QStringLiteral("blu00010001")).text(), QStringLiteral("Борщ [50,00] [100]"));
    EXPECT_EQ(selected(tree()), QStringLiteral("blu00010001"));

    // "&Очистить", answered Yes: the settings' variants, empty, the first selected.
    popups_.choose(5);
    sink_.answer(MsgAnswer::Yes);
    rightClick(QStringLiteral("blu00010001"));
    EXPECT_TRUE(w().menu().isEmpty());
    EXPECT_EQ(nodes(tree()), QStringList({QStringLiteral("mmn0001|Основное меню"), QStringLiteral("mmn0002|Диетическое меню"),
                                          QStringLiteral("mmn0003|Банкетное меню")}));
    EXPECT_EQ(selected(tree()), QStringLiteral("mmn0001"));
    // With the menu empty, the point of sale may be changed again.
    EXPECT_TRUE(control<QWidget>(w(), QStringLiteral("cboReal")).isEnabled());
}

TEST_F(FrmMenuTreeTest, EnterAndDoubleClickCorrectTheSelectedEntrysPrice)
{
    // On a group or a variant nothing opens.
    click(tree(), QStringLiteral("smn00010001"));
    // No answer is queued for these two keys, and the sink must stay empty: neither a group nor a
    // variant has a price to ask for.
    key(tree(), Qt::Key_Return);
    click(tree(), QStringLiteral("mmn0001"));
    key(tree(), Qt::Key_Return);
    EXPECT_TRUE(sink_.records().empty());

    sink_.answerInput(QStringLiteral("44"));
    click(tree(), QStringLiteral("blu00010004"));
    key(tree(), Qt::Key_Return);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Корректировка цены"));
    EXPECT_EQ(tree().node(QStringLiteral("blu00010004")).text(), QStringLiteral("Уха [44,00] [100]"));
    // The focus must be in the tree after the correction, so that the keyboard goes on working
    // there.
    EXPECT_TRUE(tree().hasFocus());
    // Уха costs 10, so a price of 44 lies 34 above it, which is 340 percent of the cost. The 4 is
    // the entry's number in the whole menu; within variant 1 Уха is the third dish.
    EXPECT_DOUBLE_EQ(w().menu().header(1, 4)->SV, 340);

    sink_.answerInput(QStringLiteral("20"));
    // doubleClick() sends a plain click first and then the double click; the two records counted
    // below show that the pair asks for a price only once. The new price of 20 is below the cost
    // of 30 and is accepted.
    doubleClick(tree(), QStringLiteral("blu00010002"));
    EXPECT_EQ(tree().node(QStringLiteral("blu00010002")).text(), QStringLiteral("Оливье [20,00] [100]"));
    EXPECT_EQ(sink_.records().size(), 2u);
}
