/*
 * Checks the functions that read, step through, add, rename, delete and list products. Apart from
 * the button table, each test calls open, which builds the bases anew and clears the sink, then
 * acts through the product functions and compares the returned product, the rows stored in the
 * file and the message boxes in sink_. Moving, saving and deleting take the row of the product
 * shown, so several tests shift the current row or the selected base first to prove that the
 * result does not depend on them. A row is looked up from its code with prodRow just before the
 * call.
 */
#include "products/prod_edit.h"
#include "products/prod_pick.h"
#include "products/prod_record.h"

#include "config/configuration.h"
#include "data/connection_layer.h"
#include "products_fixture.h"

namespace {

// Each refused call adds one such box. The tests compare the whole list of texts, so a second box
// or a silent refusal fails too.
const QString kNotFound = QStringLiteral("Продукт не обнаружен");

class ProdRecordTest : public ProductsTest {
protected:
    // An emptied table has no current product. It reads as "none" here, so that the delete cases
    // can compare it like a code.
    QString shownCode()
    {
        const auto p = actProd();
        return p ? p->code : QStringLiteral("none");
    }
};

TEST(ProdButtons, FollowThePosition)
{
    // Positions count from 1, and 0 of 0 stands for an empty table, where all four flags are off.
    // At 1 of 1 both directions are off, yet the product can still be deleted and its grids used.
    const struct {
        ProdPosition at;
        ProdButtons expected;
    } cases[] = {
        {{1, 3}, {false, true, true, true}},  // first
        {{2, 3}, {true, true, true, true}},   // middle
        {{3, 3}, {true, false, true, true}},  // last
        {{1, 1}, {false, false, true, true}}, // only
        {{0, 0}, {false, false, false, false}}, // none
    };
    for (const auto& c : cases) {
        const ProdButtons b = prodButtons(c.at);
        SCOPED_TRACE(testing::Message() << c.at.num << " of " << c.at.count);
        EXPECT_EQ(b.first, c.expected.first);
        EXPECT_EQ(b.last, c.expected.last);
        EXPECT_EQ(b.del, c.expected.del);
        EXPECT_EQ(b.grids, c.expected.grids);
    }
}

TEST_F(ProdRecordTest, ReadsTheCurrentProductAndMovesFromTheShownOne)
{
    open(threeProducts());
    openProdTable();
    const auto first = actProd();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, QStringLiteral("10"));
    EXPECT_EQ(first->fullName, QStringLiteral("Говядина"));
    EXPECT_EQ(first->shortName, QStringLiteral("Говяд."));
    EXPECT_FALSE(first->seasonal);

    ASSERT_TRUE(moveProd(prodRow(QStringLiteral("10")), ProdMove::Forw));
    const auto second = actProd();
    EXPECT_EQ(second->code, QStringLiteral("20"));
    EXPECT_TRUE(second->seasonal);
    EXPECT_EQ(prodPosition().num, 2);

    // Another query on "2" and a current "1" do not lose the shown product.
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT * FROM dt010 WHERE "Код" = 10)")));
    // The row passed in decides where the move starts: from 20 it reaches 30. A move from the row
    // the query has just found, 10, would stop at 20 again.
    Select_Base(Calc_Base);
    ASSERT_TRUE(moveProd(prodRow(QStringLiteral("20")), ProdMove::Forw));
    EXPECT_EQ(shownCode(), QStringLiteral("30"));
    EXPECT_EQ(prodPosition().count, 3);
    ASSERT_TRUE(moveProd(prodRow(QStringLiteral("30")), ProdMove::First));
    EXPECT_EQ(shownCode(), QStringLiteral("10"));
    ASSERT_TRUE(moveProd(prodRow(QStringLiteral("10")), ProdMove::End));
    EXPECT_EQ(shownCode(), QStringLiteral("30"));
    EXPECT_TRUE(sink_.texts().isEmpty());

    // No product has the code 99 or an empty code, so prodRow gives no row for either. Each call
    // returns false and shows its own box.
    EXPECT_FALSE(moveProd(prodRow(QStringLiteral("99")), ProdMove::Back));
    EXPECT_FALSE(moveProd(prodRow(QString()), ProdMove::Back));
    EXPECT_EQ(sink_.texts(), QStringList({kNotFound, kNotFound}));
}

TEST_F(ProdRecordTest, NextCodeCountsPriceLinesOfDeletedProducts)
{
    // The next code is one above the largest found in the products and in the price lines. In the
    // first case 57 counts although 12 is stored after it, giving 58. In the second the product 60
    // is gone but its price line still holds the code, giving 61. With nothing stored the result
    // is 1.
    const struct {
        QJsonArray products;
        QString removed; // deleted from the table before opening, price lines kept
        qint32 expected;
    } cases[] = {
        {{product(3, QStringLiteral("а")), product(57, QStringLiteral("б")), product(12, QStringLiteral("в"))}, {}, 58},
        {{product(3, QStringLiteral("а")), product(60, QStringLiteral("б"), {}, false, {1})}, QStringLiteral("60"), 61},
        {{}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The row is deleted after the build has written its price lines, and before the bases are
        // connected, so only the product itself has gone.
        open(c.products, c.removed.isEmpty()
                             ? QStringList()
                             : QStringList{QStringLiteral(R"(DELETE FROM dt010 WHERE "Код" = )") + c.removed});
        EXPECT_EQ(nextProdCode(), c.expected);
    }
}

// Codes another program wrote that are no whole numbers of 32 bits are skipped;
// the largest 32-bit code leaves no next one: a box, and nothing is added.
TEST_F(ProdRecordTest, NextCodeSkipsCodesThatAreNoWholeNumbersOf32Bits)
{
    const QString kFull = QStringLiteral("Код нового продукта превысил бы 2147483647: продукт не добавлен");
    // Product 57 stays in the table, so a skipped value shows as 58. "100.0" is a whole number and
    // counts, giving 101, while the 2.5 beside it in the price lines does not. 2147483646 still
    // leaves one code free. In the last case the products end at 57, but the price line with
    // 2147483647 is enough to refuse.
    const struct {
        QStringView products; // codes given to product 3 and added rows
        QStringView prices;   // KodProd of an added price line, or null
        qint32 expected;      // 0: refused
    } cases[] = {
        {u"'abc'", nullptr, 58},        {u"2.6", nullptr, 58},   {u"1e308", nullptr, 58},
        {u"3000000000", nullptr, 58},   {u"-9e999", nullptr, 58}, {u"NULL", nullptr, 58},
        {u"'nan'", u"'x'", 58},          {u"100.0", u"2.5", 101},   {u"2147483646", nullptr, 2147483647},
        {u"2147483647", nullptr, 0},    {u"5", u"2147483647", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.products.toString().toStdString() + " " + c.prices.toString().toStdString());
        // The value goes into the SQL as it stands, so each case sets its own type: quoted text,
        // NULL, a fraction, or a number too large for a double.
        open({product(3, QStringLiteral("а")), product(57, QStringLiteral("б"))},
             {QStringLiteral(R"(UPDATE dt010 SET "Код" = %1 WHERE "Код" = 3)").arg(c.products)});
        if (!c.prices.isNull())
            write(config().Calc_Base_File,
                  QStringLiteral(R"(INSERT INTO dt102 ("KodProd", "ID_Sel") VALUES (%1, 1))").arg(c.prices));
        // Read after the case has changed its rows, so that the comparison below shows what
        // addProd did and nothing else.
        const QStringList before = storedProducts();
        if (c.expected != 0) {
            EXPECT_EQ(nextProdCode(), c.expected);
            EXPECT_TRUE(sink_.texts().isEmpty());
            continue;
        }
        // The refusal arrives as an exception with the box already shown, and the stored rows must
        // be the same as before the call.
        EXPECT_THROW(addProd(QStringLiteral("Соль"), QString()), ShownFailure);
        EXPECT_EQ(sink_.texts(), QStringList{kFull});
        EXPECT_EQ(storedProducts(), before);
    }
}

TEST_F(ProdRecordTest, AddStoresANewLastProductAndMakesItCurrent)
{
    open({product(3, QStringLiteral("а")), product(57, QStringLiteral("б"))});
    // With the other database selected, addProd still has to write to the products table. The
    // apostrophes in the name below would break a statement that put the text in unescaped.
    Select_Base(Calc_Base);
    addProd(QStringLiteral("Сыр 'Российский'"), QStringLiteral("Сыр"));
    EXPECT_EQ(storedProducts(), QStringList({QStringLiteral("3 а"), QStringLiteral("57 б"), QStringLiteral("58 Сыр 'Российский'")}));
    // A new product starts with 100 in "Out" and nothing in "l72". Null and an empty text both
    // read as "" here.
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Out", "l72", "имя" FROM dt010 WHERE "Код" = 58)")),
              QList<QStringList>({{QStringLiteral("100"), QStringLiteral(""), QStringLiteral("Сыр")}}));
    const auto shown = actProd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->code, QStringLiteral("58"));
    const ProdPosition p = prodPosition();
    EXPECT_EQ(p.num, 3);
    EXPECT_EQ(p.count, 3);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(ProdRecordTest, AddToAnEmptyTableGivesCodeOne)
{
    open({});
    addProd(QStringLiteral("Соль"), QString());
    EXPECT_EQ(storedProducts(), QStringList({QStringLiteral("1 Соль")}));
    EXPECT_EQ(shownCode(), QStringLiteral("1"));
}

TEST_F(ProdRecordTest, SavesNamesAndSeasonalFlagIntoTheShownProduct)
{
    open(threeProducts());
    openProdTable();
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT * FROM dt010 WHERE "Код" = 30)"))); // another query on "2"
    ASSERT_TRUE(saveProdNames(prodRow(QStringLiteral("10")), QStringLiteral("Говядина 1 кат."), QStringLiteral("Гов.")));
    ASSERT_TRUE(saveProdSeasonal(prodRow(QStringLiteral("10")), true));
    // The full name is kept in "имя2" and the short one in "имя". Reading all three rows also
    // shows that 20 and 30 were left alone.
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Код", "имя2", "имя", "l72" FROM dt010 ORDER BY rowid)")),
              QList<QStringList>({{QStringLiteral("10"), QStringLiteral("Говядина 1 кат."), QStringLiteral("Гов."), QStringLiteral("1")},
                                  {QStringLiteral("20"), QStringLiteral("Молоко"), QStringLiteral("Мол."), QStringLiteral("1")},
                                  {QStringLiteral("30"), QStringLiteral("Сухое молоко"), QStringLiteral("Мол. сух."), QStringLiteral("0")}}));
    ASSERT_TRUE(saveProdSeasonal(prodRow(QStringLiteral("20")), false));
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "l72" FROM dt010 WHERE "Код" = 20)")),
              QList<QStringList>({{QStringLiteral("0")}}));
    EXPECT_FALSE(saveProdNames(prodRow(QStringLiteral("99")), QStringLiteral("x"), QStringLiteral("y")));
    EXPECT_EQ(sink_.texts(), QStringList({kNotFound}));
}

TEST_F(ProdRecordTest, NamesAreMatchedWhateverTheirCase)
{
    // SQLite ignores case in column names for ASCII letters only, so "имя" does not find "Имя" by
    // itself. The table is made anew with capital letters to check that reading and saving both
    // cope with it.
    open({}, {QStringLiteral("DROP TABLE dt010"),
              QStringLiteral(R"(CREATE TABLE dt010 ("Код" INTEGER, "Имя" TEXT, "Имя2" TEXT, "l72" SMALLINT, "Out" DOUBLE))"),
              QStringLiteral(R"(INSERT INTO dt010 VALUES (5, 'Кор.', 'Корица', 1, 100))")});
    openProdTable();
    const auto p = actProd();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fullName, QStringLiteral("Корица"));
    EXPECT_EQ(p->shortName, QStringLiteral("Кор."));
    ASSERT_TRUE(saveProdNames(prodRow(QStringLiteral("5")), QStringLiteral("Корица молотая"), QStringLiteral("Кор. мол.")));
    EXPECT_EQ(rows(config().Prod_Base_File, QStringLiteral(R"(SELECT "Имя", "Имя2" FROM dt010)")),
              QList<QStringList>({{QStringLiteral("Кор. мол."), QStringLiteral("Корица молотая")}}));
}

TEST_F(ProdRecordTest, DeleteAsksAndShowsTheProductBefore)
{
    // After a deletion the product before it is shown: 20 after 30. The first product has none
    // before it, so the next one is shown, 20 after 10. Deleting the only product leaves none, and
    // the answer No changes neither the rows nor the product shown.
    const struct {
        int products;
        QString code;
        MsgAnswer answer;
        QStringList left;
        QString shown;
    } cases[] = {
        {3, QStringLiteral("10"), MsgAnswer::Yes, {QStringLiteral("20 Молоко"), QStringLiteral("30 Сухое молоко")}, QStringLiteral("20")},
        {3, QStringLiteral("30"), MsgAnswer::Yes, {QStringLiteral("10 Говядина"), QStringLiteral("20 Молоко")}, QStringLiteral("20")},
        {1, QStringLiteral("10"), MsgAnswer::Yes, {}, QStringLiteral("none")},
        {3, QStringLiteral("20"), MsgAnswer::No, {QStringLiteral("10 Говядина"), QStringLiteral("20 Молоко"), QStringLiteral("30 Сухое молоко")}, QStringLiteral("20")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " of " + std::to_string(c.products));
        QJsonArray products = threeProducts();
        while (products.size() > c.products)
            products.removeLast();
        open(products);
        openProdTable();
        // Makes the product current first, so that the answer No has a known product to stay on.
        // The other base is selected next, and deleteProd must work in spite of it.
        ASSERT_TRUE(findActProd(prodRow(c.code)));
        Select_Base(Calc_Base);
        sink_.answer(c.answer);
        EXPECT_EQ(deleteProd(prodRow(c.code)), c.answer == MsgAnswer::Yes);
        const QString name = c.code == QStringLiteral("10") ? QStringLiteral("Говядина") : c.code == QStringLiteral("20") ? QStringLiteral("Молоко") : QStringLiteral("Сухое молоко");
        // Stops the test here if no box was shown, because the lines below read the first record.
        ASSERT_EQ(sink_.records().size(), 1u);
        EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Удалить продукт - '") + name + QStringLiteral("' ?"));
        EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
        EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Question);
        EXPECT_EQ(storedProducts(), c.left);
        EXPECT_EQ(shownCode(), c.shown);
    }
}

TEST_F(ProdRecordTest, DeletedProductKeepsItsPriceLines)
{
    open(threeProducts());
    openProdTable();
    sink_.answer(MsgAnswer::Yes);
    ASSERT_TRUE(deleteProd(prodRow(QStringLiteral("30"))));
    EXPECT_EQ(rows(config().Calc_Base_File, QStringLiteral(R"(SELECT COUNT(*) FROM dt102 WHERE "KodProd" = 30)")),
              QList<QStringList>({{QStringLiteral("1")}}));
    // The price line of 30 outlives its product, so the next code is 31 and not 21. A new product
    // therefore cannot take over the old price lines of a deleted one.
    EXPECT_EQ(nextProdCode(), 31);
}

TEST_F(ProdRecordTest, PickItemsListFullNamesInTableOrder)
{
    // A Null name and an empty one are told apart: Null is listed as "[без имени]", an empty text
    // stays empty.
    open(threeProducts(), {QStringLiteral(R"(UPDATE dt010 SET "имя2" = NULL WHERE "Код" = 20)"),
                           QStringLiteral(R"(UPDATE dt010 SET "имя2" = '' WHERE "Код" = 30)")});
    openProdTable();
    ASSERT_TRUE(moveProd(prodRow(QStringLiteral("10")), ProdMove::End));
    const std::vector<PickItem> items = prodPickItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("Говядина"));
    EXPECT_EQ(items[0].lower, QStringLiteral("говядина"));
    EXPECT_EQ(items[1].text, QStringLiteral("[без имени]"));
    EXPECT_EQ(items[2].text, QStringLiteral(""));
    // The table stood on 30 before the list was read and stands on 10 after it. A caller that
    // needs the product shown before must keep its row.
    EXPECT_EQ(shownCode(), QStringLiteral("10"));
}

} // namespace
