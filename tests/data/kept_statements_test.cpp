// Queries of the same text reuse their prepared statements and the tables'
// designs; nothing of an earlier run may leak into the next one.
#include "data_fixture.h"

#include "data/schema_upgrade.h"
#include "data/statement.h"

#include <QDir>
#include <QFileInfo>

class KeptStatements : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        makeBase(QStringLiteral("calc.db"),
                 {QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT, grp INTEGER)"),
                  QStringLiteral("INSERT INTO t VALUES (1, 'лук', 1), (2, 'capers', 2), (3, 'Банан', 1)")});
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("t"));
    }

    // The names of the result's records in its order.
    static QStringList names()
    {
        QStringList out;
        Rec_First();
        for (qint32 i = 0; i < Rec_Count(); ++i) {
            if (i > 0)
                Rec_Next();
            out << Get_Field(QStringLiteral("name")).text();
        }
        return out;
    }
};

// Kept text must outlive the statement: a temporary does not bind.
template <class S, class Text>
concept BindsKeptText = requires(S& s, Text&& text) { s.bindKeptText(1, std::forward<Text>(text)); };
static_assert(BindsKeptText<Statement, const QByteArray&>);
static_assert(!BindsKeptText<Statement, QByteArray>);

TEST_F(KeptStatements, SameTextWithOtherValuesKeepsNoEarlierValue)
{
    const QString sql = QStringLiteral("SELECT * FROM t WHERE grp = ? OR ID = ?");
    EXPECT_TRUE(Exec_SQL(sql, {2, 3}));
    EXPECT_EQ(names(), QStringList({QStringLiteral("capers"), QStringLiteral("Банан")}));
    EXPECT_TRUE(Exec_SQL(sql, {1}));
    EXPECT_EQ(names(), QStringList({QStringLiteral("лук"), QStringLiteral("Банан")})); // the second value is Null, not 3
    EXPECT_TRUE(Exec_SQL(sql, {}));
    EXPECT_EQ(Rec_Count(), 0);
    EXPECT_TRUE(Exec_SQL(sql, {2, 3}));
    EXPECT_EQ(names(), QStringList({QStringLiteral("capers"), QStringLiteral("Банан")}));

    // A statement stopped by an engine error runs again from the start.
    EXPECT_FALSE(Exec_SQL(QStringLiteral("INSERT INTO t (ID, name) VALUES (?, ?)"), {1, QStringLiteral("x")}));
    EXPECT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(Exec_SQL(QStringLiteral("INSERT INTO t (ID, name) VALUES (?, ?)"), {4, QStringLiteral("x")}));
    EXPECT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT * FROM t")).size(), 4);
}

// Each query asks for the rowids in its own way; the records, their order
// and the writing back must be those of the query as written.
TEST_F(KeptStatements, TextsOfOneSizeBuiltOneAfterAnotherAreEachTheirOwn)
{
    // Each text is freed before the next is built, which the allocator may
    // then place where the last one lay.
    const struct {
        int id;
        QStringList names;
    } cases[] = {{1, {QStringLiteral("лук")}}, {2, {QStringLiteral("capers")}}, {3, {QStringLiteral("Банан")}}, {2, {QStringLiteral("capers")}}, {1, {QStringLiteral("лук")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM t WHERE ID = %1").arg(c.id)));
        EXPECT_EQ(names(), c.names);
    }
}

TEST_F(KeptStatements, RowsAndOrderOfEverySelectList)
{
    const struct {
        QStringView sql;
        QVariantList values;
        QStringList names;
    } cases[] = {
        {u"SELECT * FROM t ORDER BY name COLLATE BINARY", {}, {QStringLiteral("capers"), QStringLiteral("Банан"), QStringLiteral("лук")}},
        {u"SELECT name, ID FROM t ORDER BY 2 DESC", {}, {QStringLiteral("Банан"), QStringLiteral("capers"), QStringLiteral("лук")}},
        {u"SELECT name, ID FROM t ORDER BY 1", {}, {QStringLiteral("capers"), QStringLiteral("Банан"), QStringLiteral("лук")}},
        {u"SELECT name, ID FROM t ORDER BY +1 DESC", {}, {QStringLiteral("лук"), QStringLiteral("Банан"), QStringLiteral("capers")}},
        {u"SELECT name, grp FROM t ORDER BY (2) DESC, ID", {}, {QStringLiteral("capers"), QStringLiteral("лук"), QStringLiteral("Банан")}},
        {u"SELECT grp AS ID, name FROM t ORDER BY ID, name DESC", {}, {QStringLiteral("лук"), QStringLiteral("Банан"), QStringLiteral("capers")}},
        {u"SELECT ID AS grp, name FROM t WHERE grp = 1 ORDER BY grp DESC", {}, {QStringLiteral("Банан"), QStringLiteral("лук")}},
        {u"SELECT t.name, \"t\".\"ID\" FROM t WHERE ID <> ? ORDER BY t.ID DESC LIMIT 5", {2},
         {QStringLiteral("Банан"), QStringLiteral("лук")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toString().toStdString());
        EXPECT_TRUE(Exec_SQL(c.sql.toString(), c.values));
        ASSERT_TRUE(sink_.records().empty()) << sink_.texts().join(u'\n').toStdString();
        EXPECT_EQ(names(), c.names);
        Rec_Last();
        Rec_Edit();
        Set_Field(QStringLiteral("name"), Get_Field(QStringLiteral("name")).text() + u'!');
        Rec_Update();
        EXPECT_EQ(Get_Field(QStringLiteral("name")).text(), c.names.last() + u'!');
        Rec_Edit();
        Set_Field(QStringLiteral("name"), c.names.last());
        Rec_Update();
    }
}

// A change of design, by the layer or by another program, is seen by the
// next query of the same text, and so are its empty-text rules.
TEST_F(KeptStatements, NextQuerySeesAChangeOfDesign)
{
    const QString all = QStringLiteral("SELECT * FROM t");
    EXPECT_TRUE(Exec_SQL(all));
    EXPECT_FALSE(flExist(QStringLiteral("note")));
    Create_New_Fields(QStringLiteral("note"), QStringLiteral("t"), FieldType::Text, false);
    EXPECT_TRUE(Exec_SQL(all));
    EXPECT_TRUE(flExist(QStringLiteral("note")));
    Rec_Edit();
    Set_Field(QStringLiteral("note"), QString());
    EXPECT_EQ(sink_.records().size(), 1u); // the new field refuses the empty text

    rawRows(QStringLiteral("calc.db"), QStringLiteral("ALTER TABLE t ADD COLUMN extra DOUBLE"));
    EXPECT_TRUE(Exec_SQL(all));
    EXPECT_TRUE(flExist(QStringLiteral("extra")));
    Rec_Edit();
    Set_Field(QStringLiteral("extra"), QStringLiteral("1,5"));
    Rec_Update();
    EXPECT_EQ(Get_Field(QStringLiteral("extra")).number(), 1.5);
    EXPECT_EQ(sink_.records().size(), 1u);
}

// A change of design undone by a rollback and another one in its place
// leave the database's design version as it was after the first.
TEST_F(KeptStatements, DesignUndoneByARollbackIsNotKept)
{
    const QString all = QStringLiteral("SELECT * FROM t");
    EXPECT_TRUE(Exec_SQL(all));
    beginTrans();
    EXPECT_TRUE(Exec_SQL(QStringLiteral("ALTER TABLE t ADD COLUMN first TEXT")));
    EXPECT_TRUE(Exec_SQL(all));
    EXPECT_TRUE(flExist(QStringLiteral("first")));
    rollbackTrans();
    Create_New_Fields(QStringLiteral("second"), QStringLiteral("t"), FieldType::Long, true);
    EXPECT_TRUE(Exec_SQL(all));
    EXPECT_FALSE(flExist(QStringLiteral("first")));
    EXPECT_TRUE(flExist(QStringLiteral("second")));
    Rec_Edit();
    Set_Field(QStringLiteral("second"), 7);
    Rec_Update();
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'\n').toStdString();
    EXPECT_EQ(rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT second FROM t WHERE ID = 1")),
              QList<QVariantList>({{7}}));
}

// The statements kept for a connection are finalized with it: the file is
// closed once the connections are gone.
TEST_F(KeptStatements, ClosingTheConnectionsClosesTheFile)
{
    const auto openCount = [this] {
        int n = 0;
        const QString file = QFileInfo(baseFile(QStringLiteral("calc.db"))).canonicalFilePath();
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System))
            n += fd.symLinkTarget() == file ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM t WHERE grp = ?"), {1}));
    Rec_Find(QStringLiteral("name = ?"), {QStringLiteral("Банан")});
    Rec_Edit();
    Set_Field(QStringLiteral("grp"), 3);
    Rec_Update();
    EXPECT_GT(openCount(), 0);
    Init_Bases();
    EXPECT_EQ(openCount(), 0);
}
