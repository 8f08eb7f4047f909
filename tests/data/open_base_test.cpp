/*
 * Checks the life of a connection, from Open_Base through its entry in Conn_Table to its closing.
 * Refusals take two forms: a missing file or a second opening gives a message in the sink, while a
 * file that is not a database or a missing table throws to the caller. The last test counts the
 * process's open descriptors to see that file handles go with their connections.
 */
#include "data_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class OpenBase : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // The base is only created here; each test opens it itself, as an earlier connection would
        // turn its Open_Base into a second opening.
        makeBase(QStringLiteral("db101.mdb"),
                 {QStringLiteral("CREATE TABLE dt104 (ID INTEGER)"),
                  QStringLiteral("INSERT INTO dt104 VALUES (5), (6)")});
    }
};

TEST_F(OpenBase, OpensTheFileOnItsTableAndMakesItCurrent)
{
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    ASSERT_EQ(connectionLayer().Conn_Table.size(), 1u);
    EXPECT_EQ(connectionLayer().Cur_Base, baseFile(QStringLiteral("db101.mdb")));
    EXPECT_EQ(connectionLayer().Cur_Pos, 0);
    EXPECT_EQ(Rec_Count(), 2);
    EXPECT_EQ(Get_Field(QStringLiteral("ID")).whole(), 5);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(OpenBase, MissingFileAndSecondOpeningAreRefused)
{
    Open_Base(QStringLiteral("db011.MDB"), QStringLiteral("dt010"));
    EXPECT_TRUE(connectionLayer().Conn_Table.empty());
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    // Moving to 6 first makes the last check meaningful: had the second opening run the query
    // again, the record would be back on 5.
    Rec_Next();
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Файл базы отсутствует в списке"),
                                          QStringLiteral("К этой базе уже подключены")}));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::None);
    EXPECT_EQ(connectionLayer().Conn_Table.size(), 1u);
    EXPECT_EQ(Get_Field(QStringLiteral("ID")).whole(), 6);
}

// A file that is not a database: the engine's error goes to the caller and
// nothing is registered.
TEST_F(OpenBase, FileThatIsNotADatabaseThrows)
{
    QFile f(baseFile(QStringLiteral("bl_base.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content matters: SQLite takes an empty file for a new database, but refuses one that
    // does not begin with its own header.
    f.write(QByteArray("Standard Jet DB").repeated(100));
    f.close();
    // The error is caught by hand because its description, with the full path, is checked along
    // with the number.
    try {
        Open_Base(QStringLiteral("bl_base.mdb"), QStringLiteral("Base_ID"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 3343);
        EXPECT_EQ(e.description(), QStringLiteral("Нераспознанный формат базы данных '%1'.")
                                       .arg(baseFile(QStringLiteral("bl_base.mdb"))));
    }
    EXPECT_TRUE(connectionLayer().Conn_Table.empty());
    // The file is a sound database this time, but a table that cannot be read also leaves no
    // connection registered.
    EXPECT_EQ(errorOf([] { Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt999")); }), 3000);
    EXPECT_TRUE(connectionLayer().Conn_Table.empty());
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(OpenBase, InitBasesEmptiesTheList)
{
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    Init_Bases();
    EXPECT_TRUE(connectionLayer().Conn_Table.empty());
    // With the list emptied, the same file opens again without the message about an existing
    // connection.
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    EXPECT_EQ(connectionLayer().Conn_Table.size(), 1u);
    EXPECT_TRUE(sink_.records().empty());
}

namespace {

// Descriptors of this process open on the file.
int openDescriptors(const QString& path)
{
    // The entries in /proc/self/fd point to resolved paths, so the file's own path must be
    // resolved before comparing. The file has to exist, since canonicalFilePath returns an empty
    // string otherwise.
    const QString target = QFileInfo(path).canonicalFilePath();
    int n = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == target)
            ++n;
    return n;
}

} // namespace

// Each connection keeps its handle until the layer closes it; a file refused
// at opening is not kept open.
TEST_F(OpenBase, HandlesAreClosedWithTheirConnections)
{
    const QString calc = baseFile(QStringLiteral("db101.mdb"));
    const QString bad = baseFile(QStringLiteral("bl_base.mdb"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("not a database").repeated(100));
    // This descriptor belongs to the same process and would be counted below if it stayed open.
    f.close();

    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    // SQLite keeps a file open while a statement on it is not finalized, so running a query first
    // makes the final 0 cover the statements too.
    ASSERT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt104 WHERE ID = ?"), {6}));
    // The 1 also proves that the counter sees the file, without which the later zeros would mean
    // nothing.
    EXPECT_EQ(openDescriptors(calc), 1);
    EXPECT_THROW(Open_Base(QStringLiteral("bl_base.mdb"), QStringLiteral("Base_ID")), AppError);
    EXPECT_EQ(openDescriptors(bad), 0);

    resetConnectionLayer();
    EXPECT_EQ(openDescriptors(calc), 0);
}
