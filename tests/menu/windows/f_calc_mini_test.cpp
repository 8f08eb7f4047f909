/*
 * Costs dishes in the fCalcMini window by mouse and key events and checks the grid, the costing
 * register and the message boxes. CalcMiniControls finds the controls and plays the user; a costed
 * dish lands in slot 1 of the window's menu, and the grid shows its product rows followed by the
 * total rows. registerRows() is taken before and after a step to tell whether a costing was
 * registered. Boxes go to sink_, which GridAtBox replaces for a while where the moment of a box
 * matters. Grid rows, grid columns and tree nodes count from 1, the string lists made from them
 * from 0.
 */
#include "menu/windows/f_calc_mini.h"

#include "common/base_func.h"
#include "common/tree_keys.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "empty_bases_test.h"
#include "menu/reg_calc.h"
#include "platform/grid.h"
#include "platform/simple_tree.h"
#include "platform/twips.h"
#include "recipes/recipe_catalogue.h"
#include "sample_bases_test.h"
#include "tools/sample_db.h"
#include "window_test.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

// The register is read anew before the count is taken, so rows written by the window since the
// last call are included. A failed read marks the test as failed but still returns a count.
int registerRows()
{
    EXPECT_TRUE(Read_Reg_Calc(QString(), false));
    return Rec_Count();
}

// What the window's controls are found by, and the user's ways of costing.
struct CalcMiniControls {
    // Only references are kept, so the object must not be used once its window is gone.
    explicit CalcMiniControls(fCalcMini& w)
        : window(w), tree(control<SimpleTree>(w, QStringLiteral("tvBases"))), grid(control<Grid>(w, QStringLiteral("sCalc"))),
          output(control<QLineEdit>(w, QStringLiteral("tOut"))), points(control<QComboBox>(w, QStringLiteral("cboReal")))
    {
    }

    void doubleClick(const TreeNode& node)
    {
        // visualItemRect() answers in viewport coordinates for the current scroll position, so
        // scrolling has to come first or the click could fall outside the viewport.
        tree.scrollToItem(node.item());
        const QPoint at = tree.visualItemRect(node.item()).center();
        // Qt's item views take a double-click as one only on the item that was pressed last, hence
        // the plain click before it.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    }
    void pressEnter(const TreeNode& node)
    {
        // The key event goes straight to the tree, so the tree needs no focus, but the node has to
        // be selected beforehand.
        node.select();
        QTest::keyClick(&tree, Qt::Key_Return);
    }
    // Cell texts of one column from top to bottom; grid row r is at index r - 1 of the list.
    QStringList column(QStringView key) const
    {
        QStringList texts;
        const int c = grid.columnIndex(key.toString());
        for (int r = 1; r <= grid.rowCount(); ++r)
            texts << grid.cellText(r, c);
        return texts;
    }

    fCalcMini& window;
    SimpleTree& tree;
    Grid& grid;
    QLineEdit& output;
    QComboBox& points;
};

class CalcMiniWindow : public WindowTest<SampleBasesTest> {
protected:
    // Each call opens the window through its menu command, so a test may call it again after
    // closing the first window.
    fCalcMini& open() { return openWindow<fCalcMini>(QStringLiteral("mnuCalcMini")); }
};

} // namespace

TEST_F(CalcMiniWindow, OpensWithTheFirstBasesDishesThePointsAndAnEmptyGrid)
{
    fCalcMini& w = open();
    CalcMiniControls c(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Предварительная калькуляция"));
    // The parent is the MDI subwindow, so this is the place of the whole frame, given in twips.
    EXPECT_EQ(w.parentWidget()->geometry(), twipsRect(60, 450, 10155, 6765));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lblReal")).text(), QStringLiteral("Калькуляция д&ля"));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lblReal")).buddy(), &c.points);
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lblBl")).text(), QStringLiteral("&База изделий (блюд) \"Велунта...\""));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lblBl")).buddy(), &c.tree);
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lOut")).text(), QStringLiteral("Выход:"));
    EXPECT_FALSE(c.points.isEditable());
    EXPECT_EQ(c.points.toolTip(), QStringLiteral("Для кого составляется меню"));
    EXPECT_GT(c.points.count(), 0);
    EXPECT_EQ(c.points.currentIndex(), 0);
    EXPECT_TRUE(c.output.text().isEmpty());

    // Ends the test here if the tree is empty, because the lines below read its first node.
    ASSERT_GT(c.tree.count(), 1);
    const TreeNode first = c.tree.node(1);
    EXPECT_TRUE(isLstKey(first.key()));
    EXPECT_GT(first.childCount(), 0);
    EXPECT_EQ(c.tree.selectedNode(), first);

    ASSERT_EQ(c.grid.columnCount(), 5);
    QStringList captions;
    for (int i = 1; i <= 5; ++i)
        captions << c.grid.columnCaption(i);
    EXPECT_EQ(captions, QStringList({QStringLiteral("№"), QStringLiteral("Сырье"), QStringLiteral("Норма"), QStringLiteral("Цена"), QStringLiteral("Сумма")}));
    // The number column is hidden but keeps its index and its place, so the products are column 2
    // and the first visible one.
    EXPECT_FALSE(c.grid.columnVisible(1));
    EXPECT_EQ(c.grid.columnWidth(2), 300);
    EXPECT_EQ(c.grid.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(c.grid.font().pointSizeF(), 8.25);
    EXPECT_EQ(c.grid.rowCount(), 0);
    EXPECT_TRUE(sink_.records().empty());
}

// Both ways of costing must give the same grid, and repeating the same dish must register a new
// costing rather than reuse the last one.
TEST_F(CalcMiniWindow, DoubleClickAndEnterCostTheDishAndRegisterEachCosting)
{
    CalcMiniControls c(open());
    const TreeNode dish = c.tree.node(1).child(1);
    // Taken after opening and before the first costing, so the later counts measure the costings
    // alone.
    const int before = registerRows();

    c.doubleClick(dish);
    const int products = c.window.menu().arrBludo_[1].Count();
    ASSERT_GT(products, 0);
    // Three total rows follow the products: a dish of 8 products gives 11 rows.
    ASSERT_EQ(c.grid.rowCount(), products + 3);
    const QStringList names = c.column(u"сыр");
    // Index products is grid row products + 1, the first of the total rows.
    EXPECT_EQ(names.mid(products), QStringList({QStringLiteral("Общая стоимость сырьевого набора на 100 блюд"),
                                                QStringLiteral("Продажная цена одного блюда"), QStringLiteral("Выход в готовом виде")}));
    EXPECT_TRUE(c.grid.cellBold(products + 1, 2));
    EXPECT_FALSE(c.grid.cellBold(1, 2));
    EXPECT_EQ(c.column(u"сум").last(), dishOutputOf(dish.text()));
    EXPECT_EQ(c.column(u"нор").first().section(u',', 1).size(), 3); // three decimals
    EXPECT_EQ(registerRows(), before + 1);
    // Kept as a copy, because the next costing fills the same slot 1 and its first line then
    // carries the next register number.
    const QString firstCosting = c.window.menu().arrBludo_[1].Item(1)->clsProds().Num_In_Base;

    c.pressEnter(dish);
    EXPECT_EQ(c.grid.rowCount(), products + 3);
    EXPECT_EQ(registerRows(), before + 2);
    EXPECT_EQ(c.window.menu().arrBludo_[1].Item(1)->clsProds().Num_In_Base.toInt(), firstCosting.toInt() + 1);

    // A base node costs nothing: the grid keeps the dish.
    c.doubleClick(c.tree.node(1));
    // A base is tried both ways as well; neither the rows nor the register may change.
    c.pressEnter(c.tree.node(1));
    EXPECT_EQ(c.grid.rowCount(), products + 3);
    EXPECT_EQ(registerRows(), before + 2);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(CalcMiniWindow, TheTypedOutputRescalesNormsAndSums)
{
    CalcMiniControls c(open());
    const TreeNode dish = c.tree.node(1).child(1);
    c.pressEnter(dish);
    const auto& own = c.window.menu().arrBludo_[1];
    // The base figures are copied while the output field is empty, that is at the dish's own
    // output; the second costing below fills the same slot.
    const double baseGross = own.Item(1)->clsProds().Brutto;
    const double baseCost = own.Item(1)->clsProds().En;
    const double baseOutput = Sum_Parts(dishOutputOf(dish.text()));

    // The letter is dropped and the digits stay, leaving "15".
    QTest::keyClicks(&c.output, QStringLiteral("1a5"));
    // keyClicks() passes its text through Latin-1, which has no Cyrillic letters, so this one is
    // sent as an event carrying its own text.
    QTest::sendKeyEvent(QTest::Click, &c.output, Qt::Key_unknown, QStringLiteral("б"), Qt::NoModifier);
    QTest::keyClicks(&c.output, QStringLiteral("0/5\\0"));
    EXPECT_EQ(c.output.text(), QStringLiteral("150/5\\0"));
    // Delete as X11 sends it, with the DEL character's text.
    QTest::keyClick(&c.output, Qt::Key_Home);
    // The field's filter sees a character that is no digit here and must still let the key act:
    // the leading "1" goes.
    QTest::sendKeyEvent(QTest::Click, &c.output, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier);
    EXPECT_EQ(c.output.text(), QStringLiteral("50/5\\0"));
    // A typed "." is the decimal comma.
    c.output.clear();
    QTest::keyClicks(&c.output, QStringLiteral("300.5"));
    EXPECT_EQ(c.output.text(), QStringLiteral("300,5"));
    c.pressEnter(dish);
    // The norms and sums grow with the output and are shown for 100 dishes. With a base output of
    // 250 the ratio is 300.5 / 250 = 1.202, and a gross of 0.05 shows as 0.05 * 1.202 * 100 =
    // 6.01.
    const double ratio = 300.5 / baseOutput;
    EXPECT_DOUBLE_EQ(c.grid.cellValue(1, 3).toDouble(), baseGross * ratio * 100);
    EXPECT_DOUBLE_EQ(c.grid.cellValue(1, 5).toDouble(), baseCost * ratio * 100);
    // The last row shows the output as typed, not the dish's own.
    EXPECT_EQ(c.column(u"сум").last(), QStringLiteral("300,5"));
}

// A good costing goes first, so that there are rows for the refusal to clear.
TEST_F(CalcMiniWindow, ARefusedDishEmptiesTheGrid)
{
    CalcMiniControls c(open());
    const TreeNode dish = c.tree.node(1).child(1);
    c.pressEnter(dish);
    ASSERT_GT(c.grid.rowCount(), 0);
    const int before = registerRows();

    // setText() bypasses the key events, so this text reaches the field whatever the keys let
    // through.
    c.output.setText(QStringLiteral(",,"));
    c.pressEnter(dish);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Выход указан неверно: ',,'"))) << sink_.texts().join(u'\n').toStdString();
    EXPECT_EQ(c.grid.rowCount(), 0);
    // The refusal comes before anything is written to the register.
    EXPECT_EQ(registerRows(), before);
}

// Records how many grid rows stood when each box came.
struct GridAtBox : RecordingSink {
    explicit GridAtBox(const Grid& g) : grid(g) {}
    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override
    {
        // The count is taken before the call is passed on, so it is the state of the grid at the
        // moment the box arrives.
        rows << grid.rowCount();
        return RecordingSink::show(title, text, icon, buttons);
    }
    const Grid& grid;
    QList<int> rows;
};

TEST_F(CalcMiniWindow, ProductsCostedAtZeroAreToldAfterTheGridIsFilled)
{
    CalcMiniControls c(open());
    GridAtBox boxes(c.grid);
    // From here the boxes go to a local object; sink_ has to be put back before the test ends, or
    // the sink would point at a destroyed one.
    setMessageSink(&boxes);
    TreeNode soup;
    for (int i = 1; i <= c.tree.node(1).childCount(); ++i) {
        if (dishNameOf(c.tree.node(1).child(i).text()) == QStringLiteral("Суп картофельный с горохом"))
            soup = c.tree.node(1).child(i);
    }
    // A default TreeNode tests as false, so this catches a sample without the soup.
    ASSERT_TRUE(soup);
    c.doubleClick(soup);
    setMessageSink(&sink_);
    const int products = c.window.menu().arrBludo_[1].Count();
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("Стоимость продуктов принята равной 0:\n"
                                         "Картофель свежий — Суп картофельный с горохом: несколько строк цены")});
    EXPECT_EQ(boxes.records()[0].icon, MsgIcon::Information);
    // One entry means one box, and its value shows that the products and the three totals were
    // already in the grid.
    EXPECT_EQ(boxes.rows, QList<int>{products + 3});
    // indexOf() gives -1 for a missing product, which becomes 0 here and fails the check below;
    // otherwise the + 1 turns the list index into a grid row.
    const int potato = int(c.column(u"сыр").indexOf(QStringLiteral("Картофель свежий"))) + 1;
    ASSERT_GT(potato, 0);
    EXPECT_EQ(c.grid.cellValue(potato, 5).toDouble(), 0);
}

// A VAT rate the settings accept but no price survives: one overflow box,
// after the grid is filled; the VAT row stays empty, every other cell shows.
TEST_F(CalcMiniWindow, AnOverflowingPriceWithVatIsOneBoxAndTheOtherCellsStillShow)
{
    CalcMiniControls c(open());
    const TreeNode dish = c.tree.node(1).child(1);
    c.pressEnter(dish);
    const int products = c.window.menu().arrBludo_[1].Count();
    // The sums without VAT serve as the expected values for the second costing.
    const QStringList sums = c.column(u"сум");
    ASSERT_EQ(sums.size(), products + 3);

    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));
    // 1E308 still fits a double, whose limit is about 1.8E308, so the rate itself is readable and
    // only the price worked out with it overflows. The window is already open: the settings are
    // picked up at the next costing.
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("1E308"));
    GridAtBox boxes(c.grid);
    setMessageSink(&boxes);
    c.pressEnter(dish);
    setMessageSink(&sink_);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Ошибка выполнения 6:\nПереполнение")});
    EXPECT_EQ(boxes.rows, QList<int>{products + 4});
    ASSERT_EQ(c.grid.rowCount(), products + 4);
    // The VAT row stands between the price and the output: index products + 2 is grid row products
    // + 3, and the output moves down to products + 4.
    EXPECT_EQ(c.column(u"сыр")[products + 2], QStringLiteral("Цена с НДС"));
    QStringList expected = sums;
    // Inserting one empty text into the earlier sums gives the full expected column, so a change
    // in any other cell is noticed too.
    expected.insert(products + 2, QString());
    EXPECT_EQ(c.column(u"сум"), expected);
}

// Column widths and places are written to the settings as the header changes and read back when
// the window opens again.
TEST_F(CalcMiniWindow, ColumnWidthAndOrderAreRememberedForTheNextOpening)
{
    {
        // The inner scope ends the use of these references before the window is opened a second
        // time.
        CalcMiniControls c(open());
        QHeaderView* header = c.grid.table()->horizontalHeader();
        // Header sections count from 0, so section 1 is grid column 2.
        header->resizeSection(1, 345); // "сыр", as the user drags it
        EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сыр@Width"), QStringLiteral("")), QStringLiteral("345"));
        // moveSection() wants visual positions, so the logical sections 4 and 1 are translated
        // first. The hidden number column keeps position 1, which puts the sum at 2 and the
        // products at 3.
        header->moveSection(header->visualIndex(4), header->visualIndex(1)); // "сум" before "сыр"
        EXPECT_EQ(getSetting(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@сум@Order"), QStringLiteral("")), QStringLiteral("2"));
        c.window.parentWidget()->close();
        // Lets the events queued by the closing run before the next opening.
        QCoreApplication::processEvents();
    }
    CalcMiniControls again(open());
    EXPECT_EQ(again.grid.columnWidth(2), 345);
    EXPECT_EQ(again.grid.columnPosition(QStringLiteral("сум")), 2);
    EXPECT_EQ(again.grid.columnPosition(QStringLiteral("сыр")), 3);

    // A remembered sort column leaves the costing rows in their order.
    saveSettingByName(QStringLiteral("fCalcMini"), QStringLiteral("sCalc@SortCol"), QStringLiteral("2"));
    // Called after the sort column is saved, so that both this call and the costing below run with
    // the setting in place.
    again.window.Form_SGR_Calc();
    again.pressEnter(again.tree.node(1).child(1));
    // With three totals at the end, index rowCount - 3 is the first of them; rows sorted by
    // product name would put another text there.
    EXPECT_EQ(again.column(u"сыр").mid(again.grid.rowCount() - 3, 1),
              QStringList{QStringLiteral("Общая стоимость сырьевого набора на 100 блюд")});
}

// At the designed size a long dish text scrolls sideways, whole, rather than being cut.
TEST_F(CalcMiniWindow, LongDishTextsScrollSidewaysWhole)
{
    CalcMiniControls c(open());
    const TreeNode base = c.tree.node(1);
    // The dishes become visible rows only once the base is expanded, and the event run lets the
    // tree lay them out before it is measured.
    base.setExpanded(true);
    QCoreApplication::processEvents();
    int widest = 0;
    for (int i = 1; i <= base.childCount(); ++i)
        widest = std::max(widest, c.tree.fontMetrics().horizontalAdvance(base.child(i).text()));
    // A precondition: if all texts fitted, the checks below would prove nothing about scrolling.
    ASSERT_GT(widest, c.tree.viewport()->width()) << "the sample needs a dish wider than the tree";
    EXPECT_GE(c.tree.columnWidth(0), widest);
    EXPECT_GT(c.tree.horizontalScrollBar()->maximum(), 0);
}

// The MDI area maximises a window opened while the active one is maximised; the
// designed place is then the one it returns to.
TEST_F(CalcMiniWindow, OpenedWhileAnotherWindowIsMaximisedItIsMaximisedToo)
{
    QWidget* menu = openWindow<QWidget>(QStringLiteral("menu")).parentWidget();
    menu->showMaximized();
    // Gives the window state time to settle before the next window is opened.
    QTest::qWait(30);
    auto* sub = qobject_cast<QMdiSubWindow*>(open().parentWidget());
    // The cast gives null if the parent is not an MDI subwindow.
    ASSERT_NE(sub, nullptr);
    QTest::qWait(30);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), sub->mdiArea()->viewport()->rect());
    sub->showNormal();
    EXPECT_EQ(sub->geometry(), twipsRect(60, 450, 10155, 6765));
}

// Resizing must never hand the controls a size that does not fit; such steps are left out and the
// control keeps its last size.
TEST_F(CalcMiniWindow, ATinyWindowSkipsTheStepsThatDoNotFit)
{
    CalcMiniControls c(open());
    QWidget* sub = c.window.parentWidget();
    sub->resize(800, 600);
    const QRect tree = c.tree.geometry();
    // The tree gets two fifths of the width less 200 twips. At 15 twips to the pixel that is
    // (12000 - 200) * 2 / 5 = 4720 twips for 800 pixels.
    EXPECT_EQ(tree.width(), twipsToPixels((pixelsToTwips(800) - 200) * 2 / 5.0));
    sub->resize(40, 30);
    QCoreApplication::processEvents();
    // Still the size from the 800 by 600 layout.
    EXPECT_EQ(c.tree.geometry().size(), tree.size());
    EXPECT_TRUE(sink_.records().empty());
}

// Without points of sale: the list's boxes, and the dish is costed without a point.
TEST_F(CalcMiniWindow, WithoutPointsOfSaleTheDishIsStillCosted)
{
    // The rows go before the window opens, because the list of points is filled at opening, where
    // the first box comes from.
    SampleDb(basePath(config().Calc_Base_File)).exec(QStringLiteral("DELETE FROM dt103"));
    CalcMiniControls c(open());
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Нет точек реализации\nПеред работой необходимо их добавить")});
    EXPECT_EQ(c.points.count(), 0);
    // Leaves only the box of the costing for the next comparison.
    sink_.clear();
    c.pressEnter(c.tree.node(1).child(1));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Ошибка, точка реализации отсутствует в списке")});
    // More than the three total rows means that products were listed too.
    EXPECT_GT(c.grid.rowCount(), 3);
}

namespace {

class CalcMiniRefusal : public WindowTest<EmptyBasesTest> {};

} // namespace

TEST_F(CalcMiniRefusal, ADishWithoutProductsGivesItsBoxAndNoRows)
{
    // With a point present, the box about missing points cannot mix with the one expected below.
    addPoint(1, QStringLiteral("Буфет"));
    addRecipeBase(QStringLiteral("Сборник"), QStringLiteral("bl01"));
    // A dish row with no product row under it, which is the whole case.
    addRecipeRow(QStringLiteral("bl01"), row({{1, QStringLiteral("Чай")}, {2, QStringLiteral("200")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld1")}, {21, QStringLiteral("Чай")}}));
    CalcMiniControls c(openWindow<fCalcMini>(QStringLiteral("mnuCalcMini")));
    ASSERT_EQ(c.tree.node(1).childCount(), 1);
    c.pressEnter(c.tree.node(1).child(1));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("В блюде нет продуктов!\nДобавление невозможно")});
    EXPECT_EQ(c.grid.rowCount(), 0);
    EXPECT_EQ(registerRows(), 0);
}
