#include "data_fixture.h"

#include "data/row_insert.h"

#include <QDateTime>

#include <utility>
#include <vector>

namespace {

// Two tables of one design: rows go into a by Rec_AddNew, Set_Field and
// Rec_Update, into b by Row_Insert.
class RowInsertTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        QStringList design;
        for (const char* table : {"a", "b"}) {
            design << QStringLiteral(R"(CREATE TABLE %1 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT,
                "Код" INTEGER, "имя" TEXT, "Price" DOUBLE, "l72" SMALLINT, "Date" DATETIME,
                "sOut" TEXT CHECK ("sOut" <> ''), "Def" TEXT DEFAULT 'по умолчанию', "Free",
                "Uniq" INTEGER UNIQUE))")
                          .arg(QLatin1String(table));
        }
        makeBase(QStringLiteral("calc.db"), design);
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("a"));
    }

    QList<QVariantList> rows(const char* table)
    {
        return rawRows(QStringLiteral("calc.db"),
                       QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)));
    }
};

using Values = std::vector<std::pair<QString, QVariant>>;

} // namespace

// Every row comes out as the record operations would store it: values
// converted by the column's kind, a refused one or an unknown name boxed and
// left to the column's default, rows of different columns each with theirs.
TEST_F(RowInsertTest, RowsAreStoredAsTheRecordOperationsStoreThem)
{
    const std::vector<Values> table = {
        {{"Код", QStringLiteral("12")}, {"имя", QStringLiteral("Морковь")}, {"Price", QStringLiteral("12,5")},
         {"Date", QStringLiteral("01.12.2026")}, {"sOut", QStringLiteral("150/50")}},
        {{"КОД", 12.5}, {"имя", 7.25}, {"Def", QStringLiteral("своё")}, {"Free", QStringLiteral("что угодно")}},
        {{"Код", QStringLiteral("abc")}, {"l72", 40000}, {"Price", QStringLiteral("12.5")}, {"имя", QStringLiteral("Лук")}},
        {{"sOut", QStringLiteral("")}, {"Date", QStringLiteral("31.02.2027")}, {"Потери1", 80}},
        {{"Date", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))}, {"Код", QVariant()}, {"Def", QVariant()}},
        {},
        {{"Код", QStringLiteral("12")}, {"имя", QStringLiteral("Морковь")}, {"Price", QStringLiteral("12,5")},
         {"Date", QStringLiteral("01.12.2026")}, {"sOut", QStringLiteral("150/50")}},
    };
    Exec_SQL(QStringLiteral("SELECT * FROM a WHERE 0"));
    for (const Values& row : table) {
        Rec_AddNew();
        for (const auto& [name, value] : row)
            Set_Field(name, value);
        Rec_Update();
    }
    const QStringList boxes = sink.texts();
    sink.clear();

    Exec_SQL(QStringLiteral("SELECT * FROM b WHERE 0"));
    Row_Insert insert;
    for (const Values& row : table) {
        for (const auto& [name, value] : row)
            insert.set(insert.column(name), value);
        insert.add();
    }
    EXPECT_EQ(sink.texts(), boxes);
    EXPECT_EQ(boxes.size(), 6);
    EXPECT_EQ(rows("b"), rows("a"));
    ASSERT_EQ(rows("b").size(), qsizetype(table.size()));
    EXPECT_EQ(rows("b")[3][7], QVariant(QStringLiteral("по умолчанию")));
    EXPECT_EQ(Rec_Count(), 0); // the result has not changed
}

// An engine error goes to the caller and leaves the next row to be added.
TEST_F(RowInsertTest, RefusedRowThrowsAndTheNextIsAdded)
{
    Exec_SQL(QStringLiteral("SELECT * FROM b WHERE 0"));
    Row_Insert insert;
    const int uniq = insert.column(QStringLiteral("Uniq"));
    const int name = insert.column(QStringLiteral("имя"));
    for (const auto& [value, error] : {std::pair{1, 0}, {1, 3022}, {2, 0}}) {
        insert.set(uniq, value);
        insert.set(name, QStringLiteral("№%1").arg(value));
        EXPECT_EQ(errorOf([&] { insert.add(); }), error);
    }
    EXPECT_EQ(rows("b").size(), 2);
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(RowInsertTest, OnlyAResultOfOneTableTakesRows)
{
    Exec_SQL(QStringLiteral("SELECT a.ID, b.ID FROM a, b"));
    EXPECT_EQ(errorOf([] { Row_Insert insert; }), 3027);
}
