/*
 * Runs one query twice, through the connection layer and through RowReader, and compares what the
 * two give cell by cell. The readings taken with Exec_SQL, Rec_Next and Get_Field are the expected
 * ones, so they are collected before the reader starts. readOf turns each field into a plain Read,
 * errors included, so that a cell that throws is compared like one that converts. Other tests
 * cover queries that cannot be prepared and neighbouring rows whose values look alike.
 */
#include "data_fixture.h"

#include "data/row_reader.h"

#include <functional>
#include <optional>

namespace {

// A table of every kind of column, with values that each kind converts.
class RowReaderTest : public DataTest {
protected:
    // Row 1 holds ordinary values, row 2 Nulls and whole numbers, row 3 values that do not fit
    // their columns. 4000000000 is past a signed 32-bit integer, and SQLite keeps '12,5' as text
    // in a DOUBLE column because it is not a well-formed number.
    void SetUp() override
    {
        DataTest::SetUp();
        makeBase(QStringLiteral("calc.db"),
                 {QStringLiteral(R"(CREATE TABLE t ("ID" INTEGER PRIMARY KEY, "Код" INTEGER, "Имя" TEXT,
                      "Price" DOUBLE, "Date" DATETIME, "Free", "Blob" BLOB))"),
                  QStringLiteral("INSERT INTO t VALUES (1, 12, 'Морковь', 12.5, '2026-12-01 00:00:00', 'x', x'00ff')"),
                  QStringLiteral("INSERT INTO t VALUES (2, NULL, NULL, 7, '2026-12-31 23:59:58', 3, NULL)"),
                  QStringLiteral("INSERT INTO t VALUES (3, 4000000000, '', '12,5', 'не дата', 2.5, 'текст')")});
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("t"));
    }
};

// An error of 0 means that no AppError was thrown. QVariant compares numbers of different types by
// value, so tests that care about the type keep its id beside the Read.
struct Read {
    QVariant value;
    QString text;
    int error = 0;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* os)
{
    *os << r.value.typeName() << " " << r.text.toStdString() << " " << r.error;
}

// The value is read before the text: if value() throws, both stay empty, and if only text()
// throws, the value is kept beside the error number.
Read readOf(const Field& f)
{
    Read r;
    try {
        r.value = f.value();
        r.text = f.text();
    } catch (const AppError& e) {
        r.error = e.number();
    }
    return r;
}

} // namespace

// Each field reads as Get_Field gives it from a result of the same query,
// and the connection's result is left as it was.
TEST_F(RowReaderTest, FieldsReadAsTheResultGivesThem)
{
    // The last two columns are expressions, so they have no declared type to go by. Twice also
    // shows SQLite's own conversion: 12.5 gives 25, 7 gives 14, and the text '12,5' counts only up
    // to the comma and gives 24.
    const QString sql = QStringLiteral(
        R"(SELECT "Код", "Имя", "Price", "Date", "Free", "Blob", CAST("Date" AS TEXT) AS "Shown", "Price" * 2 AS Twice
           FROM t WHERE ID >= ? ORDER BY ID)");
    const QStringList names = {QStringLiteral("Код"), QStringLiteral("Имя"), QStringLiteral("Price"), QStringLiteral("Date"), QStringLiteral("Free"), QStringLiteral("Blob"), QStringLiteral("Shown"), QStringLiteral("Twice")};
    ASSERT_TRUE(Exec_SQL(sql, {1}));
    std::vector<std::vector<Read>> expected;
    for (qint32 i = 1; i <= Rec_Count(); ++i) {
        if (i > 1)
            Rec_Next();
        std::vector<Read> row;
        for (const QString& n : names)
            row.push_back(readOf(Get_Field(n)));
        expected.push_back(row);
    }
    ASSERT_EQ(expected.size(), 3u);
    // Back to the first row, so that the Rec_Num() check at the end shows whether the reader moved
    // the connection's result.
    Rec_First();

    RowReader rows(sql, {1});
    std::vector<std::vector<Read>> read;
    // value() alone, of the same type and with the same error.
    std::vector<std::vector<std::pair<int, Read>>> values, expectedValues;
    while (rows.next()) {
        std::vector<Read> row;
        std::vector<std::pair<int, Read>> rowValues, rowExpected;
        for (const QString& n : names) {
            Read v;
            try {
                v.value = rows.value(rows.column(n));
            } catch (const AppError& e) {
                v.error = e.number();
            }
            rowValues.emplace_back(v.value.typeId(), v);
            // The upper-case name makes column() match without regard to letter case, Cyrillic
            // included: "КОД" has to find "Код".
            row.push_back(readOf(rows.field(rows.column(n.toUpper()))));
            // The row joins read only after its last column, so read.size() is the index of the
            // current row and row.size() - 1 that of the column just added. In the second row's
            // third column these are 1 and 2.
            Read e = expected.at(read.size()).at(row.size() - 1);
            // value() alone yields no text, so the expected text is emptied before comparing.
            e.text.clear();
            rowExpected.emplace_back(e.value.typeId(), e);
        }
        read.push_back(row);
        values.push_back(rowValues);
        expectedValues.push_back(rowExpected);
    }
    EXPECT_EQ(read, expected);
    EXPECT_EQ(values, expectedValues);
    EXPECT_FALSE(rows.next());
    EXPECT_EQ(rows.column(QStringLiteral("Нет")), -1);
    EXPECT_EQ(Rec_Count(), 3);
    EXPECT_EQ(Rec_Num(), 1);
    EXPECT_EQ(Get_Field(QStringLiteral("Имя")).text(), QStringLiteral("Морковь"));
}

TEST_F(RowReaderTest, AQueryThatCannotBePreparedThrows)
{
    EXPECT_NE(errorOf([] { RowReader rows(QStringLiteral("SELECT Нет FROM t"), {}); }), 0);
    // Two values are given for one placeholder, which must fail in the constructor just as the
    // unknown column does.
    EXPECT_NE(errorOf([] { RowReader rows(QStringLiteral("SELECT * FROM t WHERE ID = ?"), {1, 2}); }), 0);
    EXPECT_TRUE(sink_.records().empty());
}

// Values that look alike from one row to the next (the same number as a
// whole, a double and a text, Null and the empty text, a text and its bytes)
// each read as stored, field by field and through number() and text().
TEST_F(RowReaderTest, AValueLikeTheOneBeforeReadsAsItIsStored)
{
    // The ID follows the order of insertion, so the query returns the rows in the order written
    // here, and that order sets which values are neighbours. Column affinity changes some of them:
    // 1 becomes the text '1' in Txt, and '1' becomes 1.0 in Num, while x'31' stays a blob
    // everywhere. 1e999 overflows to infinity.
    makeBase(QStringLiteral("like.db"),
             {QStringLiteral(R"(CREATE TABLE r ("ID" INTEGER PRIMARY KEY, "Free", "Txt" TEXT, "Num" DOUBLE))"),
              QStringLiteral("INSERT INTO r (Free, Txt, Num) VALUES (1, 1, 1), (1, 1, 1), (1.0, '1', 1.0), "
                             "('1', 1.5, '1'), (x'31', x'31', x'31'), ('1', '1', '1'), (NULL, NULL, NULL), ('', '', ''), "
                             "(NULL, NULL, NULL), (1e999, 1e999, 1e999), ('12,5', '12,5', '12,5'), "
                             "('Морковь', 'Морковь', 'Морковь'), ('Морковь', 'Морковь', 'Морковь')")});
    Open_Base(QStringLiteral("like.db"), QStringLiteral("r"));
    const QString sql = QStringLiteral("SELECT Free, Txt, Num FROM r ORDER BY ID");
    ASSERT_TRUE(Exec_SQL(sql));
    struct Reads {
        Read field;
        int type = 0; // of the field's value: alike values of two types are not equal
        std::optional<double> number; // nothing when it throws
        std::optional<QString> text;
        bool operator==(const Reads&) const = default;
    };
    // The three ways of reading come as functions so that each runs under its own catch: a
    // number() that throws still lets text() be read.
    const auto readsOf = [](const std::function<Field()>& field, const std::function<double()>& number,
                            const std::function<QString()>& text) {
        Reads r{readOf(field()), 0, {}, {}};
        r.type = r.field.value.typeId();
        try {
            r.number = number();
        } catch (const AppError&) {
        }
        try {
            r.text = text();
        } catch (const AppError&) {
        }
        return r;
    };
    const QStringList names = {QStringLiteral("Free"), QStringLiteral("Txt"), QStringLiteral("Num")};
    std::vector<Reads> expected;
    for (qint32 i = 1; i <= Rec_Count(); ++i) {
        if (i > 1)
            Rec_Next();
        for (const QString& n : names)
            expected.push_back(readsOf([&] { return Get_Field(n); }, [&] { return Get_Field(n).number(); },
                                       [&] { return Get_Field(n).text(); }));
    }
    // Thirteen rows of three columns.
    ASSERT_EQ(expected.size(), 39u);

    RowReader rows(sql, {});
    std::vector<Reads> read;
    while (rows.next()) {
        for (int c = 0; c < 3; ++c)
            read.push_back(readsOf([&] { return rows.field(c); }, [&] { return rows.number(c); },
                                   [&] { return rows.text(c); }));
    }
    ASSERT_EQ(read.size(), expected.size());
    // The traced index is row * 3 + column, both from 0: 13 is the Txt cell of the fifth row,
    // x'31'.
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].field, expected[i].field);
        EXPECT_EQ(read[i].type, expected[i].type);
        EXPECT_EQ(read[i].number, expected[i].number);
        EXPECT_EQ(read[i].text, expected[i].text);
    }
}
