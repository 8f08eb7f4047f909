/*
 * Checks reading and writing of fields in the current record: conversion by column kind, the edit,
 * add and delete cycle, and the limits of numbers and dates. A write runs Rec_Edit or Rec_AddNew,
 * then Set_Field, then Rec_Update, and the stored form is read back over a separate connection. A
 * value that Set_Field cannot take gives a box and leaves the edit open, while wrong call order, a
 * lost record or a refusal by the engine throws an AppError to the caller.
 */
#include "data_fixture.h"

#include "common/numbers.h"
#include "data/field_values.h"

#include <QDateTime>

#include <limits>

class Fields : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // One column for each kind under test. "Free" has no declared type, and "sOut" forbids the
        // empty text. The second row has Null in Price and Date, for the empty-field checks.
        makeBase(QStringLiteral("calc.db"),
                 {QStringLiteral(R"(CREATE TABLE p ("ID" INTEGER PRIMARY KEY AUTOINCREMENT,
                      "Код" INTEGER, "имя" TEXT, "Price" DOUBLE, "l72" SMALLINT, "Date" DATETIME,
                      "sOut" TEXT CHECK ("sOut" <> ''), "Free"))"),
                  QStringLiteral(R"(INSERT INTO p ("Код", "имя", "Price", "l72", "Date")
                      VALUES (7, 'Морковь', 32.5, 1, '2026-11-23 08:30:00'), (8, 'Лук', NULL, 0, NULL))")});
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("p"));
    }

    // The stored form of the first row's field, read outside the layer.
    QVariant stored(const QString& field)
    {
        // Takes the first cell directly, so the row with ID 1 must still exist when this is
        // called.
        return rawRows(QStringLiteral("calc.db"),
                       QStringLiteral(R"(SELECT "%1" FROM p WHERE ID = 1)").arg(field))[0][0];
    }
};

TEST_F(Fields, ReadsValuesByKindAndNamesWithoutRegardToCase)
{
    // The column is declared "Код"; matching КОД takes case folding beyond ASCII.
    EXPECT_EQ(Get_Field(QStringLiteral("КОД")).value(), QVariant(7));
    EXPECT_EQ(Get_Field(QStringLiteral("ИМЯ")).text(), QStringLiteral("Морковь"));
    EXPECT_EQ(Get_Field(QStringLiteral("price")).value(), QVariant(32.5));
    EXPECT_EQ(Get_Field(QStringLiteral("Price")).text(), QStringLiteral("32,5"));
    EXPECT_EQ(Get_Field(QStringLiteral("Date")).value(),
              QVariant(QDateTime(QDate(2026, 11, 23), QTime(8, 30))));
    // Field text is day first, with a decimal comma for numbers and no leading zero on the hour.
    EXPECT_EQ(Get_Field(QStringLiteral("Date")).text(), QStringLiteral("23.11.2026 8:30:00"));
    EXPECT_EQ(errorOf([] { Get_Field(QStringLiteral("Имя3")); }), 3265);

    Rec_Next();
    const Field price = Get_Field(QStringLiteral("Price"));
    EXPECT_TRUE(price.isNull());
    EXPECT_TRUE(price.isEmpty());
    // Null reads as 0 and as empty text without an error, so isNull() is needed to tell it from a
    // stored 0.
    EXPECT_EQ(price.number(), 0.0);
    EXPECT_EQ(price.text(), QString());

    Rec_Next();
    // Past the last record Get_Field still returns a field; the error comes when the field is
    // read.
    const Field none = Get_Field(QStringLiteral("Price"));
    EXPECT_EQ(errorOf([&] { none.isNull(); }), 3021);
}

TEST_F(Fields, MissingFieldIsReportedAndTheUpdateSavesTheRest)
{
    Rec_Edit();
    Set_Field(QStringLiteral("имя"), QStringLiteral("Морковь мытая"));
    // p has no such column. The box appears, but the edit goes on, and the values set before and
    // after it are both saved.
    Set_Field(QStringLiteral("Потери1"), 80);
    Set_Field(QStringLiteral("Price"), QStringLiteral("35,25"));
    Rec_Update();
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text,
              QStringLiteral("Ошибка записи значения в ячейку: Потери1\nзначение: 80\n\n\nКод: 0"));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Велунта"));
    EXPECT_EQ(stored(QStringLiteral("имя")), QVariant(QStringLiteral("Морковь мытая")));
    EXPECT_EQ(stored(QStringLiteral("Price")), QVariant(35.25));
}

// Each value is written as the column's kind takes it, or refused with the
// box while the field keeps its former value.
TEST_F(Fields, ValuesMustFitTheColumnKind)
{
    struct KindCase {
        QStringView field;
        QVariant value;
        QVariant stored; // invalid: refused
    };
    // Whole-number columns round: "12,7" gives 13, and 12.5 gives 12, as rounding halves to even
    // does. 40000 is past the 32767 that a 16-bit SMALLINT holds. Text numbers need a decimal
    // comma, so "12.5" is refused for Price. Dates are stored as year-first text with a time,
    // midnight where none was given; impossible days or hours and bare numbers are refused.
    const KindCase cases[] = {
        {u"Код", QStringLiteral("12"), qlonglong(12)},
        {u"Код", 12.5, qlonglong(12)},
        {u"Код", QStringLiteral("12,7"), qlonglong(13)},
        {u"Код", QStringLiteral("abc"), {}},
        {u"Код", QStringLiteral(""), {}},
        {u"Код", 5e9, qlonglong(5000000000)}, // INTEGER holds 64 bits, as SQLite keeps them
        {u"Код", 1e19, {}},
        {u"Код", 9223372036854775807.0, {}}, // 2^63 as a double
        {u"l72", 40000, {}},
        {u"Price", QStringLiteral("12,5"), 12.5},
        {u"Price", QStringLiteral("12.5"), {}},
        {u"имя", 12.5, QStringLiteral("12,5")},
        {u"Date", QStringLiteral("01.12.2026"), QStringLiteral("2026-12-01 00:00:00")},
        {u"Date", QStringLiteral("1.12.2026 9:05:07"), QStringLiteral("2026-12-01 09:05:07")},
        {u"Date", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)), QStringLiteral("2026-12-31 23:59:58")},
        {u"Date", QStringLiteral("15.01.2027 9:05"), QStringLiteral("2027-01-15 09:05:00")},
        {u"Date", QStringLiteral("2027-01-15T09:05:07"), QStringLiteral("2027-01-15 09:05:07")},
        {u"Date", QStringLiteral("31.02.2027"), {}},
        {u"Date", QStringLiteral("15.01.2027 25:00:00"), {}},
        {u"Date", QStringLiteral("завтра"), {}},
        {u"Date", 45000, {}},
        {u"sOut", QStringLiteral(""), {}},
        {u"sOut", QStringLiteral("150/50"), QStringLiteral("150/50")},
        {u"Free", QStringLiteral("что угодно"), QStringLiteral("что угодно")},
    };
    for (const KindCase& c : cases) {
        const QString field = c.field.toString();
        SCOPED_TRACE(c.field.toString().toStdString() + " ← " + c.value.toString().toStdString());
        // Read again for each case, since accepted values stay in the row and change what a later
        // refusal must leave in place.
        const QVariant before = stored(field);
        sink_.clear();
        // A fresh query puts the record with ID 1 back in place as the current one.
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM p ORDER BY ID")));
        Rec_Edit();
        Set_Field(field, c.value);
        // Runs after a refused value too and must not throw. A refusal by the engine would throw
        // here, so the empty "sOut" has to be stopped in Set_Field, before the CHECK sees it.
        Rec_Update();
        if (c.stored.isValid()) {
            EXPECT_TRUE(sink_.records().empty());
            EXPECT_EQ(stored(field), c.stored);
        } else {
            ASSERT_EQ(sink_.records().size(), 1u);
            // Only the start is compared, because the rest of the text holds the value.
            EXPECT_TRUE(sink_.records()[0].text.startsWith(
                QStringLiteral("Ошибка записи значения в ячейку: ") + field + u'\n'));
            EXPECT_EQ(stored(field), before);
        }
    }
}

// What a date column stores, read as the field's text would read it.
TEST(StoredDateAsText, ReadsAsTheFieldText)
{
    // Midnight drops the time, so a date stored with 00:00:00 and one stored without a time read
    // alike. Text that is no date comes back unchanged, and Null gives the empty text.
    const std::pair<QVariant, QString> cases[] = {
        {QStringLiteral("2027-01-15 09:05:07"), QStringLiteral("15.01.2027 9:05:07")},
        {QStringLiteral("2027-01-15 00:00:00"), QStringLiteral("15.01.2027")},
        {QStringLiteral("2027-12-05 19:00:59"), QStringLiteral("05.12.2027 19:00:59")},
        {QStringLiteral("2027-01-15"), QStringLiteral("15.01.2027")},
        {QStringLiteral("не дата"), QStringLiteral("не дата")},
        {QVariant(), QString()},
    };
    for (const auto& [stored, text] : cases) {
        EXPECT_EQ(storedDateAsText(stored), text);
        // The shortcut must agree with the longer way through fromStored and valueText, which
        // turns the stored value into a date first.
        EXPECT_EQ(storedDateAsText(stored), valueText(fromStored(stored, fieldKind(QStringLiteral("DATETIME")))));
    }
}

TEST_F(Fields, SetFieldOutsideAnEditIsReported)
{
    // No Rec_Edit came before, so the write is reported in a box, while the Rec_Update below
    // throws.
    Set_Field(QStringLiteral("имя"), QStringLiteral("Свёкла"));
    EXPECT_EQ(sink_.texts(), QStringList(QStringLiteral(
                                "Ошибка записи значения в ячейку: имя\nзначение: Свёкла\n\n\nКод: 0")));
    EXPECT_EQ(errorOf([] { Rec_Update(); }), 3020);
    EXPECT_EQ(stored(QStringLiteral("имя")), QVariant(QStringLiteral("Морковь")));
}

// A new record is written with the fields set; the record current before
// it stays current, and the new one is the last.
TEST_F(Fields, AddNewAppendsTheRecord)
{
    Rec_AddNew();
    Set_Field(QStringLiteral("Код"), 9);
    Set_Field(QStringLiteral("имя"), QStringLiteral("Свёкла"));
    // Until the update, reads come from the record being added, not from the one that was current.
    EXPECT_EQ(Get_Field(QStringLiteral("имя")).text(), QStringLiteral("Свёкла"));
    Rec_Update();
    // The position returns to the first record although the count has grown to 3; Rec_Last is
    // needed to reach the new one.
    EXPECT_EQ(Rec_Num(), 1);
    EXPECT_EQ(Rec_Count(), 3);
    Rec_Last();
    // The ID was not set: AUTOINCREMENT follows the two seeded rows with 3.
    EXPECT_EQ(Get_Field(QStringLiteral("ID")).whole(), 3);
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), 9);
    EXPECT_TRUE(Get_Field(QStringLiteral("Price")).isNull());
    EXPECT_TRUE(sink_.records().empty());
}

// After a delete the record is gone from the result; the next move goes to
// the record that followed it.
TEST_F(Fields, DeleteThenMoveOn)
{
    Rec_Delete();
    // The position stays on the deleted record, where reading and editing fail until a move.
    EXPECT_EQ(errorOf([] { Get_Field(QStringLiteral("имя")).value(); }), 3167);
    EXPECT_EQ(errorOf([] { Rec_Edit(); }), 3167);
    Rec_Next();
    EXPECT_EQ(Get_Field(QStringLiteral("имя")).text(), QStringLiteral("Лук"));
    EXPECT_EQ(Rec_Count(), 1);
    // The former second record now has number 1, so positions count the remaining records.
    EXPECT_EQ(Rec_Num(), 1);
    EXPECT_EQ(rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT ID FROM p")),
              QList<QVariantList>({{qlonglong(2)}}));
}

TEST_F(Fields, EditWithoutARecordOrOnACopiedResultGoesToTheCaller)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM p WHERE ID > 9")));
    // The result could be edited but holds no record, which gives another number than the
    // read-only result below.
    EXPECT_EQ(errorOf([] { Rec_Edit(); }), 3021);
    EXPECT_EQ(errorOf([] { Rec_Delete(); }), 3021);
    // The count belongs to no row of the table, so it can be read, but there is nothing to add a
    // record to.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT count(*) AS n FROM p")));
    EXPECT_EQ(Get_Field(QStringLiteral("n")).whole(), 2);
    EXPECT_EQ(errorOf([] { Rec_AddNew(); }), 3027);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(Fields, EngineRefusalOnUpdateGoesToTheCaller)
{
    rawRows(QStringLiteral("calc.db"), QStringLiteral(R"(CREATE UNIQUE INDEX p_kod ON p ("Код"))"));
    Rec_Edit();
    // 8 is already the code of the second row. Set_Field accepts it, as the value fits the column,
    // and the unique index refuses it at the update.
    Set_Field(QStringLiteral("Код"), 8);
    EXPECT_EQ(errorOf([] { Rec_Update(); }), 3022);
    EXPECT_EQ(stored(QStringLiteral("Код")), QVariant(qlonglong(7)));
}

TEST_F(Fields, TextOfAFieldFollowsTheNumberRules)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT 0.1 + 0.2 AS x, '12,5' AS t, 'abc' AS bad")));
    // 0.1 + 0.2 is not exactly 0.3 as a double; the field must show it just as numberText does.
    EXPECT_EQ(Get_Field(QStringLiteral("x")).text(), numberText(0.1 + 0.2));
    EXPECT_EQ(Get_Field(QStringLiteral("t")).number(), 12.5);
    EXPECT_THROW(Get_Field(QStringLiteral("bad")).number(), ConversionError);
}

// The number a stored value holds, where it holds one: a stored double as it is.
TEST_F(Fields, OptionalNumberIsNothingWhereNumberWouldThrowOrGiveZero)
{
    // 9e999 is too large for a double, so SQLite yields infinity. The texts 'nan' and '1e999' try
    // the same through parsing.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT 0.1 + 0.2 AS x, '12,5' AS t, 'abc' AS bad, '' AS blank, NULL AS nil, "
                                        "9e999 AS inf, -9e999 AS ninf, 'nan' AS nan, '1e999' AS tinf")));
    EXPECT_EQ(Get_Field(QStringLiteral("x")).optionalNumber(), std::optional(0.1 + 0.2));
    EXPECT_EQ(Get_Field(QStringLiteral("t")).optionalNumber(), std::optional(12.5));
    for (QStringView name : {u"bad", u"blank", u"nil", u"inf", u"ninf", u"nan", u"tinf"})
        EXPECT_EQ(Get_Field(name.toString()).optionalNumber(), std::nullopt) << name.toString().toStdString();
    // number() throws for values that are not finite, where optionalNumber() gives nothing. Null
    // is left out, since number() reads it as 0.
    for (QStringView name : {u"inf", u"ninf", u"nan", u"tinf"})
        EXPECT_THROW(Get_Field(name.toString()).number(), ConversionError) << name.toString().toStdString();
}

// A record that another program deleted is not written back as if it were there.
TEST_F(Fields, RecordDeletedElsewhereIsReported)
{
    // The record is read while it still exists; the row is then deleted over the other connection.
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), 7);
    rawRows(QStringLiteral("calc.db"), QStringLiteral("DELETE FROM p WHERE ID = 1"));
    // Starting the edit raises no error yet: the loss is noticed when the update finds no row to
    // write.
    Rec_Edit();
    Set_Field(QStringLiteral("имя"), QStringLiteral("Морковь"));
    EXPECT_EQ(errorOf([] { Rec_Update(); }), 3167);
    EXPECT_EQ(errorOf([] { Rec_Delete(); }), 3167);
    // Stepping away and back leads to the same lost record, and now the read itself reports it.
    Rec_Next();
    Rec_Prev();
    EXPECT_EQ(errorOf([] { Get_Field(QStringLiteral("Код")).value(); }), 3167);
    EXPECT_TRUE(sink_.records().empty());
}

// IDs and codes as SQLite keeps them: whole numbers in 64 bits exactly, others
// as whole() reads them, anything past 64 bits an overflow.
TEST_F(Fields, IdReadsWholeNumbersIn64Bits)
{
    // odd53 is 2^53 + 1, which a double would round to 9007199254740992, so id() must not pass
    // through one. past32 is 2^31, one more than a signed 32-bit number holds.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT 2147483648 AS past32, 9223372036854775807 AS top, "
                                        "-9223372036854775808 AS bottom, 9007199254740993 AS odd53, "
                                        "'12' AS t, 7.0 AS d, NULL AS nil, 1e308 AS huge, 'abc' AS bad")));
    // The lowest value is written as a subtraction because 9223372036854775808 does not fit a
    // signed 64-bit literal, even with a minus in front.
    const struct {
        QStringView field;
        qint64 id;
    } cases[] = {{u"past32", 2147483648LL},        {u"top", 9223372036854775807LL},
                 {u"bottom", -9223372036854775807LL - 1}, {u"odd53", 9007199254740993LL},
                 {u"t", 12},                        {u"d", 7},
                 {u"nil", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Field(c.field.toString()).id(), c.id) << c.field.toString().toStdString();
    EXPECT_THROW(Get_Field(QStringLiteral("huge")).id(), OverflowError);
    EXPECT_THROW(Get_Field(QStringLiteral("bad")).id(), ConversionError);
    // The same value that id() returns exactly is too large for whole().
    EXPECT_THROW(Get_Field(QStringLiteral("past32")).whole(), OverflowError);
}

// No infinity is written (SQLite would keep it), no NaN (SQLite would store
// Null), no whole number past 64 bits: the write box, and the stored value stays.
TEST_F(Fields, NonFiniteOrOversizedNumbersAreNotWritten)
{
    const double inf = std::numeric_limits<double>::infinity();
    // "Free" has no type to convert to, yet infinity is refused there too. For "Код" the first
    // value is 2^63, one past the largest 64-bit number.
    const struct {
        QStringView field;
        QVariant value;
    } cases[] = {{u"Price", inf},
                 {u"Price", -inf},
                 {u"Price", std::numeric_limits<double>::quiet_NaN()},
                 {u"Free", inf},
                 {u"Код", 9223372036854775808.0},
                 {u"Код", inf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toString().toStdString());
        const QVariant before = stored(c.field.toString());
        sink_.clear();
        Rec_Edit();
        Set_Field(c.field.toString(), c.value);
        // With its one value refused, the update has nothing to write; it ends the edit without a
        // throw, so the next case can start its own.
        Rec_Update();
        EXPECT_EQ(sink_.records().size(), 1u);
        EXPECT_EQ(stored(c.field.toString()), before);
    }
}
