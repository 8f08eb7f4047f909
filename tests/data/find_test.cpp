/*
 * Checks two ways of getting back to a record: Rec_Find, which searches the current result by SQL
 * criteria, and recFindRow, which returns to a row remembered through recRow. The calls name no
 * connection or result; they work on the layer's current one, so a SELECT run by Exec_SQL decides
 * what the next search sees. The tests then read the record through Get_Field and its one-based
 * place through Rec_Num.
 */
#include "data_fixture.h"

class Find : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // The rows get rowids 1 to 4 in the order listed, so code and rowid differ. Codes 10 and
        // 30 share grp 1, which lets a search show which of them comes first, and each grp has one
        // row in g, so the joins keep four records.
        makeBase(QStringLiteral("calc.db"),
                 {QStringLiteral(R"(CREATE TABLE p ("Код" INTEGER, "имя" TEXT, "grp" INTEGER))"),
                  QStringLiteral(R"(CREATE INDEX p_kod ON p ("Код"))"),
                  QStringLiteral(R"(INSERT INTO p VALUES (10, 'Картофель', 1), (20, 'Морковь', 2),
                      (30, 'Лук', 1), (40, 'Сахар', 3))"),
                  QStringLiteral("CREATE TABLE g (id INTEGER, title TEXT)"),
                  QStringLiteral("INSERT INTO g VALUES (1, 'Овощи'), (2, 'Корнеплоды'), (3, 'Бакалея')")});
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("p"));
    }
};

// The first record of the result in its own order that meets the criteria,
// on a result backed by its table and on a copied one alike.
TEST_F(Find, FindsTheFirstRecordInResultOrder)
{
    const QStringView queries[] = {
        uR"(SELECT * FROM p ORDER BY "Код" DESC)",
        uR"(SELECT p.*, g.title FROM p JOIN g ON g.id = p.grp ORDER BY "Код" DESC)",
    };
    for (QStringView query : queries) {
        SCOPED_TRACE(query.toString().toStdString());
        EXPECT_TRUE(Exec_SQL(query.toString()));
        // The order is 40, 30, 20, 10; the step makes Cur_Pos 1, which the later check can tell
        // from the starting 0.
        Rec_Next();
        ASSERT_TRUE(Rec_Find(QStringLiteral("grp = 1")));
        EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), 30);
        EXPECT_EQ(Rec_Num(), 2);
        ASSERT_TRUE(Rec_Find(QStringLiteral(R"("Код" = ?)"), {10}));
        EXPECT_EQ(Get_Field(QStringLiteral("имя")).text(), QStringLiteral("Картофель"));
        // The record is now the fourth, yet Cur_Pos is still what Rec_Next left: Rec_Find does not
        // touch it.
        EXPECT_EQ(connectionLayer().Cur_Pos, 1);
        EXPECT_FALSE(Rec_Find(QStringLiteral(R"("Код" = 99)")));
        EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), 10);
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(Find, CriteriaMayNameTheResultsOwnFieldsAndTheCollation)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT "Код" AS code, "имя" AS name FROM p)")));
    // SQLite's own NOCASE folds ASCII letters only, so matching ЛУК to the stored Лук depends on
    // this collation.
    ASSERT_TRUE(Rec_Find(QStringLiteral("name = ? COLLATE ") + kNameCollation, {QStringLiteral("ЛУК")}));
    EXPECT_EQ(Get_Field(QStringLiteral("code")).whole(), 30);
}

TEST_F(Find, OnlyRowsOfTheResultCount)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT * FROM p WHERE grp <> 1)")));
    EXPECT_FALSE(Rec_Find(QStringLiteral(R"("Код" = 10)")));
    EXPECT_TRUE(Rec_Find(QStringLiteral(R"("Код" = 40)")));
    EXPECT_EQ(Rec_Num(), 2);
}

TEST_F(Find, RecordsAddedAndDeletedAreFoundAsTheyAre)
{
    ASSERT_TRUE(Rec_Find(QStringLiteral(R"("Код" = 20)")));
    Rec_Delete();
    Rec_AddNew();
    Set_Field(QStringLiteral("Код"), 50);
    Rec_Update();
    EXPECT_FALSE(Rec_Find(QStringLiteral(R"("Код" = 20)")));
    ASSERT_TRUE(Rec_Find(QStringLiteral(R"("Код" = 50)")));
    // 10, 30 and 40 remain and 50 follows them; a deleted record still counted would make this 5.
    EXPECT_EQ(Rec_Num(), 4);
}

// Rowids out of their ascending order (a record added below the others) are
// found where they stand.
TEST_F(Find, RecordAddedBelowTheOtherRowidsIsFound)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("CREATE TABLE q (ID INTEGER PRIMARY KEY, name TEXT)")));
    EXPECT_TRUE(Exec_SQL(QStringLiteral("INSERT INTO q VALUES (5, 'a'), (6, 'b'), (7, 'c')")));
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM q ORDER BY ID")));
    Rec_AddNew();
    Set_Field(QStringLiteral("ID"), 1);
    Set_Field(QStringLiteral("name"), QStringLiteral("z"));
    Rec_Update();
    ASSERT_TRUE(Rec_Find(QStringLiteral("name = ?"), {QStringLiteral("z")}));
    EXPECT_EQ(Rec_Num(), 4);
    // The search starts again from the first record: going on from the fourth would miss ID 6.
    ASSERT_TRUE(Rec_Find(QStringLiteral("ID = 6")));
    EXPECT_EQ(Rec_Num(), 2);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(Find, BadCriteriaGoToTheCaller)
{
    EXPECT_EQ(errorOf([] { Rec_Find(QStringLiteral("nonsense ==")); }), 3000);
    EXPECT_TRUE(sink_.records().empty());
}

// A record is found again by its row only in a result of its own table, in
// whatever order the result holds the rows.
TEST_F(Find, ARowIsFoundAgainInAResultOfItsTableOnly)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT * FROM p ORDER BY "Код" DESC)")));
    ASSERT_TRUE(Rec_Find(QStringLiteral(R"("Код" = 20)")));
    const std::optional<RecordRow> row = recRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->table, QStringLiteral("p"));
    Rec_First();
    ASSERT_TRUE(recFindRow({QStringLiteral("P"), row->rowid}));
    EXPECT_EQ(Rec_Num(), 3);
    // Unlike Rec_Find, recFindRow sets Cur_Pos too: the third record is 2 counted from 0.
    EXPECT_EQ(connectionLayer().Cur_Pos, 2);

    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM g")));
    // Rowid 2 exists in g as well, so the table's name has to be compared, not the rowid alone.
    EXPECT_FALSE(recFindRow(*row)) << "a row of another table";
    EXPECT_EQ(Rec_Num(), 1);
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT p.*, g.title FROM p JOIN g ON g.id = p.grp)")));
    EXPECT_FALSE(recRow()) << "a result of two tables has no rows of its own";
    EXPECT_FALSE(recFindRow(*row));
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT * FROM p WHERE grp = 1)")));
    EXPECT_FALSE(recFindRow(*row)) << "a row the result does not hold";
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), 10);
}
