/*
 * Checks what Exec_SQL does with good, empty, failing, multiple and connectionless queries, and
 * how the name collation compares texts. Each test starts on an open result over table t, runs
 * queries through the layer, then looks at the record functions and at the boxes caught in sink_.
 * Where data might have been changed, rawRows reads the file over a separate connection. Query
 * failures give false and a box, while misuse of a result throws an AppError with a number.
 */
#include "data_fixture.h"

class ExecSql : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // The names cover a Cyrillic capital outside the main alphabet range, an apostrophe and a
        // lower-case word, for the binding and collation tests.
        makeBase(QStringLiteral("calc.db"),
                 {QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT)"),
                  QStringLiteral("INSERT INTO t VALUES (1, 'Ёлка'), (2, 'O''Brien'), (3, 'лук')")});
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("t"));
    }
};

// A failed query shows the engine's text once and leaves an empty result, so
// that nothing of the earlier result can be changed by mistake.
TEST_F(ExecSql, FailedQueryShowsOneBoxAndLeavesAnEmptyResult)
{
    // Stands on a real record first, so the empty state seen below must come from the failed
    // query.
    Rec_Last();
    EXPECT_FALSE(Exec_SQL(QStringLiteral("SELECT * FROM nowhere")));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("no such table: nowhere"));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::None);
    EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(connectionLayer().Cur_Pos, -1);
    EXPECT_EQ(Rec_Count(), 0);
    EXPECT_EQ(Rec_Num(), 0);
    // With the old result gone, editing and deleting are refused, and even a column that t does
    // have is unknown.
    EXPECT_EQ(errorOf([] { Rec_Edit(); }), 3027);
    EXPECT_EQ(errorOf([] { Rec_Delete(); }), 3027);
    EXPECT_EQ(errorOf([] { Get_Field(QStringLiteral("name")); }), 3265);
    // The refused calls above throw without adding a box, so the count is still 1.
    EXPECT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT * FROM t")).size(), 3);
}

TEST_F(ExecSql, EmptyResultShowsNothing)
{
    // True with no records: finding nothing is not a failure, and the return value keeps the two
    // apart.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM t WHERE ID = ?"), {99}));
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(connectionLayer().Cur_Pos, -1);
    EXPECT_EQ(Rec_Count(), 0);
}

TEST_F(ExecSql, BoundValuesAndTheNameCollation)
{
    // A bound value needs no doubled apostrophe, unlike the literal in the INSERT.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM t WHERE name = ?"), {QStringLiteral("O'Brien")}));
    ASSERT_EQ(Rec_Count(), 1);
    EXPECT_EQ(Get_Field(QStringLiteral("ID")).whole(), 2);

    // SQLite's own NOCASE folds ASCII letters only, so Ё against ё needs this collation.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM t WHERE name = ? COLLATE ") + kNameCollation,
                         {QStringLiteral("ёЛКА")}));
    ASSERT_EQ(Rec_Count(), 1);
    EXPECT_EQ(Get_Field(QStringLiteral("ID")).whole(), 1);

    // Without regard to case each of the three names matches just itself, so the join counts 3
    // whether or not upper() changes Cyrillic.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT count(*) AS n FROM t a JOIN t b ON upper(a.name) = b.name COLLATE ")
                         + kNameCollation));
    EXPECT_EQ(Get_Field(QStringLiteral("n")).whole(), 3);
    EXPECT_TRUE(sink_.records().empty());
}

// Only one statement runs per call: text after it is refused, not ignored,
// also when a NUL stands between them.
TEST_F(ExecSql, SecondStatementIsRefused)
{
    // A check that stopped at the NUL, as C strings do, would miss the DROP in the second text.
    // The third shows that even a lone NUL after the semicolon is refused.
    const QString texts[] = {QStringLiteral("SELECT * FROM t; DROP TABLE t"),
                             QStringLiteral("SELECT * FROM t") + QChar(0) + QStringLiteral("; DROP TABLE t"),
                             QStringLiteral("SELECT * FROM t;") + QChar(0)};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        sink_.clear();
        EXPECT_FALSE(Exec_SQL(text));
        EXPECT_EQ(sink_.texts(),
                  QStringList(QStringLiteral("Текст запроса содержит больше одной инструкции.")));
        EXPECT_EQ(Rec_Count(), 0);
    }
    // The table still has its three rows, so no DROP ran.
    EXPECT_EQ(rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT * FROM t")).size(), 3);
}

TEST_F(ExecSql, StatementWithoutRowsRunsAndLeavesAnEmptyResult)
{
    EXPECT_TRUE(Exec_SQL(QStringLiteral("DELETE FROM t WHERE ID = ?"), {3}));
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(Rec_Count(), 0);
    // The deletion is visible from another connection, so it was committed without a further call.
    EXPECT_EQ(rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT * FROM t")).size(), 2);
}

TEST_F(ExecSql, NoCurrentConnection)
{
    // No connection is open under this path, so the calls below have nothing to work on.
    connectionLayer().Cur_Base = QStringLiteral("/elsewhere.db");
    Rec_Last();
    EXPECT_EQ(Rec_Count(), 0);
    // Here the number is -1, whereas an empty result of a live connection gives 0.
    EXPECT_EQ(Rec_Num(), -1);
    EXPECT_FALSE(Exec_SQL(QStringLiteral("SELECT * FROM t")));
    EXPECT_FALSE(Rec_Find(QStringLiteral("ID = 1")));
    EXPECT_EQ(errorOf([] { Get_Field(QStringLiteral("ID")).value(); }), 91);
    const QString box = QStringLiteral("Нет такого подключения к базе");
    // Six calls, six boxes: each one reports the missing connection by itself, including the field
    // read that also throws.
    EXPECT_EQ(sink_.texts(), QStringList({box, box, box, box, box, box}));
}

// A view or a query in FROM has no rowids of its own: its rows are read as they are.
TEST_F(ExecSql, ViewsAndQueriesInFromAreRead)
{
    // Created over the separate connection; the layer's open connection must see the new view.
    rawRows(QStringLiteral("calc.db"), QStringLiteral("CREATE VIEW v AS SELECT * FROM t"));
    const QStringView queries[] = {u"SELECT * FROM v ORDER BY ID", u"SELECT * FROM (SELECT * FROM t) ORDER BY ID"};
    for (QStringView query : queries) {
        SCOPED_TRACE(query.toString().toStdString());
        EXPECT_TRUE(Exec_SQL(query.toString()));
        ASSERT_EQ(Rec_Count(), 3);
        Rec_Last();
        EXPECT_EQ(Get_Field(QStringLiteral("name")).text(), QStringLiteral("лук"));
        // Such rows can be read and moved through but not edited.
        EXPECT_EQ(errorOf([] { Rec_Edit(); }), 3027);
    }
    EXPECT_TRUE(sink_.records().empty());
}

// The collation orders any two texts as QString's comparison without regard
// to letter case orders them decoded: Cyrillic, long names, letters whose
// folded forms lie elsewhere, a byte order mark and broken UTF-8 included.
TEST_F(ExecSql, NameCollationOrdersAsTheStringComparison)
{
    // The literal "\xef\xbb\xbf" is split from "abc" because a, b and c are hex digits and would
    // be taken into the last escape.
    const QByteArray texts[] = {
        "", "a", "A", "b", QStringLiteral("Ёлка").toUtf8(), QStringLiteral("ёЛКА").toUtf8(),
        QStringLiteral("Основное меню").toUtf8(), QStringLiteral("основное МЕНЮ").toUtf8(),
        QStringLiteral("Диетическое меню").toUtf8(), QStringLiteral("Ж").repeated(300).toUtf8(),
        QStringLiteral("ж").repeated(300).toUtf8() + "a", "\xef\xbb\xbf" "abc", "abc", "ab\xff", "ab\xd0",
        QStringLiteral("𝔸β").toUtf8(), QStringLiteral("𝔸Β").toUtf8(), "B", "_", "k",
        QStringLiteral("\u212A").toUtf8(), QStringLiteral("\u01C5").toUtf8(), QStringLiteral("\u01C6").toUtf8(),
        QStringLiteral("\u00B5").toUtf8(), QStringLiteral("\u03BC").toUtf8(), QStringLiteral("ß").toUtf8(), "ss",
        QStringLiteral("меню\uFFFD").toUtf8(), "\xc0\x80", "\xe0\x80\x80"};
    for (const QByteArray& left : texts) {
        for (const QByteArray& right : texts) {
            SCOPED_TRACE((left + " ~ " + right).toStdString());
            // Decoding turns broken bytes into replacement characters, so the collation has to
            // order "ab\xff" as if it held one.
            const int expected = QString::fromUtf8(left).compare(QString::fromUtf8(right), Qt::CaseInsensitive);
            // The byte arrays are cast to TEXT because SQLite compares blobs byte by byte without
            // a collation; the cast keeps the bytes as they are, broken UTF-8 included. The
            // numbered parameters let two bound values fill four places.
            ASSERT_TRUE(Exec_SQL(QStringLiteral("SELECT CAST(?1 AS TEXT) = CAST(?2 AS TEXT) COLLATE %1 AS eq, "
                                                "CAST(?1 AS TEXT) < CAST(?2 AS TEXT) COLLATE %1 AS lt")
                                     .arg(kNameCollation),
                                 {left, right}));
            // Both results 0 mean greater, so eq and lt together pin down the whole order.
            EXPECT_EQ(Get_Field(QStringLiteral("eq")).whole(), expected == 0 ? 1 : 0);
            EXPECT_EQ(Get_Field(QStringLiteral("lt")).whole(), expected < 0 ? 1 : 0);
        }
    }
}
