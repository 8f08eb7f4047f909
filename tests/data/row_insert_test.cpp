#include "data_fixture.h"

#include "data/row_insert.h"

#include <QDateTime>

#include <functional>
#include <limits>
#include <string>

#include <utility>
#include <vector>

namespace {

// Two tables of one design: rows go into a by Rec_AddNew, Set_Field and
// Rec_Update, into b by RowInsert.
class RowInsertTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        QStringList design;
        for (QStringView table : {u"a", u"b"}) {
            design << QStringLiteral(R"(CREATE TABLE %1 ("ID" INTEGER PRIMARY KEY AUTOINCREMENT,
                "Код" INTEGER, "имя" TEXT, "Price" DOUBLE, "l72" SMALLINT, "Date" DATETIME,
                "sOut" TEXT CHECK ("sOut" <> ''), "Def" TEXT DEFAULT 'по умолчанию', "Free",
                "Uniq" INTEGER UNIQUE))")
                          .arg(table);
        }
        makeBase(QStringLiteral("calc.db"), design);
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("a"));
    }

    QList<QVariantList> rows(QStringView table)
    {
        return rawRows(QStringLiteral("calc.db"),
                       QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table));
    }
};

using Values = std::vector<std::pair<QString, QVariant>>;

} // namespace

// Every row comes out as the record operations would store it: values
// converted by the column's kind, a refused one or an unknown name boxed and
// left to the column's default, rows of different columns each with theirs.
// Batched rows come out the same and in the order they were added, whether
// a batch fills, breaks on other columns or ends at finish().
TEST_F(RowInsertTest, RowsAreStoredAsTheRecordOperationsStoreThem)
{
    const std::vector<Values> table = {
        {{QStringLiteral("Код"), QStringLiteral("12")}, {QStringLiteral("имя"), QStringLiteral("Морковь")}, {QStringLiteral("Price"), QStringLiteral("12,5")},
         {QStringLiteral("Date"), QStringLiteral("01.12.2026")}, {QStringLiteral("sOut"), QStringLiteral("150/50")}},
        {{QStringLiteral("КОД"), 12.5}, {QStringLiteral("имя"), 7.25}, {QStringLiteral("Def"), QStringLiteral("своё")}, {QStringLiteral("Free"), QStringLiteral("что угодно")}},
        {{QStringLiteral("Код"), QStringLiteral("abc")}, {QStringLiteral("l72"), 40000}, {QStringLiteral("Price"), QStringLiteral("12.5")}, {QStringLiteral("имя"), QStringLiteral("Лук")}},
        {{QStringLiteral("sOut"), QStringLiteral("")}, {QStringLiteral("Date"), QStringLiteral("31.02.2027")}, {QStringLiteral("Потери1"), 80}},
        {{QStringLiteral("Date"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))}, {QStringLiteral("Код"), QVariant()}, {QStringLiteral("Def"), QVariant()}},
        {},
        {{QStringLiteral("Код"), QStringLiteral("12")}, {QStringLiteral("имя"), QStringLiteral("Морковь")}, {QStringLiteral("Price"), QStringLiteral("12,5")},
         {QStringLiteral("Date"), QStringLiteral("01.12.2026")}, {QStringLiteral("sOut"), QStringLiteral("150/50")}},
        {{QStringLiteral("Код"), QStringLiteral("13")}, {QStringLiteral("имя"), QStringLiteral("Свёкла")}, {QStringLiteral("Price"), QStringLiteral("7")},
         {QStringLiteral("Date"), QStringLiteral("02.12.2026")}, {QStringLiteral("sOut"), QStringLiteral("100")}},
        {{QStringLiteral("Код"), QStringLiteral("14")}, {QStringLiteral("имя"), QStringLiteral("Морковь")}, {QStringLiteral("Price"), 3},
         {QStringLiteral("Date"), QStringLiteral("03.12.2026")}, {QStringLiteral("sOut"), QStringLiteral("1/2")}},
    };
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM a WHERE 0")));
    for (const Values& row : table) {
        Rec_AddNew();
        for (const auto& [name, value] : row)
            Set_Field(name, value);
        Rec_Update();
    }
    const QStringList boxes = sink_.texts();
    sink_.clear();
    ASSERT_EQ(boxes.size(), 6);

    for (const int rowsPerInsert : {1, 2, 50}) {
        SCOPED_TRACE(rowsPerInsert);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("DELETE FROM b")));
        EXPECT_TRUE(Exec_SQL(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'b'")));
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM b WHERE 0")));
        RowInsert insert(rowsPerInsert);
        for (const Values& row : table) {
            for (const auto& [name, value] : row)
                insert.set(insert.column(name), value);
            insert.add();
        }
        insert.finish();
        EXPECT_EQ(sink_.texts(), boxes);
        sink_.clear();
        EXPECT_EQ(rows(u"b"), rows(u"a"));
        ASSERT_EQ(rows(u"b").size(), qsizetype(table.size()));
        EXPECT_EQ(rows(u"b")[3][7], QVariant(QStringLiteral("по умолчанию")));
        EXPECT_EQ(Rec_Count(), 0); // the result has not changed
    }
}

// The typed setters store and box exactly what a QVariant of the value does,
// also where the column converts or refuses it.
TEST_F(RowInsertTest, TypedValuesAreStoredAsTheirVariants)
{
    struct Case {
        QStringView column;
        std::function<void(RowInsert&, int)> typed;
        QVariant value;
    };
    const auto text = [](const QString& t) { return [t](RowInsert& i, int c) { i.set(c, t); }; };
    const auto number = [](double n) { return [n](RowInsert& i, int c) { i.set(c, n); }; };
    const auto whole = [](qint32 n) { return [n](RowInsert& i, int c) { i.set(c, n); }; };
    const auto null = [](RowInsert& i, int c) { i.setNull(c); };
    const std::vector<Case> cases = {
        {u"имя", text(QStringLiteral("Морковь")), QStringLiteral("Морковь")},
        {u"имя", text(QString()), QString()},
        {u"sOut", text(QString()), QString()},                 // refused empty text
        {u"sOut", text(QStringLiteral("150/50")), QStringLiteral("150/50")},
        {u"Код", text(QStringLiteral("12")), QStringLiteral("12")}, // text made a number
        {u"Код", text(QStringLiteral("abc")), QStringLiteral("abc")},
        {u"Date", text(QStringLiteral("01.12.2026")), QStringLiteral("01.12.2026")},
        {u"Price", number(12.5), 12.5},
        {u"Price", number(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity()},
        {u"Free", number(std::numeric_limits<double>::quiet_NaN()), std::numeric_limits<double>::quiet_NaN()},
        {u"Код", number(12.5), 12.5}, // rounded to even
        {u"имя", number(7.25), 7.25},
        {u"l72", whole(40000), 40000}, // beyond the column's range
        {u"l72", whole(-7), -7},
        {u"Price", whole(3), 3},
        {u"Free", whole(3), 3},
        {u"Def", null, QVariant()},
        {u"Потери1", null, QVariant()}, // no such column
        {u"Потери1", whole(1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toString().toStdString() + " " + valueText(c.value).toStdString());
        EXPECT_TRUE(Exec_SQL(QStringLiteral("DELETE FROM a")));
        EXPECT_TRUE(Exec_SQL(QStringLiteral("DELETE FROM b")));
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM a WHERE 0")));
        RowInsert variant;
        variant.set(variant.column(c.column.toString()), c.value);
        variant.add();
        const QStringList boxes = sink_.texts();
        sink_.clear();
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM b WHERE 0")));
        RowInsert typed;
        c.typed(typed, typed.column(c.column.toString()));
        typed.add();
        EXPECT_EQ(sink_.texts(), boxes);
        sink_.clear();
        auto stored = [this](QStringView table) {
            QList<QVariantList> r = rows(table);
            for (QVariantList& row : r)
                row.removeFirst(); // the ID
            return r;
        };
        EXPECT_EQ(stored(u"b"), stored(u"a"));
    }
}

// A batch goes in whole or not at all; the rows of a batch not yet run are
// not added when the insert goes without finish().
TEST_F(RowInsertTest, RefusedBatchAddsNoneOfItsRows)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM b WHERE 0")));
    {
        RowInsert insert(3);
        const int uniq = insert.column(QStringLiteral("Uniq"));
        const int errors[] = {0, 0, 3022, 0, 0};
        int n = 0;
        for (const int value : {1, 2, 1, 3, 4}) {
            insert.set(uniq, value);
            EXPECT_EQ(errorOf([&] { insert.add(); }), errors[n++]) << value;
        }
        EXPECT_EQ(rows(u"b").size(), 0);
    }
    EXPECT_EQ(rows(u"b").size(), 0);
    EXPECT_TRUE(sink_.records().empty());
}

// An engine error goes to the caller and leaves the next row to be added.
TEST_F(RowInsertTest, RefusedRowThrowsAndTheNextIsAdded)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM b WHERE 0")));
    RowInsert insert;
    const int uniq = insert.column(QStringLiteral("Uniq"));
    const int name = insert.column(QStringLiteral("имя"));
    for (const auto& [value, error] : {std::pair{1, 0}, {1, 3022}, {2, 0}}) {
        insert.set(uniq, value);
        insert.set(name, QStringLiteral("№%1").arg(value));
        EXPECT_EQ(errorOf([&] { insert.add(); }), error);
    }
    EXPECT_EQ(rows(u"b").size(), 2);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RowInsertTest, OnlyAResultOfOneTableTakesRows)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT a.ID, b.ID FROM a, b")));
    EXPECT_EQ(errorOf([] { RowInsert insert; }), 3027);
}
