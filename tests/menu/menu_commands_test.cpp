/*
 * Checks the commands of the menu tree: deleting an entry, a group or a variant, clearing the
 * menu, and correcting a price. A test fills menu_, takes a node with pick, which reads the tree
 * built from the menu's present state, and passes it to the command. Afterwards entries and
 * linesOf show whether the entry numbers and the line arrays still agree, and sink_ shows which
 * boxes came up. Answers to questions and input boxes must be set in the sink before the command
 * runs, because it asks during the call.
 */
#include "menu/menu_commands.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/menu_tree_nodes.h"
#include "priced_entry.h"
#include "tarvil_test.h"

#include <QStringList>

namespace {

const QString kNotFound = QStringLiteral("Не удалось идентифицировать рецептуру");

class MenuCommandsTest : public TarvilTest {
protected:
    // gtest builds a new fixture for each test, so no entries carry over from one test to the
    // next.
    WorkingMenu menu_;

    // "dish:k" per entry of variant v, in order.
    QStringList entries(int v)
    {
        QStringList out;
        for (const auto& item : menu_.arrRation_[v].colBludo())
            out << item->clsProds().FullName + u':' + item->clsProds().ID;
        return out;
    }

    // The dish whose lines element k of arrBludo holds.
    QString linesOf(int k)
    {
        // Item counts from 1 and needs a line to be there, so an element without lines gives an
        // empty string.
        const colBludo& lines = menu_.arrBludo_[k];
        return lines.Count() == 0 ? QString() : lines.Item(1)->clsProds().FullName;
    }

    // The node of the key as the menu tree shows it now, with its children.
    MenuPick pick(const QString& key)
    {
        // The tree is built anew on each call, since deletions renumber the keys. A pick kept from
        // before a deletion can name another entry or none; a key the tree lacks comes back with
        // empty parents.
        const MenuTreeRebuild tree = menuTreeNodes(menu_);
        const auto parentOf = [&](const QString& k) {
            for (const NodeData& n : tree.nodes)
                if (n.key == k)
                    return n.parentKey;
            return QString();
        };
        // Two steps up are enough, as a dish lies under a group and a group under a variant. The
        // children are filled by the same method, down to the dishes, which have none.
        MenuPick p{key, parentOf(key), parentOf(parentOf(key)), {}};
        for (const NodeData& n : tree.nodes)
            if (n.parentKey == key)
                p.children.push_back(pick(n.key));
        return p;
    }
};

} // namespace

TEST_F(MenuCommandsTest, TheVariantComesFromTheNodesPlaceInTheTree)
{
    // The mmn node is the grandparent of a dish, the parent of a group, or the node itself, and
    // its four digits give the variant. An unknown prefix gives 0.
    EXPECT_EQ(selectedVariant(QStringLiteral("blu00020007"), QStringLiteral("smn00020001"), QStringLiteral("mmn0002")), 2);
    EXPECT_EQ(selectedVariant(QStringLiteral("smn00030001"), QStringLiteral("mmn0003"), QStringLiteral("")), 3);
    EXPECT_EQ(selectedVariant(QStringLiteral("mmn0004"), QStringLiteral(""), QStringLiteral("")), 4);
    EXPECT_EQ(selectedVariant(QStringLiteral("xyz0001"), QStringLiteral(""), QStringLiteral("")), 0);
}

TEST_F(MenuCommandsTest, DeletingAnEntryRenumbersTheLaterOnesInEveryVariant)
{
    // Entry numbers run through the whole menu, not through each variant, and also index arrBludo.
    // Deleting entry 2 turns Уха from 3 into 2 in variant 1 and Суп from 4 into 3 in variant 2;
    // deleting 4, the last, shifts nothing. The lines must move along with the numbers, or an
    // entry would show another dish's products.
    struct Case {
        QStringView key;
        QStringList first, second;
        QStringList lines; // of arrBludo 1 … N after
    };
    // Entries 1 Борщ, 3 Уха in variant 1; 2 Щи, 4 Суп in variant 2.
    const Case cases[] = {
        {u"blu00020004", {QStringLiteral("Борщ:1"), QStringLiteral("Уха:3")}, {QStringLiteral("Щи:2")}, {QStringLiteral("Борщ"), QStringLiteral("Щи"), QStringLiteral("Уха")}},
        {u"blu00020002", {QStringLiteral("Борщ:1"), QStringLiteral("Уха:2")}, {QStringLiteral("Суп:3")}, {QStringLiteral("Борщ"), QStringLiteral("Уха"), QStringLiteral("Суп")}},
        {u"blu00010001", {QStringLiteral("Уха:2")}, {QStringLiteral("Щи:1"), QStringLiteral("Суп:3")}, {QStringLiteral("Щи"), QStringLiteral("Уха"), QStringLiteral("Суп")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString());
        // Setting the variants again empties the menu, so the entries of each case are numbered
        // from 1.
        menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
        menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {1}));
        menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {2}));
        menu_.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {3}));
        menu_.addEntry(2, pricedEntry(QStringLiteral("Суп"), QStringLiteral("Супы"), {4}));
        const DeleteOutcome out = deleteFromMenu(menu_, pick(c.key.toString()));
        EXPECT_TRUE(out.deleted);
        // Deleting a single entry names no node to select, whereas deleting a group or a variant
        // names the variant's node.
        EXPECT_TRUE(out.select.isEmpty());
        EXPECT_EQ(entries(1), c.first);
        EXPECT_EQ(entries(2), c.second);
        QStringList lines;
        for (int k = 1; k <= menu_.arrBludo_.upper(); ++k)
            lines << linesOf(k);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(sink_.texts().isEmpty());
    }

    // The only entry: back to the empty state.
    menu_.setVariants({QStringLiteral("Обед")});
    menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {1}));
    EXPECT_TRUE(deleteFromMenu(menu_, pick(QStringLiteral("blu00010001"))).deleted);
    EXPECT_TRUE(menu_.isEmpty());
}

TEST_F(MenuCommandsTest, AGroupGoesFromItsLastEntryAndItsVariantIsSelected)
{
    menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
    menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {1}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Оливье"), QStringLiteral("Салаты"), {1}));
    menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {1}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {1}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Суп"), QStringLiteral("Супы"), {1}));

    // The soups of variant 1 are entries 1, 4 and 5. Deleting 5, then 4, then 1 keeps the numbers
    // still to come valid; starting with 1 would turn 4 and 5 into 3 and 4. At the end Оливье has
    // moved from 2 to 1 and Щи from 3 to 2.
    const DeleteOutcome out = deleteFromMenu(menu_, pick(QStringLiteral("smn00010001")));
    EXPECT_TRUE(out.deleted);
    EXPECT_EQ(out.select, QStringLiteral("mmn0001"));
    EXPECT_EQ(entries(1), QStringList({QStringLiteral("Оливье:1")}));
    EXPECT_EQ(entries(2), QStringList({QStringLiteral("Щи:2")}));
    EXPECT_TRUE(sink_.texts().isEmpty());

    // The salads' group is number 1 now.
    EXPECT_EQ(pick(QStringLiteral("mmn0001")).children.at(0).key, QStringLiteral("smn00010001"));
}

TEST_F(MenuCommandsTest, AVariantIsEmptiedGroupByGroupAndStaysSelected)
{
    menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
    menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {1}));
    menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {1}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Оливье"), QStringLiteral("Салаты"), {1}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {1}));

    // The picked children hold the numbers from before the first deletion. Once the soups 4 and 1
    // are gone, Оливье is entry 2 and no longer the 3 of its key, so a key taken at the start does
    // not fit for the next group.
    const DeleteOutcome out = deleteFromMenu(menu_, pick(QStringLiteral("mmn0001")));
    EXPECT_TRUE(out.deleted);
    EXPECT_EQ(out.select, QStringLiteral("mmn0001"));
    EXPECT_TRUE(entries(1).isEmpty());
    EXPECT_EQ(entries(2), QStringList({QStringLiteral("Щи:1")}));
    EXPECT_EQ(linesOf(1), QStringLiteral("Щи"));
    EXPECT_TRUE(sink_.texts().isEmpty());

    // An empty variant: nothing at all.
    const DeleteOutcome none = deleteFromMenu(menu_, pick(QStringLiteral("mmn0001")));
    EXPECT_FALSE(none.deleted);
    EXPECT_TRUE(none.select.isEmpty());
}

TEST_F(MenuCommandsTest, AnEntryThatCannotBeFoundIsReportedAndNothingGoes)
{
    // The names differ in case alone, so a search by name that ignored case would stop at variant
    // 1.
    menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("обед")});
    menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {1}));
    // The variant is taken by its key: an entry of the later variant of one name goes.
    EXPECT_TRUE(deleteFromMenu(menu_, pick(QStringLiteral("blu00020001"))).deleted);

    menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {1}));
    // Built by hand, because the tree has no such node: entry 1 exists but belongs to variant 2.
    // The number alone must not be enough for a match.
    const MenuPick stale{QStringLiteral("blu00010001"), QStringLiteral("smn00010001"), QStringLiteral("mmn0001"), {}};
    EXPECT_FALSE(deleteFromMenu(menu_, stale).deleted);
    EXPECT_EQ(sink_.texts(), QStringList{kNotFound});
    EXPECT_EQ(sink_.records().at(0).title, QStringLiteral("Меню"));
    EXPECT_EQ(sink_.records().at(0).icon, MsgIcon::Critical);
    EXPECT_EQ(entries(2), QStringList({QStringLiteral("Щи:1")}));
}

TEST_F(MenuCommandsTest, ClearingAsksAndGivesTheVariantsOfTheSettings)
{
    config().Menu_Types = QStringList{QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню")};
    menu_.setVariants({QStringLiteral("Загруженное")});
    menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {1}));

    sink_.answer(MsgAnswer::No);
    EXPECT_FALSE(Clear_Menu(menu_, true));
    // Answering No has to leave the menu as it was, and the false result tells the caller that
    // nothing was cleared.
    EXPECT_EQ(entries(1), QStringList({QStringLiteral("Борщ:1")}));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Активное меню удалится,\nпродолжить?"));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Разработка меню"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Information);
    EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::YesNo);

    sink_.answer(MsgAnswer::Yes);
    EXPECT_TRUE(Clear_Menu(menu_, true));
    EXPECT_TRUE(menu_.isEmpty());
    // The variants come from config().Menu_Types and not from the menu being cleared, so the
    // single Загруженное gives way to two. The first row of names holds the name, the second the
    // variant's number as text.
    EXPECT_EQ(menu_.variantCount(), 2);
    EXPECT_EQ(menu_.arrMenuNames_(1, 2), QStringLiteral("Диетическое меню"));
    EXPECT_EQ(menu_.arrMenuNames_(2, 2), QStringLiteral("2"));

    // Drops the two questions recorded so far; the list staying empty then proves that passing
    // false asks nothing.
    sink_.clear();
    EXPECT_TRUE(Clear_Menu(menu_, false));
    EXPECT_TRUE(sink_.records().empty());
}

namespace {

// Numbers run across the variants: Щи is entry 1 in variant 2, Борщ 2 and Вода 3 in variant 1.
// Борщ, costing 30 + 50 = 80, is therefore blu00010002, the default key of correct().
class CorPriceTest : public MenuCommandsTest {
protected:
    void SetUp() override
    {
        MenuCommandsTest::SetUp();
        menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
        menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {50}));
        menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {30, 50}));
        menu_.addEntry(1, pricedEntry(QStringLiteral("Вода"), QStringLiteral("Напитки"), {0}));
    }

    // The header is dereferenced at once, so v has to be the variant that holds entry k.
    double sv(int v, int k) { return menu_.header(v, k)->SV; }
    bool correct(const QString& answer, const QString& key = QStringLiteral("blu00010002"),
                 const QString& variant = QStringLiteral("mmn0001"))
    {
        sink_.answerInput(answer);
        return CorPrice(menu_, key, variant);
    }
};

// The expected error boxes end in this tail, so the table of cases needs to give just the
// sentence.
QString errBox(const QString& text)
{
    return text + QStringLiteral("\n\n\nКод: 0");
}

} // namespace

TEST_F(CorPriceTest, TheMarkupMakesThePriceTheOneTyped)
{
    ASSERT_TRUE(correct(QStringLiteral("100")));
    // The lines cost 80, and 80 × 1.25 = 100, hence 25.
    EXPECT_DOUBLE_EQ(sv(1, 2), 25);
    ASSERT_EQ(sink_.records().size(), 1u);
    const RecordingSink::Record& box = sink_.records()[0];
    EXPECT_EQ(box.kind, RecordingSink::Record::Kind::Input);
    EXPECT_EQ(box.title, QStringLiteral("Корректировка цены"));
    EXPECT_EQ(box.text, QStringLiteral("Введите стоимость готового изделия:"));
    EXPECT_EQ(box.initial, QStringLiteral("0,00"));
    EXPECT_EQ(menuTreeNodes(menu_).nodes.at(2).text, QStringLiteral("Борщ [100,00] [100]"));

    // A second correction starts again from the price without markup.
    ASSERT_TRUE(correct(QStringLiteral("90")));
    // 90 / 80 = 1.125 gives 12.5; reckoned from the corrected 100 it would be -10. A price below
    // cost is accepted as well: 60 / 80 = 0.75 gives -25.
    EXPECT_DOUBLE_EQ(sv(1, 2), 12.5);
    ASSERT_TRUE(correct(QStringLiteral("60")));
    EXPECT_DOUBLE_EQ(sv(1, 2), -25);
    EXPECT_DOUBLE_EQ(menu_.arrBludo_[2].Item(1)->clsProds().En, 30); // lines untouched
}

TEST_F(CorPriceTest, WithVatTheTypedPriceIncludesIt)
{
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("18"));
    menu_.addEntry(2, pricedEntry(QStringLiteral("Суп"), QStringLiteral("Супы"), {100}));
    ASSERT_TRUE(correct(QStringLiteral("129,8"), QStringLiteral("blu00020004"), QStringLiteral("mmn0002")));
    // VAT comes off first: 129.8 / 1.18 = 110, which is 10 percent above the cost of 100. The
    // division is inexact in binary, hence the tolerance.
    EXPECT_NEAR(sv(2, 4), 10, 1e-9);
}

TEST_F(CorPriceTest, RefusedAnswersAndEntriesChangeNothing)
{
    struct Case {
        const char* name;
        std::optional<QString> answer; // nullopt: cancelled; no box asked when the entry fails first
        QString key, variant;
        QString box; // empty: none
    };
    const QString dish = QStringLiteral("blu00010002"), obed = QStringLiteral("mmn0001");
    // 1,7E308 fits a double, but 1.7e308 / 80 × 100 does not, so it is refused like a text that is
    // no number. 12.5 fails because the decimal mark is a comma. Вода costs 0, and no percentage
    // of that reaches 10. The last two cases show that the variant in the key and the variant's
    // node must both match the entry's place: entry 1 is in variant 2, entry 2 in variant 1.
    const Case cases[] = {
        {"cancelled", std::nullopt, dish, obed, {}},
        {"empty", QString(), dish, obed, {}},
        {"not a number", QStringLiteral("12.5"), dish, obed, errBox(QStringLiteral("Цена может быть указана только числом!"))},
        {"a markup past the range", QStringLiteral("1,7E308"), dish, obed, errBox(QStringLiteral("Цена может быть указана только числом!"))},
        {"zero", QStringLiteral("0"), dish, obed, errBox(QStringLiteral("Цена должна быть больше нуля!"))},
        {"the default", QStringLiteral("0,00"), dish, obed, errBox(QStringLiteral("Цена должна быть больше нуля!"))},
        {"negative", QStringLiteral("-5"), dish, obed, errBox(QStringLiteral("Цена должна быть больше нуля!"))},
        {"zero cost", QStringLiteral("10"), QStringLiteral("blu00010003"), obed,
         errBox(QStringLiteral("Стоимость блюда равна нулю, корректировка цены невозможна!"))},
        {"other variant", QStringLiteral("10"), QStringLiteral("blu00010001"), obed, errBox(QStringLiteral("Рецептура не обнаружена в массиве!"))},
        {"key of another variant", QStringLiteral("10"), QStringLiteral("blu00020002"), obed, errBox(QStringLiteral("Рецептура не обнаружена в массиве!"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the answer is set, so the boxes gathered below belong to this case.
        sink_.clear();
        if (c.answer)
            sink_.answerInput(*c.answer);
        else
            sink_.cancelInput();
        EXPECT_FALSE(CorPrice(menu_, c.key, c.variant));
        QStringList boxes;
        // Input boxes are recorded too, so they are filtered out and the error boxes remain.
        for (const RecordingSink::Record& r : sink_.records())
            if (r.kind == RecordingSink::Record::Kind::Box)
                boxes << r.text;
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
        // Each entry is checked with the variant that holds it, so a markup written to the wrong
        // entry would show up too.
        EXPECT_DOUBLE_EQ(sv(1, 2), 0);
        EXPECT_DOUBLE_EQ(sv(1, 3), 0);
        EXPECT_DOUBLE_EQ(sv(2, 1), 0);
    }
}
