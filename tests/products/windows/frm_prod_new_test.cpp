/*
 * Drives the product window through its widgets and checks both what it shows and what ends up in
 * the product table and the settings. A case usually seeds products, opens the window, then
 * clicks, types or sends keys as a user would, and reads the rows back with SQL. Message answers
 * and popup choices are handed to the test doubles before the action that needs them, because the
 * dialog or menu opens inside that action. Expectations carry over from step to step within a
 * case, since position, adding state and stored rows all persist between commands.
 */
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "platform/form_loading.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"
#include "products/prod_columns.h"
#include "products_window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableWidget>

namespace {

// Expected on the message sink when the window opens over a table with no products.
const QString kNotFound = QStringLiteral("Продукт не обнаружен");

// Adds to the shared fixture the access to the window's frame, its stored placement and its grids,
// plus a way to send Cyrillic access keys.
class FrmProdNewTest : public ProductsWindowTest {
protected:
    // The form sits directly inside its MDI subwindow, and that frame is what gets moved and
    // resized. The cast result is dereferenced unchecked, so this holds only for a form opened as
    // an MDI child.
    static QMdiSubWindow& frame(frmProdNew& w) { return *qobject_cast<QMdiSubWindow*>(w.parentWidget()); }
    // Joins the stored values in the order height, width, top, left, with "-" for a key that has
    // no value. A window 10080 wide and 7005 high at the origin therefore reads "7005 10080 0 0".
    static QString placement()
    {
        QStringList values;
        for (QStringView key : {u"Height", u"Width", u"Top", u"Left"})
            values << getSetting(kProdSection, key.toString(), QStringLiteral("-"));
        return values.join(u' ');
    }
    static Grid& grid(const QWidget& w, QStringView name) { return control<Grid>(w, name.toString()); }
    // Alt with a capital Cyrillic letter, into the widget that has the focus.
    static void altKey(char16_t letter)
    {
        // The key code is built from the capital letter, while the event text is the lower-case
        // one, as a keyboard sends it without Shift. Passing a lower-case letter here would give a
        // key code that matches no shortcut.
        const QString text = QString(QChar(letter)).toLower();
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key(letter), text, Qt::AltModifier);
        // The focus widget is looked up again because the press may already have moved the focus
        // to another control.
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(letter), text, Qt::AltModifier);
    }
};

TEST_F(FrmProdNewTest, OpensOnTheFirstProductAtTheDefaultPlace)
{
    frmProdNew& w = openProducts(threeProducts());
    QMdiSubWindow& sub = frame(w);
    EXPECT_EQ(sub.windowTitle(), QStringLiteral("Продукты"));
    EXPECT_EQ(sub.geometry(), QRect(0, 0, 377, 317));
    EXPECT_EQ(fullName(w), QStringLiteral("Говядина"));
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("txtSN")).text(), QStringLiteral("Говяд."));
    EXPECT_EQ(shownCode(w), QStringLiteral("10"));
    EXPECT_FALSE(control<QLabel>(w, QStringLiteral("lblCodeActProd")).isVisible());
    EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("chkSez")).isChecked());
    for (QStringView hidden : {u"cboEDI", u"txtEditPrice", u"txtEdit2", u"txtEdit", u"cboEdit"})
        EXPECT_FALSE(control<QWidget>(w, hidden.toString()).isVisible()) << hidden.toString().toStdString();
    // Four dashes mean that opening by itself writes no placement; the keys appear once the window
    // is resized.
    EXPECT_EQ(placement(), QStringLiteral("- - - -"));
    EXPECT_TRUE(sink_.texts().isEmpty());

    // Opening again brings the one window forward.
    EXPECT_EQ(&openWindow<frmProdNew>(QStringLiteral("base_prod")), &w);
}

TEST_F(FrmProdNewTest, CaptionsAndToolTips)
{
    frmProdNew& w = openProducts(threeProducts());
    // Each entry gives the control, its text and its tooltip, with an empty string where none is
    // expected. The "&" belongs to the compared text, so moving an access key to another letter
    // fails here too.
    expectControlTexts(w, {
        {u"cmdSpis", QStringLiteral("..."), QStringLiteral("Поиск продуктов")},
        {u"cmdFirst", QStringLiteral("<<"), QStringLiteral("к первому продукту базы")},
        {u"cmdBack", QStringLiteral("<"), QStringLiteral("к предыдущему продукту базы")},
        {u"cmdForw", QStringLiteral(">"), QStringLiteral("к следующему продукту базы")},
        {u"cmdEnd", QStringLiteral(">>"), QStringLiteral("к последнему продукту базы")},
        {u"cmdAdd", QStringLiteral("+"), QStringLiteral("добавить новый продукт")},
        {u"cmdDel", QStringLiteral("-"), QStringLiteral("удалить выделенный продукт из базы")},
        {u"cmdUpdate", QStringLiteral("#"), QStringLiteral("запомнить введенные изменения")},
        {u"lblFN", QStringLiteral("Продукт (&полное наименование)"), QStringLiteral("")},
        {u"lblSN", QStringLiteral("Продукт (&сокращенное наименование)"), QStringLiteral("")},
        {u"lblPrice", QStringLiteral("&Цены"), QStringLiteral("")},
        {u"chkSez", QStringLiteral("Се&зонный продукт"), QStringLiteral("")},
        {u"lblMeh", QStringLiteral("&Мех. обработка"), QStringLiteral("")},
        {u"sgrMeh", QStringLiteral(""), QStringLiteral("список вариантов потерь при механической обработке продукта")},
        {u"lblNac", QStringLiteral("Правила &наценки"), QStringLiteral("")},
        {u"sgrNac", QStringLiteral(""), QStringLiteral("список правил наценки для разных мест реализации")},
    });
}

// Takes one window through a normal resize, one too narrow, one during loading, and a close and
// reopen. The same stored string is expected after the first three, which shows that the middle
// two wrote nothing.
TEST_F(FrmProdNewTest, LayoutFollowsTheSizeAndStoresThePlacement)
{
    frmProdNew& w = openProducts(threeProducts());
    QMdiSubWindow& sub = frame(w);
    sub.resize(672, 467); // 10080 x 7005 twips
    // Runs the event loop briefly so that pending layout and resize events are handled before the
    // geometry is read.
    QTest::qWait(10);
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("txtFN")).width(), 320);
    // Half of the 672 pixel width: the short name starts at 336, and the full name before it is
    // 320 wide, 16 less than that half.
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("txtSN")).x(), 336);
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lblSN")).x(), 336);
    EXPECT_EQ(grid(w, u"sgrPrice").geometry(), QRect(8, 96, 432, 159));
    // The price grid ends at 8 + 432 = 440, so the processing grid at 448 leaves a gap of 8
    // pixels.
    EXPECT_EQ(grid(w, u"sgrMeh").geometry(), QRect(448, 120, 211, 311));
    EXPECT_EQ(grid(w, u"sgrNac").width(), 432);
    // QRect::bottom() is top + height - 1, the last row inside the label, so adding 1 gives the
    // first row below it.
    EXPECT_EQ(grid(w, u"sgrNac").y(), control<QLabel>(w, QStringLiteral("lblNac")).geometry().bottom() + 1);
    // The settings hold twips at 15 to the pixel: 467 * 15 = 7005 and 672 * 15 = 10080.
    EXPECT_EQ(placement(), QStringLiteral("7005 10080 0 0"));

    sub.resize(30, 467); // too narrow to lay out
    QTest::qWait(10);
    EXPECT_EQ(placement(), QStringLiteral("7005 10080 0 0"));
    {
        // A size change made while a form is loading must not overwrite the user's placement. The
        // resize has to happen inside the scope; the wait after it shows that no later event
        // stores 500 x 400 either.
        FormLoadingScope loading;
        sub.resize(500, 400);
    }
    QTest::qWait(10);
    EXPECT_EQ(placement(), QStringLiteral("7005 10080 0 0"));

    // Goes back to the stored size before closing, so the reopened window can be compared with it:
    // 10080 / 15 = 672 and 7005 / 15 = 467.
    sub.resize(672, 467);
    sub.close();
    QTest::qWait(10);
    frmProdNew& again = openWindow<frmProdNew>(QStringLiteral("base_prod"));
    EXPECT_EQ(frame(again).size(), QSize(672, 467));
}

TEST_F(FrmProdNewTest, ButtonsAndMenuItemsFollowThePosition)
{
    // "first" is the expected state of the two backward commands, "last" that of the two forward
    // ones, and "del" that of deletion. "del" also stands for "a product is shown", which is why
    // the grids, the seasonal box and saving after typing are compared with it.
    const struct {
        int products;
        QStringView move; // button pressed after opening
        bool first, last, del;
    } cases[] = {
        {3, nullptr, false, true, true},  // first
        {3, u"cmdForw", true, true, true}, // middle
        {3, u"cmdEnd", true, false, true}, // last
        {1, nullptr, false, false, true}, // only
        {0, nullptr, false, false, false}, // none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.products << " "
                                        << (c.move.isNull() ? std::string("-") : c.move.toString().toStdString()));
        QJsonArray products = threeProducts();
        // Trims from the end, so the single-product case keeps the first product and the last case
        // opens an empty table.
        while (products.size() > c.products)
            products.removeLast();
        frmProdNew& w = openProducts(products);
        if (!c.move.isNull())
            click(w, c.move.toString());
        const PopupMenu& menu = *w.menuForm();
        // Pairs each button with its menu item, since both must be switched together. Item numbers
        // start at 1 and count the separators at 6 and 9, hence 8 for deletion and 10 for saving.
        // Saving is off in all cases because nothing has been typed yet.
        for (const auto& [name, item, on] : {std::tuple<QStringView, int, bool>{u"cmdFirst", 2, c.first},
                                             {u"cmdBack", 3, c.first}, {u"cmdForw", 4, c.last},
                                             {u"cmdEnd", 5, c.last}, {u"cmdDel", 8, c.del},
                                             {u"cmdUpdate", 10, false}, {u"cmdSpis", 1, true},
                                             {u"cmdAdd", 7, true}}) {
            EXPECT_EQ(enabled(w, name.toString()), on) << name.toString().toStdString();
            EXPECT_EQ(menu.enabled(item), on) << item;
        }
        for (QStringView g : {u"sgrPrice", u"sgrMeh", u"sgrNac", u"chkSez"})
            EXPECT_EQ(enabled(w, g.toString()), c.del) << g.toString().toStdString();
        // The whole message list is compared, so a shown product must produce no message at all.
        // The empty table comes last in the list of cases, and its notice cannot reach another
        // round.
        EXPECT_EQ(sink_.texts(), c.products == 0 ? QStringList{kNotFound} : QStringList{});
        // A typed name enables "#" for a shown product only; with none, "+" comes first.
        QLineEdit& txtFN = control<QLineEdit>(w, QStringLiteral("txtFN"));
        txtFN.setFocus();
        type(txtFN, QStringLiteral("Соль"));
        EXPECT_EQ(enabled(w, QStringLiteral("cmdUpdate")), c.del);
        EXPECT_EQ(menu.enabled(10), c.del);
        // Ends the round, so the next one opens its own set of products instead of finding this
        // window.
        closeMainWindow();
    }
}

TEST_F(FrmProdNewTest, AddingStoresANewLastProduct)
{
    // The gap between 3 and 57 tells the numbering rules apart: the new product must get 58, one
    // above the highest code, and neither the free 4 nor a number based on the row count.
    frmProdNew& w = openProducts({product(3, QStringLiteral("Соль")), product(57, QStringLiteral("Сахар"))});
    click(w, QStringLiteral("cmdAdd"));
    // While adding, there is no stored product to delete or to price, so deletion and the price
    // grid are off, and saving is on even before a name is typed.
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdDel")));
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdUpdate")));
    EXPECT_FALSE(enabled(w, QStringLiteral("sgrPrice")));
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("txtFN")).hasFocus());
    // An apostrophe ends an SQL string literal unless it is escaped or bound, so the name must
    // come back unchanged from the table, the full name box and the delete question.
    type(control<QLineEdit>(w, QStringLiteral("txtFN")), QStringLiteral("Перец 'Чили'"));
    type(control<QLineEdit>(w, QStringLiteral("txtSN")), QStringLiteral("Перец"));
    click(w, QStringLiteral("cmdUpdate"));
    EXPECT_EQ(storedProducts(), QStringList({QStringLiteral("3 Соль"), QStringLiteral("57 Сахар"), QStringLiteral("58 Перец 'Чили'")}));
    // Nothing was typed for "Out": the value 100 is set by the saving itself.
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Out", "имя" FROM dt010 WHERE "Код" = 58)")),
              QList<QStringList>({{QStringLiteral("100"), QStringLiteral("Перец")}}));
    EXPECT_EQ(shownCode(w), QStringLiteral("58"));
    EXPECT_EQ(fullName(w), QStringLiteral("Перец 'Чили'"));
    // Saving ends the adding state and shows the new row, which is the last one, so only the
    // backward commands remain.
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdForw")));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdEnd")));
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdBack")));
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdDel")));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdUpdate")));

    sink_.answer(MsgAnswer::Yes);
    click(w, QStringLiteral("cmdDel"));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Удалить продукт - 'Перец 'Чили'' ?")}));
    EXPECT_EQ(storedProducts(), QStringList({QStringLiteral("3 Соль"), QStringLiteral("57 Сахар")}));
    // With the last product deleted there is no following row, so the window falls back to the one
    // before it.
    EXPECT_EQ(shownCode(w), QStringLiteral("57"));
}

TEST_F(FrmProdNewTest, AddingEndsWithoutStoringOnANavigationCommand)
{
    frmProdNew& w = openProducts(threeProducts());
    click(w, QStringLiteral("cmdAdd"));
    type(control<QLineEdit>(w, QStringLiteral("txtFN")), QStringLiteral("Новый"));
    // Going forward from the unsaved entry counts from the product shown before it: the first was
    // shown, so the second appears and the typed name is dropped.
    click(w, QStringLiteral("cmdForw"));
    EXPECT_EQ(storedProducts().size(), 3);
    EXPECT_EQ(fullName(w), QStringLiteral("Молоко"));
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdDel")));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdUpdate")));
}

TEST_F(FrmProdNewTest, FirstProductOfAnEmptyTableGetsCodeOne)
{
    frmProdNew& w = openProducts({});
    EXPECT_EQ(sink_.texts(), QStringList({kNotFound}));
    click(w, QStringLiteral("cmdAdd"));
    type(control<QLineEdit>(w, QStringLiteral("txtFN")), QStringLiteral("Соль"));
    click(w, QStringLiteral("cmdUpdate"));
    // With no existing code to count from, numbering starts at 1.
    EXPECT_EQ(storedProducts(), QStringList({QStringLiteral("1 Соль")}));
    EXPECT_EQ(shownCode(w), QStringLiteral("1"));
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdDel")));
}

TEST_F(FrmProdNewTest, ANewProductNeverTakesTheCodeOfADeletedOnesPriceLines)
{
    frmProdNew& w = openProducts(threeProducts());
    click(w, QStringLiteral("cmdEnd"));
    sink_.answer(MsgAnswer::Yes);
    click(w, QStringLiteral("cmdDel"));
    EXPECT_EQ(shownCode(w), QStringLiteral("20"));
    click(w, QStringLiteral("cmdAdd"));
    type(control<QLineEdit>(w, QStringLiteral("txtFN")), QStringLiteral("Сливки"));
    click(w, QStringLiteral("cmdUpdate"));
    // After 30 is deleted the highest product code is 20, yet the new code is 31 and not 21,
    // because codes still used by price lines count as taken. A reused 30 would make the new
    // product inherit the old lines; the empty grid below confirms that it has none.
    EXPECT_EQ(shownCode(w), QStringLiteral("31"));
    EXPECT_EQ(grid(w, u"sgrPrice").rowCount(), 0);
}

// The product is held by its row: a code that is no whole number, or none,
// shows as stored, and each command acts on that product only.
TEST_F(FrmProdNewTest, ProductsWhoseCodeIsNoWholeNumberAreNavigatedAndSavedInPlace)
{
    frmProdNew& w = openProducts(threeProducts(), {QStringLiteral(R"(UPDATE dt010 SET "Код" = 2.6 WHERE "Код" = 20)"),
                                                   QStringLiteral(R"(UPDATE dt010 SET "Код" = NULL WHERE "Код" = 10)")});
    // Taken before any command and used only as extra text when the row comparison below fails.
    const QStringList before = storedProducts();
    EXPECT_EQ(shownCode(w), QStringLiteral(""));
    EXPECT_EQ(fullName(w), QStringLiteral("Говядина"));
    click(w, QStringLiteral("cmdForw"));
    EXPECT_EQ(fullName(w), QStringLiteral("Молоко"));
    // The code is displayed with a decimal comma, while the table keeps 2.6, as the query below
    // reads it.
    EXPECT_EQ(shownCode(w), QStringLiteral("2,6"));
    EXPECT_EQ(grid(w, u"sgrPrice").rowCount(), 0);

    QLineEdit& txtFN = control<QLineEdit>(w, QStringLiteral("txtFN"));
    txtFN.setFocus();
    type(txtFN, QStringLiteral("Молоко 2,6%"));
    click(w, QStringLiteral("cmdUpdate"));
    click(w, QStringLiteral("cmdBack"));
    EXPECT_EQ(fullName(w), QStringLiteral("Говядина"));
    txtFN.setFocus();
    type(txtFN, QStringLiteral("Говядина б/к"));
    // This row's code is NULL, and in SQL a comparison with NULL is not true for any row. An
    // update that looked the product up by code would change nothing here, so the saving has to
    // address the row itself.
    click(w, QStringLiteral("cmdUpdate"));
    click(w, QStringLiteral("cmdEnd"));
    EXPECT_EQ(shownCode(w), QStringLiteral("30"));
    click(w, QStringLiteral("cmdBack"));
    click(w, QStringLiteral("cmdBack"));
    // Two steps back from the third product already reach the first, so this command must leave
    // the position as it is.
    click(w, QStringLiteral("cmdFirst"));
    EXPECT_EQ(fullName(w), QStringLiteral("Говядина б/к"));
    click(w, QStringLiteral("cmdForw"));
    EXPECT_EQ(fullName(w), QStringLiteral("Молоко 2,6%"));
    // Ordered by rowid to check each row in its place; the NULL code is read back as an empty
    // string and must not have been filled in by the saving.
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Код", "имя2" FROM dt010 ORDER BY rowid)")),
              QList<QStringList>({{QStringLiteral(""), QStringLiteral("Говядина б/к")}, {QStringLiteral("2.6"), QStringLiteral("Молоко 2,6%")}, {QStringLiteral("30"), QStringLiteral("Сухое молоко")}}))
        << before.join(u'|').toStdString();

    // The seasonal box writes the same row, and the processing grid reads it.
    const QString seasonal = QStringLiteral(R"(SELECT coalesce("l72", '-') FROM dt010 ORDER BY rowid)");
    // coalesce turns a missing flag into "-", so that it can be told from a stored 0.
    QList<QStringList> flags = rows(config().Prod_Base_File, seasonal);
    ASSERT_EQ(flags[1], QStringList{QStringLiteral("1")});
    control<QCheckBox>(w, QStringLiteral("chkSez")).click();
    // Changes just the expected flag of the shown product; the other two are compared with what
    // they were before the click.
    flags[1] = QStringList{QStringLiteral("0")};
    EXPECT_EQ(rows(config().Prod_Base_File, seasonal), flags);
    EXPECT_EQ(grid(w, u"sgrMeh").cellText(1, 1), QStringLiteral("(стандартн.)"));
    EXPECT_TRUE(sink_.texts().isEmpty()) << sink_.texts().join(u'|').toStdString();
}

// A supplier's price lines stay when it is deleted and go on pricing the
// product: they are shown, without the supplier's name.
TEST_F(FrmProdNewTest, ADeletedSuppliersLineIsShownAndPriced)
{
    open(threeProducts());
    addPoint(1, QStringLiteral("Столовая"));
    // Gives product 30 a markup of 10 percent at point 1, so that the markup grid has a price to
    // calculate.
    addRule(30, 1, 10);
    QWidget& suppliers = openWindow(QStringLiteral("Поставщики"));
    Grid& list = grid(suppliers, u"sgrPostav");
    list.selectCell(1, 1);
    sink_.answer(MsgAnswer::Yes);
    // Queued, like the answer above, before the right click that opens the menu; the chosen item
    // then asks the question.
    popups_.choose(2);
    // The table model counts from 0 while Grid counts from 1, so index (0, 0) is the cell selected
    // above as (1, 1).
    QTest::mouseClick(list.table()->viewport(), Qt::RightButton, {},
                      list.table()->visualRect(list.table()->model()->index(0, 0)).center());
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Удалить поставщика 'Поставщик'?\nСтрок цен этого поставщика: 1; "
                                         "они остаются и по-прежнему входят в стоимость продуктов.")}));
    EXPECT_EQ(list.rowCount(), 0);

    // Opened after the deletion, so the grids are filled from what the deletion left in the
    // tables.
    frmProdNew& w = openWindow<frmProdNew>(QStringLiteral("base_prod"));
    click(w, QStringLiteral("cmdEnd"));
    Grid& price = grid(w, u"sgrPrice");
    ASSERT_EQ(price.rowCount(), 1);
    EXPECT_EQ(QStringList({price.cellText(1, 1), price.cellText(1, 3), price.cellText(1, 8)}),
              QStringList({QStringLiteral(""), QStringLiteral("130,00"), QStringLiteral("кг")}));
    Grid& nac = grid(w, u"sgrNac");
    // Stops the case if the rule gave no row, since the next line reads a cell of it.
    ASSERT_EQ(nac.rowCount(), 1);
    // 130,00 plus 10 percent is 143,00, so the price of the deleted supplier's line still enters
    // the calculation.
    EXPECT_EQ(nac.cellText(1, 3), QStringLiteral("143,00")) << "the line prices the product";
}

TEST_F(FrmProdNewTest, DeleteAsksAboutTheShownProductWhateverIsCurrent)
{
    frmProdNew& w = openProducts(threeProducts());
    // Makes another database the current one behind the window's back. The deletion must select
    // the product table itself, or it would ask about or act on the wrong data. It is repeated
    // below because the first attempt may have changed the selection.
    Select_Base(Calc_Base);
    sink_.answer(MsgAnswer::No);
    click(w, QStringLiteral("cmdDel"));
    EXPECT_EQ(storedProducts().size(), 3);
    EXPECT_EQ(shownCode(w), QStringLiteral("10"));

    Select_Base(Calc_Base);
    sink_.answer(MsgAnswer::Yes);
    click(w, QStringLiteral("cmdDel"));
    // The sink keeps both questions, the refused one and the accepted one, and both name the same
    // product.
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Удалить продукт - 'Говядина' ?"), QStringLiteral("Удалить продукт - 'Говядина' ?")}));
    EXPECT_EQ(storedProducts(), QStringList({QStringLiteral("20 Молоко"), QStringLiteral("30 Сухое молоко")}));
    // Deleting the first product moves on to the next one, which is now first, so going back is
    // off.
    EXPECT_EQ(shownCode(w), QStringLiteral("20"));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdFirst")));
}

TEST_F(FrmProdNewTest, TypedNamesEnableSavingIntoTheShownProduct)
{
    frmProdNew& w = openProducts(threeProducts());
    click(w, QStringLiteral("cmdForw"));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdUpdate")));
    QLineEdit& txtSN = control<QLineEdit>(w, QStringLiteral("txtSN"));
    txtSN.setFocus();
    type(txtSN, QStringLiteral("Молоко 3,2%"));
    EXPECT_EQ(txtSN.text(), QStringLiteral("Молоко 3,2%")); // the old text was selected on focus
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdUpdate")));
    EXPECT_TRUE(w.menuForm()->enabled(10));

    // The dish adding's kind of query leaves "2" elsewhere.
    Select_Base(Prod_Base);
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT * FROM dt010 WHERE "Код" = 30)")));
    click(w, QStringLiteral("cmdUpdate"));
    // The query above found product 30, but the new short name must land in the shown product 20,
    // with its neighbours untouched.
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Код", "имя" FROM dt010 ORDER BY rowid)")),
              QList<QStringList>({{QStringLiteral("10"), QStringLiteral("Говяд.")}, {QStringLiteral("20"), QStringLiteral("Молоко 3,2%")}, {QStringLiteral("30"), QStringLiteral("Мол. сух.")}}));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdUpdate")));
    EXPECT_FALSE(w.menuForm()->enabled(10));
    click(w, QStringLiteral("cmdForw"));
    EXPECT_EQ(shownCode(w), QStringLiteral("30"));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(FrmProdNewTest, SeasonalBoxStoresOnlyTheUsersClick)
{
    frmProdNew& w = openProducts(threeProducts());
    QCheckBox& chkSez = control<QCheckBox>(w, QStringLiteral("chkSez"));
    // Reads the flags from the table in row order, so "0 1 0" stands for products 10, 20 and 30.
    const auto flags = [&] {
        QStringList list;
        for (const QStringList& row : rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "l72" FROM dt010 ORDER BY rowid)")))
            list << row.first();
        return list.join(u' ');
    };
    // Moving through the products makes the program set and clear the box. If the flag were stored
    // on any change of state and not on the user's click, these steps could write to the table.
    click(w, QStringLiteral("cmdForw"));
    EXPECT_TRUE(chkSez.isChecked());
    click(w, QStringLiteral("cmdForw"));
    EXPECT_FALSE(chkSez.isChecked());
    EXPECT_EQ(flags(), QStringLiteral("0 1 0"));

    // A real mouse event on the third product, so its flag alone goes to 1 and then back to 0.
    QTest::mouseClick(&chkSez, Qt::LeftButton);
    EXPECT_EQ(flags(), QStringLiteral("0 1 1"));
    QTest::mouseClick(&chkSez, Qt::LeftButton);
    EXPECT_EQ(flags(), QStringLiteral("0 1 0"));
}

TEST_F(FrmProdNewTest, GridColumnsAndTheirStoredLayout)
{
    // Saved before the window opens, because the stored layout is applied while it opens. The
    // prefixes separate the grids: "col" for prices, "pcl" for processing, "ncl" for markup.
    saveSettingByName(kProdSection, QStringLiteral("col1"), QStringLiteral("240"));
    saveSettingByName(kProdSection, QStringLiteral("ncl2"), QStringLiteral("много"));
    Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QStringLiteral("true"));
    frmProdNew& w = openProducts(threeProducts());
    Grid& price = grid(w, u"sgrPrice");
    Grid& meh = grid(w, u"sgrMeh");
    Grid& nac = grid(w, u"sgrNac");
    EXPECT_EQ(price.columnCount(), 8);
    EXPECT_EQ(price.columnWidth(1), 240);
    EXPECT_FALSE(price.columnVisible(price.columnIndex(QStringLiteral("kod01"))));
    EXPECT_FALSE(price.columnVisible(price.columnIndex(QStringLiteral("idd01"))));
    EXPECT_EQ(meh.columnCaption(2), QStringLiteral("Выход, г"));
    // The stored width "много" is not a number, so the column gets 50 instead.
    EXPECT_EQ(nac.columnWidth(2), 50);
    EXPECT_TRUE(price.editable() && meh.editable() && nac.editable());

    // Header sections count from 0 and the setting names from 1: section 1 is stored as col2,
    // section 0 as pcl1 and section 2 as ncl3.
    price.table()->horizontalHeader()->resizeSection(1, 90);
    meh.table()->horizontalHeader()->resizeSection(0, 120);
    nac.table()->horizontalHeader()->resizeSection(2, 70);
    // Moves the third column to the front, giving the order 3, 1, 2. Each column stores its own
    // position counted from 1, so columns 1, 2 and 3 store 2, 3 and 1.
    nac.table()->horizontalHeader()->moveSection(2, 0);
    QStringList stored;
    for (QStringView key : {u"col2", u"pcl1", u"ncl3", u"sgrNacCol1Order", u"sgrNacCol2Order", u"sgrNacCol3Order"})
        stored << getSetting(kProdSection, key.toString(), QStringLiteral("-"));
    EXPECT_EQ(stored.join(u' '), QStringLiteral("90 120 70 2 3 1"));
}

TEST_F(FrmProdNewTest, PopupMenuOpensOnTheSurfaceAndRunsTheButtons)
{
    frmProdNew& w = openProducts(threeProducts());
    // No choice is queued for this first menu, so it opens, is recorded and runs nothing.
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 10));
    ASSERT_EQ(popups_.shown().size(), 1u);
    EXPECT_EQ(popups_.last().ownerName, QStringLiteral("sgrNac"));
    EXPECT_EQ(popups_.last().items.captions(),
              QStringList({QStringLiteral("&Список"), QStringLiteral("В &начало"), QStringLiteral("&Предыдущий"), QStringLiteral("С&ледующий"), QStringLiteral("В &конец"), QStringLiteral("-"),
                           QStringLiteral("&Добавить..."), QStringLiteral("&Удалить"), QStringLiteral("-"), QStringLiteral("&Запомнить")}));
    // On the first product 2 and 3 are off, and 10 is off until something is typed. The separators
    // 6 and 9 count as enabled.
    EXPECT_EQ(popups_.last().items.enabledNumbers(), (std::vector<int>{1, 4, 5, 6, 7, 8, 9}));

    // A right click on a control is not the window's.
    QTest::mouseClick(&control<QPushButton>(w, QStringLiteral("cmdAdd")), Qt::RightButton);
    EXPECT_EQ(popups_.shown().size(), 1u);

    // Each command starts where the one before it ended, so the order matters: from 10 to the end
    // is 30, back is 20, to the start is 10, forward is 20.
    const struct {
        int item;
        QString shown;
    } commands[] = {{5, QStringLiteral("30")}, {3, QStringLiteral("20")}, {2, QStringLiteral("10")}, {4, QStringLiteral("20")}};
    for (const auto& c : commands) {
        popups_.choose(c.item);
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 10));
        EXPECT_EQ(shownCode(w), c.shown) << c.item;
    }
    popups_.choose(7);
    // The Menu key must open the same menu as the mouse. The focus goes to the window itself
    // first, and again before the second key, because adding moves it into the full name box.
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_Menu);
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdDel")));
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("txtFN")).text().isEmpty());
    type(control<QLineEdit>(w, QStringLiteral("txtFN")), QStringLiteral("Кефир"));
    popups_.choose(10);
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_Menu);
    EXPECT_EQ(storedProducts().last(), QStringLiteral("31 Кефир"));
    sink_.answer(MsgAnswer::Yes);
    // The product just saved is still the shown one, so this removes 31 and leaves the original
    // three.
    popups_.choose(8);
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 10));
    EXPECT_EQ(storedProducts().size(), 3);
    popups_.choose(1);
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 10));
    EXPECT_TRUE(w.pickList());
}

// Enter, like Space, presses the button that has the focus.
TEST_F(FrmProdNewTest, EnterPressesTheFocusedButton)
{
    frmProdNew& w = openProducts(threeProducts());
    QPushButton& forward = control<QPushButton>(w, QStringLiteral("cmdForw"));
    // Starting from 10, two presses reach 30; there the button is disabled, so one more press
    // changes nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        forward.setFocus();
        QTest::keyClick(&forward, key);
    }
    EXPECT_EQ(shownCode(w), QStringLiteral("30")) << "10, then twice \">\" to the last";
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// The window's access keys win over the main menu's of the same letter: Alt+П is
// the full name's, not "С&правка"; Alt+Н the markup grid's, not "&Настройки".
TEST_F(FrmProdNewTest, AccessKeysReachTheWindowsControlsBeforeTheMainMenu)
{
    frmProdNew& w = openProducts(threeProducts());
    const struct {
        char16_t letter;
        QStringView control;
    } cases[] = {{u'П', u"txtFN"}, {u'С', u"txtSN"}, {u'Н', u"sgrNac"}, {u'М', u"sgrMeh"}, {u'Ц', u"sgrPrice"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.toString().toStdString());
        // Every round starts from the same place, outside the name boxes, so the focus found
        // afterwards comes from the access key.
        grid(w, u"sgrPrice").table()->setFocus();
        altKey(c.letter);
        // An open popup here would mean that the main menu had taken the letter.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QWidget& target = control<QWidget>(w, c.control.toString());
        // A grid's access key may put the focus on the table inside it, so a focused descendant
        // counts as well.
        EXPECT_TRUE(target.hasFocus() || target.isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(fullName(w), QStringLiteral("Говядина")) << "the key types no letter";

    // Се&зонный clicks the box, which stores the flag.
    altKey(u'З');
    QCheckBox& seasonal = control<QCheckBox>(w, QStringLiteral("chkSez"));
    // A button's shortcut performs an animated click in Qt: the box is pressed at once and
    // released by a timer, so its state changes only after events have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seasonal.isChecked(); }));
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "l72" FROM dt010 WHERE "Код" = 10)")), QList<QStringList>({{QStringLiteral("1")}}));
}

} // namespace
