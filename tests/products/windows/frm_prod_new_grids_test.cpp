/*
 * Tests the three grids of the products window: price lines (sgrPrice), markup rules (sgrNac) and
 * processing or months (sgrMeh). A test fills the databases, opens the window, starts an edit in a
 * cell, types into the editor laid over it and leaves it. It then compares the cell, the database
 * row read directly from the file and the boxes in the sink. The grids depend on each other: the
 * selected price line gives the base for the prices in the markup grid. Menu choices and answers
 * are set before the click that asks for them.
 */
#include "config/configuration.h"
#include "config/settings_store.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"
#include "products_window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTableWidget>

#include <functional>

namespace {

// Product 10 with price lines from suppliers 1 (100, kg) and 2 (200, g), a rule at
// point 2 of markup 10; product 20 seasonal; points 1 "Столовая", 2 "Буфет".
class FrmProdNewGridsTest : public ProductsWindowTest {
protected:
    frmProdNew& openGoods()
    {
        QJsonArray products = {product(10, QStringLiteral("Говядина")),
                               product(20, QStringLiteral("Капуста"), {}, true)};
        // The data set knows only supplier 1 and unit 1, so the second of each is added by hand
        // before the price lines that refer to them. The window is opened last and so reads all of
        // it.
        open(products);
        const QString calc = config().Calc_Base_File;
        write(calc, QStringLiteral("INSERT INTO dt101 (ID, l1) VALUES (2, 'Рынок')"));
        write(calc, QStringLiteral("INSERT INTO dt105 (ID, Pref, Koef) VALUES (2, 'г', 0.001)"));
        write(calc, QStringLiteral(R"(INSERT INTO dt102 ("KodProd", "ID_Sel", "Price", "EdI", "Kol") VALUES (10, 1, 100, 1, 5), (10, 2, 200, 2, 1))"));
        addPoint(1, QStringLiteral("Столовая"));
        addPoint(2, QStringLiteral("Буфет"));
        addRule(10, 2, 10);
        frmProdNew& w = openWindow<frmProdNew>(QStringLiteral("base_prod"));
        QTest::qWait(20);
        return w;
    }
    static Grid& grid(const QWidget& w, QStringView name) { return control<Grid>(w, name.toString()); }
    // Grid rows count from 1, so the loop runs up to and including rowCount.
    static QStringList cells(Grid& g, int column)
    {
        QStringList list;
        for (int row = 1; row <= g.rowCount(); ++row)
            list << g.cellText(row, column);
        return list;
    }
    // Starts an edit of the cell as F2 does; false when it was refused.
    static bool edit(Grid& g, int row, int column)
    {
        // The cell is selected first, as it would be for a user; in the price grid this also
        // changes the line that the markup prices are worked out from.
        g.selectCell(row, column);
        return g.startEdit(row, column);
    }
    static void enter(QWidget& editor) { QTest::keyClick(&editor, Qt::Key_Return); }
};

TEST_F(FrmProdNewGridsTest, PriceEditsChangeTheMarkupPricesAtOnce)
{
    frmProdNew& w = openGoods();
    Grid& price = grid(w, u"sgrPrice");
    Grid& nac = grid(w, u"sgrNac");
    EXPECT_EQ(cells(price, 1), QStringList({QStringLiteral("Поставщик"), QStringLiteral("Рынок")}));
    EXPECT_EQ(cells(price, 3), QStringList({QStringLiteral("100,00"), QStringLiteral("200,00")}));
    EXPECT_EQ(cells(price, 8), QStringList({QStringLiteral("кг"), QStringLiteral("г")}));
    EXPECT_EQ(cells(nac, 1), QStringList({QStringLiteral("Буфет")}));
    // The first price line is the base at the start: 100 plus the markup of 10 percent gives
    // 110,00.
    EXPECT_EQ(cells(nac, 3), QStringList({QStringLiteral("110,00")}));

    // Selecting the other line is enough to change the base: 200 plus 10 percent gives 220,00.
    price.selectCell(2, 1);
    EXPECT_EQ(cells(nac, 3), QStringList({QStringLiteral("220,00")}));

    QLineEdit& editor = control<QLineEdit>(w, QStringLiteral("txtEditPrice"));
    ASSERT_TRUE(edit(price, 2, 3));
    EXPECT_TRUE(editor.isVisible());
    // The letter and the minus are dropped, which leaves "30,5". The cell keeps the text as typed,
    // without a second decimal, and the markup price follows at once: 30.5 * 1.1 = 33.55.
    type(editor, QStringLiteral("3a0-,5"));
    EXPECT_EQ(editor.text(), QStringLiteral("30,5"));
    enter(editor);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(price.cellText(2, 3), QStringLiteral("30,5"));
    EXPECT_EQ(cells(nac, 3), QStringList({QStringLiteral("33,55")}));
    EXPECT_EQ(rows(config().Calc_Base_File, QStringLiteral(R"(SELECT "Price" FROM dt102 WHERE "ID_Sel" = 2)")),
              QList<QStringList>({{QStringLiteral("30.5")}}));

    // Esc leaves the cell and the line.
    ASSERT_TRUE(edit(price, 2, 4));
    type(editor, QStringLiteral("7"));
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(price.cellText(2, 4), QStringLiteral(""));
    // Column 2 is not open to editing, so the start is refused.
    EXPECT_FALSE(edit(price, 2, 2));

    // The unit list opens on the line's unit and stores the chosen one.
    QComboBox& units = control<QComboBox>(w, QStringLiteral("cboEDI"));
    ASSERT_TRUE(edit(price, 2, 8));
    EXPECT_EQ(units.currentText(), QStringLiteral("г"));
    // The first entry is "кг", whose ID 1 is what gets stored; the cell shows the name.
    units.setCurrentIndex(0);
    enter(units);
    EXPECT_EQ(price.cellText(2, 8), QStringLiteral("кг"));
    EXPECT_EQ(rows(config().Calc_Base_File, QStringLiteral(R"(SELECT "EdI" FROM dt102 WHERE "ID_Sel" = 2)")),
              QList<QStringList>({{QStringLiteral("1")}}));
    EXPECT_TRUE(sink_.texts().isEmpty());

    // No unit chosen: the cell empties and nothing is stored.
    ASSERT_TRUE(edit(price, 2, 8));
    // An index of -1 means no choice. The search for the unit then fails with a box that names
    // code 0, and the row keeps the unit 1 stored before.
    units.setCurrentIndex(-1);
    enter(units);
    EXPECT_EQ(price.cellText(2, 8), QStringLiteral(""));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Ошибка поиска ключа системы коэффициентов\nfrmProdNew\nRec_Postav\nКод: 0")}));
    EXPECT_EQ(rows(config().Calc_Base_File, QStringLiteral(R"(SELECT "EdI" FROM dt102 WHERE "ID_Sel" = 2)")),
              QList<QStringList>({{QStringLiteral("1")}}));
}

// Each editor drops the characters its cell does not take.
TEST_F(FrmProdNewGridsTest, EditorsFilterTypedCharacters)
{
    frmProdNew& w = openGoods();
    // The standard row takes no name, so a processing variant is added first; otherwise the last
    // case below could not start its edit.
    popups_.choose(1);
    QTest::mouseClick(grid(w, u"sgrMeh").table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // In the price grid "a" and "-" are dropped and "." turns into a comma, giving "1,2,5", and
    // Backspace leaves "1,2,". A markup may be negative, so its editor keeps the minus. The name
    // column of the processing grid takes all characters as typed, the point included.
    const struct {
        QStringView grid;
        int row, column;
        QStringView editor;
        QStringView expected; // after typing "1a.-2,5" and one Backspace: "." is the comma
    } cases[] = {
        {u"sgrPrice", 1, 3, u"txtEditPrice", u"1,2,"},
        {u"sgrPrice", 1, 4, u"txtEditPrice", u"1,2,"},
        {u"sgrNac", 1, 2, u"txtEdit", u"1,-2,"},
        {u"sgrMeh", 1, 2, u"txtEdit2", u"1,2,"},
        {u"sgrMeh", 1, 1, u"txtEdit2", u"1a.-2,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid.toString().toStdString() + " " + std::to_string(c.column));
        Grid& g = grid(w, c.grid);
        QLineEdit& editor = control<QLineEdit>(w, c.editor.toString());
        ASSERT_TRUE(edit(g, c.row, c.column));
        type(editor, QStringLiteral("1a.-2,5"));
        QTest::keyClick(&editor, Qt::Key_Backspace);
        EXPECT_EQ(editor.text(), c.expected.toString());
        // Leaves with Esc because texts such as "1,2," are no numbers and must not reach the
        // checks made on storing.
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
    }
    EXPECT_TRUE(sink_.texts().isEmpty());

}

// What the clerk types is what is stored: a "." typed or pasted in a number cell
// is the decimal comma.
TEST_F(FrmProdNewGridsTest, APointTypedOrPastedInANumberCellIsTheDecimalComma)
{
    frmProdNew& w = openGoods();
    Grid& price = grid(w, u"sgrPrice");
    QLineEdit& editor = control<QLineEdit>(w, QStringLiteral("txtEditPrice"));
    ASSERT_TRUE(edit(price, 1, 3));
    type(editor, QStringLiteral("120.75"));
    EXPECT_EQ(editor.text(), QStringLiteral("120,75"));
    enter(editor);
    EXPECT_EQ(price.cellText(1, 3), QStringLiteral("120,75"));

    ASSERT_TRUE(edit(price, 1, 4));
    // Pasted text does not come in as single key presses, so it needs its own check. The result is
    // read from the database as 2.5.
    QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    enter(editor);
    EXPECT_EQ(rows(config().Calc_Base_File, QStringLiteral(R"(SELECT "Price", "Nac" FROM dt102 WHERE "ID_Sel" = 1)")),
              QList<QStringList>({{QStringLiteral("120.75"), QStringLiteral("2.5")}}));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// Leaving an editor in any way but Esc stores what was typed, with the checks of
// Enter; Esc stores nothing.
TEST_F(FrmProdNewGridsTest, LeavingAnEditorStoresTheTypedValueAndEscDoesNot)
{
    // The window sits inside an MDI subwindow, and it is that one which has to be closed.
    const auto closeWindow = [](frmProdNew& w) { w.parentWidget()->close(); };
    // Each case leaves the editor in its own way after typing 55 over a stored price of 100. The
    // button ">" moves on to product 20, yet the value must still go to the line of product 10.
    // The case marked as closing has already closed its window, so the loop must not touch that
    // window again.
    const struct {
        const char* how;
        std::function<void(frmProdNew&)> leave;
        QStringView stored;
        bool closes = false;
    } cases[] = {
        {"Tab", [](frmProdNew& w) { QTest::keyClick(&control<QLineEdit>(w, QStringLiteral("txtEditPrice")), Qt::Key_Tab); }, u"55"},
        {"click on a name box",
         [](frmProdNew& w) { QTest::mouseClick(&control<QLineEdit>(w, QStringLiteral("txtSN")), Qt::LeftButton); }, u"55"},
        {"click on >", [](frmProdNew& w) { click(w, QStringLiteral("cmdForw")); }, u"55"},
        {"another window", [this](frmProdNew&) { openWindow(QStringLiteral("Поставщики")); }, u"55"},
        {"closing", closeWindow, u"55", true},
        {"Esc", [](frmProdNew& w) { QTest::keyClick(&control<QLineEdit>(w, QStringLiteral("txtEditPrice")), Qt::Key_Escape); }, u"100"},
    };
    // Called once for its data; the rows would be added twice if each case called it.
    openGoods();
    const QString calc = config().Calc_Base_File;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        frmProdNew& w = openWindow<frmProdNew>(QStringLiteral("base_prod"));
        QTest::qWait(20);
        QLineEdit& editor = control<QLineEdit>(w, QStringLiteral("txtEditPrice"));
        ASSERT_TRUE(edit(grid(w, u"sgrPrice"), 1, 3));
        type(editor, QStringLiteral("55"));
        c.leave(w);
        EXPECT_EQ(rows(calc, QStringLiteral(R"(SELECT "Price" FROM dt102 WHERE "ID_Sel" = 1)")),
                  QList<QStringList>({{c.stored.toString()}}));
        EXPECT_TRUE(sink_.texts().isEmpty());
        // Puts the price back to 100, so that a case which stores nothing cannot pass on the value
        // of the one before.
        write(calc, QStringLiteral(R"(UPDATE dt102 SET "Price" = 100 WHERE "ID_Sel" = 1)"));
        if (!c.closes)
            closeWindow(w);
        QTest::qWait(20);
    }
}

// Enter ends and Esc cancels every editor's edit; the editing keys pass into the
// number editors as into the text ones.
TEST_F(FrmProdNewGridsTest, EditorKeysEndCancelAndEdit)
{
    frmProdNew& w = openGoods();
    const struct {
        QStringView grid;
        int row, column;
        QStringView editor;
    } cases[] = {
        {u"sgrPrice", 1, 3, u"txtEditPrice"}, {u"sgrPrice", 1, 8, u"cboEDI"}, {u"sgrNac", 1, 2, u"txtEdit"},
        {u"sgrNac", 1, 1, u"cboEdit"},        {u"sgrMeh", 1, 2, u"txtEdit2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor.toString().toStdString());
        Grid& g = grid(w, c.grid);
        QWidget& editor = control<QWidget>(w, c.editor.toString());
        const QString before = g.cellText(c.row, c.column);
        ASSERT_TRUE(edit(g, c.row, c.column));
        if (auto* line = qobject_cast<QLineEdit*>(&editor)) {
            // Takes away the first character and the last but one. For "100,00" Home and Delete
            // leave "00,00", then End, Left and Backspace leave "00,0", which is what the
            // expression below builds from the old text.
            QTest::keyClick(line, Qt::Key_Home);
            // Delete as X11 sends it, typing the DEL character.
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier);
            QTest::keyClick(line, Qt::Key_End);
            QTest::keyClick(line, Qt::Key_Left);
            QTest::keyClick(line, Qt::Key_Backspace);
            EXPECT_EQ(line->text(), before.mid(1, before.size() - 3) + before.right(1));
        }
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_FALSE(g.inEdit());
        EXPECT_EQ(g.cellText(c.row, c.column), before);
        // The grid keeps the keyboard, so that the next cell can be reached and edited.
        EXPECT_EQ(QApplication::focusWidget(), g.table());
        ASSERT_TRUE(edit(g, c.row, c.column));
        // The second edit is left with Enter and its value untouched, so no box may come up for
        // any of the editors.
        enter(editor);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_FALSE(g.inEdit());
        EXPECT_EQ(QApplication::focusWidget(), g.table());
    }
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// A list editor's own drop-down takes the focus without ending the edit, so that a
// unit or a point can be chosen with the mouse.
TEST_F(FrmProdNewGridsTest, OpeningAListEditorKeepsTheEdit)
{
    frmProdNew& w = openGoods();
    const struct {
        QStringView grid;
        int column;
        QStringView editor;
        // Each case picks an entry other than the one the cell holds, so that the change can be
        // seen.
        QStringView chosen;
    } cases[] = {{u"sgrPrice", 8, u"cboEDI", u"г"}, {u"sgrNac", 1, u"cboEdit", u"Столовая"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor.toString().toStdString());
        Grid& g = grid(w, c.grid);
        QComboBox& list = control<QComboBox>(w, c.editor.toString());
        ASSERT_TRUE(edit(g, 1, c.column));
        list.showPopup();
        // Gives the change of focus time to arrive; an edit ended by it would show in the next
        // check.
        QTest::qWait(20);
        EXPECT_TRUE(g.inEdit());
        EXPECT_TRUE(list.isVisible());
        list.setCurrentIndex(list.findText(c.chosen.toString()));
        list.hidePopup();
        QTest::qWait(20);
        // Stops here if closing the drop-down has ended the edit, since Enter would then go to a
        // hidden list.
        ASSERT_TRUE(g.inEdit());
        enter(list);
        EXPECT_EQ(g.cellText(1, c.column), c.chosen.toString());
    }
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// Getting the focus selects a name box's whole text, and a grid's first cell
// when it has rows and no selected cell.
TEST_F(FrmProdNewGridsTest, GettingTheFocusSelects)
{
    frmProdNew& w = openGoods();
    QLineEdit& other = control<QLineEdit>(w, QStringLiteral("txtFN"));
    for (QStringView name : {u"txtFN", u"txtSN"}) {
        QLineEdit& box = control<QLineEdit>(w, name.toString());
        box.setText(QStringLiteral("Говядина"));
        // The focus has to come from another control, or setFocus would change nothing. Placing
        // the cursor at 0 also removes any selection left over, so the one found afterwards comes
        // from the focus.
        control<QPushButton>(w, QStringLiteral("cmdAdd")).setFocus();
        box.setCursorPosition(0);
        box.setFocus();
        EXPECT_EQ(box.selectedText(), box.text()) << name.toString().toStdString();
    }
    // A selection of 0, 0 stands for none and turns into the first cell, 1, 1. A cell selected
    // before, such as 2, 4, stays selected.
    const struct {
        QStringView grid;
        int row, column; // selected before
        int selectedRow, selectedColumn;
    } cases[] = {
        {u"sgrPrice", 0, 0, 1, 1}, {u"sgrNac", 0, 0, 1, 1}, {u"sgrMeh", 0, 0, 1, 1},
        {u"sgrPrice", 2, 4, 2, 4}, {u"sgrMeh", 1, 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid.toString().toStdString() + " " + std::to_string(c.row));
        Grid& g = grid(w, c.grid);
        other.setFocus();
        g.selectCell(c.row, c.column);
        g.table()->setFocus();
        EXPECT_EQ(g.selectedRow(), c.selectedRow);
        EXPECT_EQ(g.selectedColumn(), c.selectedColumn);
    }
    // Without rows nothing is selected.
    click(w, QStringLiteral("cmdForw"));
    // Product 20 has no price lines, so its grid is empty and the selected row stays 0.
    Grid& price = grid(w, u"sgrPrice");
    ASSERT_EQ(price.rowCount(), 0);
    other.setFocus();
    price.table()->setFocus();
    EXPECT_EQ(price.selectedRow(), 0);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(FrmProdNewGridsTest, MarkupRulesAreAddedPricedAndDeleted)
{
    frmProdNew& w = openGoods();
    Grid& nac = grid(w, u"sgrNac");
    // The menu adds a row; its point list offers only the free point.
    popups_.choose(1);
    QTest::mouseClick(nac.table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(nac.rowCount(), 2);
    QComboBox& points = control<QComboBox>(w, QStringLiteral("cboEdit"));
    ASSERT_TRUE(edit(nac, 2, 1));
    // Буфет is already used by the first row, so Столовая is the only entry. Nothing is
    // preselected for the new row.
    ASSERT_EQ(points.count(), 1);
    EXPECT_EQ(points.itemText(0), QStringLiteral("Столовая"));
    EXPECT_EQ(points.currentIndex(), -1);
    enter(points); // nothing chosen: nothing happens
    EXPECT_TRUE(points.isVisible());
    points.setCurrentIndex(0);
    enter(points);
    EXPECT_EQ(cells(nac, 1), QStringList({QStringLiteral("Буфет"), QStringLiteral("Столовая")}));
    // The new rule has no markup yet, so its price equals that of the selected line, 100,00.
    EXPECT_EQ(cells(nac, 3), QStringList({QStringLiteral("110,00"), QStringLiteral("100,00")}));

    // A price becomes a markup.
    QLineEdit& editor = control<QLineEdit>(w, QStringLiteral("txtEdit"));
    ASSERT_TRUE(edit(nac, 2, 3));
    // The markup is worked back from the typed price: 90 is 10 percent below 100, so -10,00 is
    // shown and the price stays 90,00.
    type(editor, QStringLiteral("90"));
    enter(editor);
    EXPECT_EQ(cells(nac, 2), QStringList({QStringLiteral("10,00"), QStringLiteral("-10,00")}));
    EXPECT_EQ(cells(nac, 3), QStringList({QStringLiteral("110,00"), QStringLiteral("90,00")}));

    // All points used.
    popups_.choose(1);
    QTest::mouseClick(nac.table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Все точки реализации уже использованы")}));

    // The menu asks, the key does not.
    nac.selectCell(1, 1);
    // With No the rule stays. The box about used points is still in the sink, which is why only
    // the last text is compared.
    sink_.answer(MsgAnswer::No);
    popups_.choose(2);
    QTest::mouseClick(nac.table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(sink_.texts().last(), QStringLiteral("Удалить правило реализации для 'Буфет' ?"));
    EXPECT_EQ(nac.rowCount(), 2);
    popups_.chooseNothing();
    // The menu key opens the same menu without a mouse position, so the grid's own corner is
    // passed as its place.
    QTest::keyClick(nac.table(), Qt::Key_Menu);
    EXPECT_EQ(popups_.last().ownerName, QStringLiteral("sgrNac"));
    EXPECT_EQ(popups_.last().ownerPoint, nac.pos()) << "the grid's left and top";
    nac.selectCell(1, 1);
    QTest::keyClick(nac.table(), Qt::Key_Delete);
    EXPECT_EQ(cells(nac, 1), QStringList({QStringLiteral("Столовая")}));
    // Price lines and rules share this table, and a filled "ID_Real" marks a rule. One is left,
    // for point 1 with -10.
    EXPECT_EQ(rows(config().Calc_Base_File, QStringLiteral(R"(SELECT "ID_Real", "Nac" FROM dt102 WHERE "ID_Real" IS NOT NULL)")),
              QList<QStringList>({{QStringLiteral("1"), QStringLiteral("-10")}}));
}

TEST_F(FrmProdNewGridsTest, ARowWhosePointHasGoneSaysSoAndOffersTheFreePointsOnly)
{
    frmProdNew& w = openGoods();
    Grid& nac = grid(w, u"sgrNac");
    ASSERT_EQ(cells(nac, 1), QStringList({QStringLiteral("Буфет")}));
    // The point is deleted behind the open window, which still shows its name. The edit starts all
    // the same, after the box, with nothing chosen and without the deleted point in the list.
    write(config().Calc_Base_File, QStringLiteral(R"(DELETE FROM dt103 WHERE "ID" = 2)"));
    QComboBox& points = control<QComboBox>(w, QStringLiteral("cboEdit"));
    ASSERT_TRUE(edit(nac, 1, 1));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Не обнаружена текущая точка реализации")}));
    ASSERT_EQ(points.count(), 1);
    EXPECT_EQ(points.itemText(0), QStringLiteral("Столовая"));
    EXPECT_EQ(points.currentIndex(), -1);
}

TEST_F(FrmProdNewGridsTest, ProcessingVariantsAndMonths)
{
    frmProdNew& w = openGoods();
    Grid& meh = grid(w, u"sgrMeh");
    // A product without variants still has one row for the standard processing. Its name cannot be
    // edited.
    EXPECT_EQ(cells(meh, 1), QStringList({QStringLiteral("(стандартн.)")}));
    EXPECT_FALSE(edit(meh, 1, 1));
    popups_.chooseNothing();
    QTest::mouseClick(meh.table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(popups_.last().items.captions(), QStringList({QStringLiteral("&Добавить"), QStringLiteral("&Удалить"), QStringLiteral("&По-умолчанию")}));
    EXPECT_EQ(popups_.last().items.item(1).helpText, QStringLiteral("Добавление механической обработки"));
    EXPECT_EQ(popups_.last().items.item(2).helpText, QStringLiteral("Удаление механической обработки"));
    EXPECT_EQ(popups_.last().items.item(3).helpText, QStringLiteral("Установка механической обработки по-умолчанию"));
    // There is nothing to delete or to make the default yet, so only the first entry is enabled.
    // Menu numbers count from 1.
    EXPECT_EQ(popups_.last().items.enabledNumbers(), std::vector<int>{1});
    meh.table()->setFocus();
    QTest::keyClick(meh.table(), Qt::Key_Menu);
    EXPECT_EQ(popups_.last().ownerName, QStringLiteral("sgrMeh"));
    EXPECT_EQ(popups_.last().ownerPoint, meh.pos()) << "the grid's left and top";

    popups_.choose(1);
    QTest::mouseClick(meh.table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // The first addition gives two rows: the standard row gets a name of its own and the new
    // variant follows it.
    EXPECT_EQ(cells(meh, 1), QStringList({QStringLiteral("потери"), QStringLiteral("очистка")}));

    QLineEdit& editor = control<QLineEdit>(w, QStringLiteral("txtEdit2"));
    ASSERT_TRUE(edit(meh, 2, 1));
    type(editor, QStringLiteral("мойка 2"));
    enter(editor);
    ASSERT_TRUE(edit(meh, 2, 2));
    // The letter is dropped and 95 is stored. Name and loss of the second row go to the columns
    // that end in 2.
    type(editor, QStringLiteral("9x5"));
    enter(editor);
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Список2", "Потери2" FROM dt010 WHERE "Код" = 10)")),
              QList<QStringList>({{QStringLiteral("мойка 2"), QStringLiteral("95")}}));

    meh.selectCell(1, 1);
    QTest::keyClick(meh.table(), Qt::Key_Delete);
    // With the first variant deleted, the second moves up and is the only one left. It is shown as
    // the standard row but keeps its own loss of 95.
    EXPECT_EQ(cells(meh, 1), QStringList({QStringLiteral("(стандартн.)")}));
    EXPECT_EQ(cells(meh, 2), QStringList({QStringLiteral("95,00")}));

    // A seasonal product: months, no menu, no delete.
    click(w, QStringLiteral("cmdForw"));
    EXPECT_EQ(meh.rowCount(), 12);
    EXPECT_EQ(meh.cellText(3, 1), QStringLiteral("март"));
    // Counts the menus shown so far, because a right click on the months must add none.
    const size_t shown = popups_.shown().size();
    QTest::mouseClick(meh.table()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(popups_.shown().size(), shown);
    // The twelve months are fixed rows, so the delete key must leave them in place.
    meh.selectCell(1, 2);
    QTest::keyClick(meh.table(), Qt::Key_Delete);
    EXPECT_EQ(meh.rowCount(), 12);

    // Checking the box on an ordinary product shows months too.
    click(w, QStringLiteral("cmdBack"));
    // The box is clicked with the mouse, and the grid has to change at once, without a move to
    // another product.
    QTest::mouseClick(&control<QCheckBox>(w, QStringLiteral("chkSez")), Qt::LeftButton);
    EXPECT_EQ(meh.rowCount(), 12);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// A price or markup shown rounded and left with Enter unchanged keeps what is stored.
TEST_F(FrmProdNewGridsTest, AnUnchangedPriceOrMarkupStaysAsStored)
{
    frmProdNew& w = openGoods();
    const QString calc = config().Calc_Base_File;
    write(calc, QStringLiteral(R"(UPDATE dt102 SET "Price" = 12.345 WHERE "ID_Sel" = 1)"));
    write(calc, QStringLiteral(R"(UPDATE dt102 SET "Nac" = 12.345 WHERE "ID_Real" = 2)"));
    // The values were written past the open window, so it goes to the next product and back to
    // read them again.
    click(w, QStringLiteral("cmdForw"));
    click(w, QStringLiteral("cmdBack"));
    Grid& price = grid(w, u"sgrPrice");
    Grid& nac = grid(w, u"sgrNac");
    ASSERT_EQ(price.cellText(1, 3), QStringLiteral("12,35"));
    ASSERT_EQ(nac.cellText(1, 2), QStringLiteral("12,35"));
    // The price is worked out from the stored values and rounded last: 12.345 * 1.12345 = 13.869,
    // shown as 13,87.
    ASSERT_EQ(nac.cellText(1, 3), QStringLiteral("13,87"));
    const struct {
        Grid& grid;
        int column;
        QStringView editor;
    } cases[] = {{price, 3, u"txtEditPrice"}, {nac, 2, u"txtEdit"}, {nac, 3, u"txtEdit"}};
    // The last case is the touchy one: working the markup back from the rounded 13,87 would give
    // about 12.353 in place of 12.345. An unchanged text must therefore not be converted at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(edit(c.grid, 1, c.column));
        enter(control<QLineEdit>(w, c.editor.toString()));
    }
    EXPECT_EQ(rows(calc, QStringLiteral(R"(SELECT "Price", "Nac" FROM dt102 WHERE "ID_Sel" = 1 OR "ID_Real" = 2 ORDER BY "ID")")),
              QList<QStringList>({{QStringLiteral("12.345"), QStringLiteral("")}, {QStringLiteral(""), QStringLiteral("12.345")}}));
    EXPECT_EQ(nac.cellText(1, 3), QStringLiteral("13,87"));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// In gross-mass mode a month's value is shown rounded; leaving its cell with Enter
// and the text unchanged keeps the stored value, a typed one is stored converted.
TEST_F(FrmProdNewGridsTest, AnUnchangedProcessingValueStaysAsStored)
{
    // Set before the window opens, so that the grid is filled in this mode from the start.
    Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QStringLiteral("False"));
    frmProdNew& w = openGoods();
    click(w, QStringLiteral("cmdForw"));
    Grid& meh = grid(w, u"sgrMeh");
    QLineEdit& editor = control<QLineEdit>(w, QStringLiteral("txtEdit2"));
    // January is stored as 71 and shown as 100 / 71 * 100 = 140.845, rounded to 140,85. Converting
    // that text back would give about 70.998, so an untouched cell has to leave the 71 alone.
    EXPECT_EQ(meh.cellText(1, 2), QStringLiteral("140,85"));
    ASSERT_TRUE(edit(meh, 1, 2));
    enter(editor);
    ASSERT_TRUE(edit(meh, 2, 2));
    // A typed value is converted the other way: 100 / 200 * 100 gives the 50 expected for the
    // second month.
    type(editor, QStringLiteral("200"));
    enter(editor);
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Потери1", "Потери2" FROM dt010 WHERE "Код" = 20)")),
              QList<QStringList>({{QStringLiteral("71"), QStringLiteral("50")}}));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

} // namespace
