/*
 * Adds dishes from the recipe tree to the menu of the frmMenu window and deletes them again,
 * checking the menu, both trees, the costing register and the boxes. A test selects a source in
 * bl() and a target in tree(), and the command costs each dish, puts its entry into the target's
 * variant, rebuilds the menu tree and selects the newest entry. The menu itself is the shared
 * workingMenu(), so tests can also fill it directly and then refresh the window. Keys carry
 * numbers in groups of four digits, and the same key means different things in the two trees.
 */
#include "frm_menu_fixture.h"

#include "common/base_func.h"
#include "common/numbers.h"
#include "data/connection_layer.h"
#include "empty_bases_test.h"
#include "menu/add_progress.h"
#include "menu/calc_price_bludo.h"
#include "menu/menu_node_keys.h"
#include "menu/reg_calc.h"
#include "menu/working_menu.h"
#include "priced_entry.h"
#include "platform/main_images.h"
#include "recipes/recipe_catalogue.h"
#include "tools/sample_db.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class FrmMenuAddTest : public FrmMenuTest {
protected:
    // Reads the register again before counting, so each call sees the costings made since the last
    // one.
    qint32 registered()
    {
        EXPECT_TRUE(Read_Reg_Calc(QString(), false));
        return Rec_Count();
    }
    // "dish:k" per entry of variant v of the window's menu.
    QStringList entries(int v)
    {
        // Entries come in the order of the variant's collection, so comparing with a list checks
        // the order as well.
        QStringList out;
        for (const auto& item : w().menu().arrRation_[v].colBludo())
            out << item->clsProds().FullName + u':' + item->clsProds().ID;
        return out;
    }
    // The node's text holds the output beside the name; only the name part is returned.
    QString dishName(const QString& key) { return dishNameOf(bl().node(key).text()); }
    QComboBox& points() { return control<QComboBox>(w(), QStringLiteral("cboReal")); }
    // Presses the real button, which works on whatever is selected in the menu tree at that
    // moment.
    void del() { QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdDel")), Qt::LeftButton); }
};

} // namespace

// Follows one dish through all that an add touches, then tries the other kinds of source and
// target node.
TEST_F(FrmMenuAddTest, ADishGoesIntoTheSelectedVariantAndIsSelectedThere)
{
    // In the recipe tree blu00020001 is the first dish of base 2.
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002"));
    const QString name = dishName(QStringLiteral("blu00020001"));
    ASSERT_EQ(entries(2), QStringList{name + QStringLiteral(":1")}) << sink_.texts().join(u'|').toStdString();
    const clsProds& header = w().menu().arrRation_[2].colBludo().Item(1)->clsProds();
    EXPECT_EQ(header.out, dishOutputOf(bl().node(QStringLiteral("blu00020001")).text()));
    // In the menu tree the same key is entry 1 of variant 2; that it equals the recipe key is
    // chance.
    const TreeNode entry = tree().node(QStringLiteral("blu00020001"));
    EXPECT_EQ(entry.parent().key(), QStringLiteral("smn00020001"));
    EXPECT_EQ(entry.parent().text(), QStringLiteral("Диетическое питание"));
    // The text is built from the name, the price with two decimals and the output, the last two in
    // brackets.
    EXPECT_EQ(entry.text(), name + QStringLiteral(" [") + formatNumber(Calc_Price_Bludo(w().menu(), 1, 0), u"0.00")
                                + QStringLiteral("] [") + header.out + QStringLiteral("]"));
    EXPECT_EQ(selected(tree()), QStringLiteral("blu00020001"));
    EXPECT_EQ(tree().node(QStringLiteral("mmn0001")).image(), MainImage::Product);
    EXPECT_EQ(registered(), 1);
    // Addresses are compared: the window must work on the shared menu itself and not on a copy.
    EXPECT_EQ(&w().menu(), &workingMenu());

    // Into the second variant the point of sale stays locked; the first variant
    // empty, a deletion unlocks it.
    EXPECT_FALSE(points().isEnabled());
    // The add left its new entry selected, so this deletes it and empties the menu.
    del();
    EXPECT_TRUE(points().isEnabled());
    EXPECT_TRUE(w().menu().isEmpty());

    // A product stands for its dish; a group and a dish entry for their variant;
    // the same dish twice gives two entries.
    add(QStringLiteral("pro000200010002"), QStringLiteral("mmn0001"));
    // The target is a group of another kind of key, yet the dish goes to the end of variant 1, as
    // entry 2.
    add(QStringLiteral("blu00020001"), QStringLiteral("smn00010001"));
    add(QStringLiteral("blu00020002"), QStringLiteral("blu00010002"));
    EXPECT_EQ(entries(1), QStringList({name + QStringLiteral(":1"), name + QStringLiteral(":2"), dishName(QStringLiteral("blu00020002")) + QStringLiteral(":3")}));
    EXPECT_EQ(selected(tree()), QStringLiteral("blu00010003"));
    EXPECT_FALSE(points().isEnabled());
    // One costing from before the deletion and three since: deleting an entry does not take its
    // register row away.
    EXPECT_EQ(registered(), 4);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(FrmMenuAddTest, TheTypedOutputScalesTheDishAndEnterAddsIt)
{
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0001"));
    // Copied from the dish at its own output, as the measure for the scaled ones.
    const double gross = w().menu().arrBludo_[1].Item(1)->clsProds().Brutto;
    const double base = Sum_Parts(w().menu().arrRation_[1].colBludo().Item(1)->clsProds().out);

    click(bl(), QStringLiteral("blu00020001"));
    out().setFocus();
    // QString::number() writes a dot, so it is turned into the comma of the field; a base of 7.25
    // is typed as "14,5".
    QTest::keyClicks(&out(), QString::number(base * 2).replace(u'.', u','));
    key(out(), Qt::Key_Return);
    // Enter adds the dish and hands the focus back to the recipe tree, ready for the next choice.
    EXPECT_TRUE(bl().hasFocus());
    // The dishes count from 1, so upper() is their number; the check also guards the access below.
    ASSERT_EQ(w().menu().arrBludo_.upper(), 2);
    EXPECT_DOUBLE_EQ(w().menu().arrBludo_[2].Item(1)->clsProds().Brutto, gross * 2);
    EXPECT_EQ(selected(tree()), QStringLiteral("blu00010002"));

    // A typed "." is the decimal comma: "1.5" is an output of 1,5, not 15.
    click(bl(), QStringLiteral("blu00020001"));
    // The typed keys would otherwise join any text still in the field.
    out().clear();
    out().setFocus();
    QTest::keyClicks(&out(), QStringLiteral("1.5"));
    EXPECT_EQ(out().text(), QStringLiteral("1,5"));
    key(out(), Qt::Key_Return);
    ASSERT_EQ(w().menu().arrBludo_.upper(), 3);
    // The gross is scaled by 1.5 / base: with 0.05 at an output of 250 it is 0.0003. Reading the
    // text as 15 would give ten times that.
    EXPECT_DOUBLE_EQ(w().menu().arrBludo_[3].Item(1)->clsProds().Brutto, gross * 1.5 / base);
}

TEST_F(FrmMenuAddTest, ABaseAddsItsDishesInOrderIntoOneVariantAndTheRootEveryBase)
{
    // Clicking a base lists its dishes; before that its child count could not be used.
    click(bl(), QStringLiteral("bbl00010003"));
    const TreeNode base = bl().node(QStringLiteral("bbl00010003"));
    QStringList names;
    // The expected entry number equals the dish's place in its base, which is what fixes the
    // order.
    for (int i = 1; i <= base.childCount(); ++i)
        names << dishNameOf(base.child(i).text()) + u':' + QString::number(i);
    int rebuilds = 0;
    // The counting ends with the test: the window's teardown resets the model again.
    QObject counting;
    // The counter object is the connection's context, so the connection ends with it. Being
    // declared after rebuilds, it is destroyed first, and the lambda cannot touch a dead counter.
    QObject::connect(tree().model(), &QAbstractItemModel::modelReset, &counting, [&] { ++rebuilds; });
    add(QStringLiteral("bbl00010003"), QStringLiteral("mmn0003"));
    EXPECT_EQ(entries(3), names);
    // One reset for the whole base, not one for each dish.
    EXPECT_EQ(rebuilds, 1);
    // The last dish added is selected; its number is padded to four digits, so 12 dishes give
    // blu00030012.
    EXPECT_EQ(selected(tree()), QStringLiteral("blu0003") + QStringLiteral("%1").arg(names.size(), 4, 10, QChar(u'0')));
    EXPECT_EQ(selected(bl()), QStringLiteral("bbl00010003"));
    EXPECT_TRUE(base.isExpanded());
    // Only the box of the lines costed at 0 (see the test below).
    ASSERT_EQ(sink_.records().size(), 1u) << sink_.texts().join(u'|').toStdString();
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Information);
    sink_.clear();

    // The root: every dish of every base, all into the variant selected.
    w().Clear_Menu(false);
    // Set back after the clearing, so that only the resets of the next add are counted.
    rebuilds = 0;
    add(QStringLiteral("mbl0001"), QStringLiteral("mmn0002"));
    int dishes = 0;
    // The bases are listed by the add itself, so their dishes are counted after it.
    for (int n = 1; n <= 3; ++n)
        dishes += bl().node(QStringLiteral("bbl0001000") + QString::number(n)).childCount();
    EXPECT_EQ(entries(2).size(), dishes);
    EXPECT_TRUE(entries(1).isEmpty());
    // The root is worked base by base, with one rebuild for each of the three.
    EXPECT_EQ(rebuilds, 3);
    // Clearing the menu left the register rows of the first add in place.
    EXPECT_EQ(registered(), names.size() + dishes);
}

// The sample's potatoes and eggs have two price lines each; a product without
// any is made here. Each command tells them in one box, after its tree is
// rebuilt; the costs stay 0.
TEST_F(FrmMenuAddTest, LinesCostedAtZeroAreToldOnceAfterEachCommand)
{
    // The price lines go before any costing, which makes the split peas the product without a
    // price.
    SampleDb(basePath(config().Calc_Base_File))
        .exec(QStringLiteral(R"(DELETE FROM dt102 WHERE "KodProd" = 63 AND "ID_Sel" > 0)"));
    const QString heading = QStringLiteral("Стоимость продуктов принята равной 0:");
    const QString soup = QStringLiteral("Суп картофельный с горохом");
    QString soupKey;
    // Each base is clicked to list its dishes, or the search below would not meet them.
    for (int n = 1; n <= 3; ++n)
        click(bl(), QStringLiteral("bbl0001000") + QString::number(n));
    for (int i = 1; i <= bl().count(); ++i) {
        if (isBl(bl().node(i).key()) && dishName(bl().node(i).key()) == soup)
            soupKey = bl().node(i).key();
    }
    // Without the soup the key would be empty and the rest meaningless.
    ASSERT_FALSE(soupKey.isEmpty());

    add(soupKey, QStringLiteral("mmn0001"));
    ASSERT_EQ(sink_.records().size(), 1u) << sink_.texts().join(u'|').toStdString();
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Information);
    EXPECT_EQ(sink_.texts()[0], heading + QStringLiteral("\nГорох шлифованный колотый — ") + soup + QStringLiteral(": нет строки цены")
                                   + QStringLiteral("\nКартофель свежий — ") + soup + QStringLiteral(": несколько строк цены"));
    EXPECT_EQ(selected(tree()), QStringLiteral("blu00010001")); // the box came after the rebuild
    // The zero must stay with the two products told in the box; the other lines of the dish keep a
    // real cost.
    for (const auto& line : w().menu().arrBludo_[1]) {
        const clsProds& p = line->clsProds();
        if (p.FullName == QStringLiteral("Картофель свежий") || p.FullName == QStringLiteral("Горох шлифованный колотый"))
            EXPECT_EQ(p.En, 0) << p.FullName.toStdString();
        else
            EXPECT_GT(p.En, 0) << p.FullName.toStdString();
    }

    // A base: one box for all its dishes, each product of a dish once.
    sink_.clear();
    // Characters 3 to 6 of a dish key are its base: blu00020005 gives 0002 and so bbl00010002.
    const QString base = QStringLiteral("bbl0001") + soupKey.mid(3, 4);
    add(base, QStringLiteral("mmn0003"));
    QStringList expected;
    // Slot 1 is the soup added above, so the dishes of the base start at 2.
    for (int k = 2; k <= w().menu().arrBludo_.upper(); ++k) {
        for (const auto& line : w().menu().arrBludo_[k]) {
            const clsProds& p = line->clsProds();
            QString told = p.FullName + QStringLiteral(" — ") + p.NameND + QStringLiteral(": ");
            if (p.FullName == QStringLiteral("Картофель свежий") || p.FullName == QStringLiteral("Яйца куриные столовые"))
                told += QStringLiteral("несколько строк цены");
            else if (p.FullName == QStringLiteral("Горох шлифованный колотый"))
                told += QStringLiteral("нет строки цены");
            else
                continue;
            // A product standing on two lines of one dish is told once; the same product in
            // another dish has another text and is told again.
            if (!expected.contains(told))
                expected << told;
        }
    }
    // With a single expected line the test could not tell one common box from a box for each dish.
    ASSERT_GT(expected.size(), 1);
    EXPECT_EQ(sink_.texts(), QStringList{heading + u'\n' + expected.join(u'\n')});

    // The root: one box, not one per base; a dish without such lines: none.
    sink_.clear();
    add(QStringLiteral("mbl0001"), QStringLiteral("mmn0002"));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(sink_.texts()[0].startsWith(heading));
    sink_.clear();
    add(QStringLiteral("blu00020004"), QStringLiteral("mmn0002"));
    EXPECT_TRUE(sink_.texts().isEmpty()) << sink_.texts().join(u'|').toStdString();
}

// "dish i/n" per dish told, "end" for the end.
struct RecordingProgress : AddProgress {
    QStringList told;
    void adding(const QString& dish, int i, int n) override
    {
        told << QStringLiteral("%1 %2/%3").arg(dish).arg(i).arg(n);
    }
    void finished() override { told << QStringLiteral("end"); }
};

// Swaps the receiver of the progress messages for a recording one and compares the whole sequence,
// including the closing call.
TEST_F(FrmMenuAddTest, ABaseOrTheRootTellsEachDishWithItsNumberAmongAll)
{
    // The window is created first, so that the receiver saved on the next line is the one in use
    // while it is open.
    w();
    AddProgress* strip = addProgress();
    RecordingProgress progress;
    setAddProgress(&progress);
    // The root first, its bases not listed yet: they are counted.
    add(QStringLiteral("mbl0001"), QStringLiteral("mmn0002"));
    QStringList expected;
    int total = 0;
    for (int n = 1; n <= 3; ++n)
        total += bl().node(QStringLiteral("bbl0001000") + QString::number(n)).childCount();
    // The running number i goes on across the bases: with 3 dishes in the first and 4 in the
    // second of 7 in all, the second base starts at "4/7".
    for (int n = 1, i = 0; n <= 3; ++n) {
        const TreeNode base = bl().node(QStringLiteral("bbl0001000") + QString::number(n));
        for (int d = 1; d <= base.childCount(); ++d)
            expected << QStringLiteral("%1 %2/%3").arg(dishNameOf(base.child(d).text())).arg(++i).arg(total);
    }
    expected << QStringLiteral("end");
    EXPECT_EQ(progress.told, expected);

    // A base by itself counts from 1; a single dish tells nothing.
    progress.told.clear();
    add(QStringLiteral("bbl00010002"), QStringLiteral("mmn0001"));
    const TreeNode base = bl().node(QStringLiteral("bbl00010002"));
    ASSERT_GT(base.childCount(), 1);
    // One message for each dish and one for the end.
    EXPECT_EQ(progress.told.size(), base.childCount() + 1);
    EXPECT_EQ(progress.told.first(),
              QStringLiteral("%1 1/%2").arg(dishNameOf(base.child(1).text())).arg(base.childCount()));
    EXPECT_EQ(progress.told.last(), QStringLiteral("end"));
    progress.told.clear();
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0001"));
    EXPECT_TRUE(progress.told.isEmpty());
    // The recorder is a local object, so the former receiver must be back before it is destroyed.
    setAddProgress(strip);
}

// Each refused add is compared with a known state: one dish in the menu, its register row, and the
// selection made just before.
TEST_F(FrmMenuAddTest, AnAddThatCannotBeDoneChangesNothingAndKeepsTheSelection)
{
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002"));
    ASSERT_EQ(w().menu().arrBludo_.upper(), 1);
    const qint32 rows = registered();
    struct Case {
        const char* name;
        QString output;
        QString menuKey; // empty: no selection in the menu tree
        QStringList boxes;
    };
    // The box quotes the text as typed and names the window and the step.
    const QString badOutput = QStringLiteral("Выход указан неверно: '%1'\nfrmMenu\nAdd_Bludo_To_Menu\nКод: 0");
    const Case cases[] = {
        {"no insertion point", QStringLiteral(""), QStringLiteral(""), {QStringLiteral("Необходимо выделить область вставки")}},
        {"not a sum of parts", QStringLiteral("1,2,3"), QStringLiteral("mmn0001"), {badOutput.arg(QStringLiteral("1,2,3"))}},
        {"below zero", QStringLiteral("-5"), QStringLiteral("mmn0001"), {badOutput.arg(QStringLiteral("-5"))}},
    };
    for (const Case& c : cases) {
        // Puts the name of the case into the message of any check that fails in this round.
        SCOPED_TRACE(c.name);
        sink_.clear();
        click(bl(), QStringLiteral("blu00020001"));
        // An empty key stands for no selection, which selected() also reports as an empty text, so
        // one comparison below serves both.
        if (c.menuKey.isEmpty())
            tree().setCurrentItem(nullptr);
        else
            click(tree(), c.menuKey);
        // Set directly, so the text arrives whole without passing the field's key handling.
        out().setText(c.output);
        QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdAdd")), Qt::LeftButton);
        EXPECT_EQ(sink_.texts(), c.boxes);
        EXPECT_EQ(w().menu().arrBludo_.upper(), 1);
        EXPECT_EQ(registered(), rows);
        EXPECT_EQ(selected(tree()), c.menuKey);
        if (c.menuKey.isEmpty()) {
            EXPECT_EQ(sink_.records().at(0).title, QStringLiteral("Меню"));
        }
    }

    // A base checks the output once, not once per dish.
    sink_.clear();
    // The bad output is tested before the dishes are gone through, otherwise a box would come for
    // each of them.
    out().setText(QStringLiteral("1,2,3"));
    add(QStringLiteral("bbl00010003"), QStringLiteral("mmn0001"));
    EXPECT_EQ(sink_.texts(), QStringList{badOutput.arg(QStringLiteral("1,2,3"))});

    // A dish that cannot be costed: the variant selected before stays selected and
    // the point of sale follows the first variant.
    out().clear();
    w().Clear_Menu(false);
    // Without the register table a costing cannot be written down, so the add fails midway, after
    // the output has been accepted. registered() is of no use from here on.
    SampleDb(basePath(config().Calc_Base_File)).exec(QStringLiteral(R"(DROP TABLE "Реестр_Калькуляций")"));
    sink_.clear();
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002"));
    EXPECT_EQ(sink_.texts().size(), 1);
    EXPECT_TRUE(w().menu().isEmpty());
    // The failed dish leaves no entry to select, so the selection stays on the variant.
    EXPECT_EQ(selected(tree()), QStringLiteral("mmn0002"));
    EXPECT_TRUE(points().isEnabled());

    // No selection in the recipe tree: ">" does nothing.
    sink_.clear();
    bl().setCurrentItem(nullptr);
    QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdAdd")), Qt::LeftButton);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// The menu is filled directly here, without costing, to have four entries over two variants at
// hand.
TEST_F(FrmMenuAddTest, DeletingAVariantEmptiesItAndWithoutASelectionOnlyButtonRuns)
{
    WorkingMenu& menu = w().menu();
    menu.addEntry(1, pricedEntry(QStringLiteral("Борщ"), QStringLiteral("Супы"), {1}));
    menu.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {1}));
    menu.addEntry(1, pricedEntry(QStringLiteral("Оливье"), QStringLiteral("Салаты"), {1}));
    menu.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {1}));
    // Entries added straight to the menu do not show by themselves: the tree has to be rebuilt and
    // the controls set by Button().
    w().Generate_Tree_Menu();
    w().Button();
    EXPECT_FALSE(points().isEnabled());

    tree().setCurrentItem(nullptr);
    // With nothing selected the entries all stay.
    del();
    EXPECT_EQ(menu.entryCount(), 4);

    click(tree(), QStringLiteral("mmn0001"));
    del();
    EXPECT_TRUE(entries(1).isEmpty());
    // The other variant is untouched, and its entry keeps its number.
    EXPECT_EQ(entries(2), QStringList{QStringLiteral("Щи:1")});
    EXPECT_EQ(selected(tree()), QStringLiteral("mmn0001"));
    // Only the first variant counts for the lock: variant 2 still holds a dish, yet the point can
    // be chosen again.
    EXPECT_TRUE(points().isEnabled());
    // The emptied variant keeps its node, and only its groups and entries are gone.
    EXPECT_EQ(keys(tree()), QStringList({QStringLiteral("mmn0001"), QStringLiteral("mmn0002"), QStringLiteral("smn00020001"), QStringLiteral("blu00020001"), QStringLiteral("mmn0003")}));

    click(tree(), QStringLiteral("blu00020001"));
    del();
    EXPECT_TRUE(menu.isEmpty());
    EXPECT_TRUE(sink_.texts().isEmpty());
}

namespace {

class FrmMenuNoPointTest : public MenuWindowTest<EmptyBasesTest> {};

} // namespace

// The opposite of the mini costing window, which costs a dish without a point: here the add is
// refused and the menu stays empty.
TEST_F(FrmMenuNoPointTest, WithoutAPointOfSaleTheWindowOpensAndAddsNothing)
{
    addRecipeBase(QStringLiteral("Супы"), QStringLiteral("bl01"));
    addRecipeRow(QStringLiteral("bl01"), row({{1, QStringLiteral("Уха")}, {2, QStringLiteral("250")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld1")}, {21, QStringLiteral("Уха")}}));
    // Field 13 repeats the dish's field 15, bld1, which hangs this product under the dish. With a
    // product present, the box below can only come from the missing point.
    addRecipeRow(QStringLiteral("bl01"), row({{1, QStringLiteral("Уха")}, {13, QStringLiteral("bld1")}, {14, QStringLiteral("1")}, {15, QStringLiteral("pro1")}, {17, QStringLiteral("10")}, {21, QStringLiteral("Рыба")}}));
    // Opened after the recipe rows are written, so that the tree has them to show.
    open();
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Нет точек реализации\nПеред работой необходимо их добавить")});
    EXPECT_EQ(control<QComboBox>(w(), QStringLiteral("cboReal")).count(), 0);

    sink_.clear();
    add(QStringLiteral("blu00010001"), QStringLiteral("mmn0001"));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Ошибка, точка реализации отсутствует в списке")});
    EXPECT_TRUE(w().menu().isEmpty());
}
