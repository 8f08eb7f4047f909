/*
 * Checks how the record moves, Cur_Pos, Rec_Count and Rec_Num agree or part ways. A table of cases
 * drives most of it: each case runs its moves on a fresh result and compares the error and the
 * three readings. The remaining tests cover an empty table at opening, several connections sharing
 * one Cur_Pos, and the choice of a connection by number or path. Cur_Pos and the record itself are
 * separate state, so a move may change one without the other.
 */
#include "data_fixture.h"

#include <vector>

namespace {

// Cur_Pos counts from 0 with -1 for no position, while Rec_Num counts from 1 with 0 for no record.
// Where curPos is -1 the expected count is 0, even if the result has three rows.
struct NavCase {
    const char* name;
    bool empty;                  // start from a query without rows
    std::function<void()> moves;
    int error;                   // what the last move throws; 0 for nothing
    int curPos;                  // Cur_Pos after the moves
    int count;                   // then Rec_Count
    int num;                     // then Rec_Num
};

const std::vector<NavCase>& navCases()
{
    // One step past either edge only loses the record; the next step the same way throws 3021.
    // Rec_GoTo with mode 1 takes a one-based place, with 0 it counts the current record as 1: from
    // the second record, Rec_GoTo(2, 0) reaches the third. Going onward past the end throws
    // nothing and leaves Cur_Pos at 0 with Rec_Num 0.
    static const std::vector<NavCase> cases = {
        {"query stands on the first record", false, [] {}, 0, 0, 3, 1},
        {"Rec_Last", false, [] { Rec_Last(); }, 0, 2, 3, 3},
        {"Rec_Next past the last", false, [] { Rec_Last(); Rec_Next(); }, 0, -1, 0, 0},
        {"Rec_Next after the end", false, [] { Rec_Last(); Rec_Next(); Rec_Next(); }, 3021, -1, 0, 0},
        {"Rec_Prev back from the end", false, [] { Rec_Last(); Rec_Next(); Rec_Prev(); }, 0, 2, 3, 3},
        {"Rec_Prev before the first", false, [] { Rec_Prev(); }, 0, -1, 0, 0},
        {"Rec_Prev before the beginning", false, [] { Rec_Prev(); Rec_Prev(); }, 3021, -1, 0, 0},
        {"Rec_First after the end", false, [] { Rec_Last(); Rec_Next(); Rec_First(); }, 0, 0, 3, 1},
        {"Rec_GoTo mode 1 leaves Cur_Pos", false, [] { Rec_GoTo(3, 1); }, 0, 0, 3, 3},
        {"Rec_GoTo onward", false, [] { Rec_Next(); Rec_GoTo(2, 0); }, 0, 1, 3, 3},
        {"Rec_GoTo 1 onward stays", false, [] { Rec_Next(); Rec_GoTo(1, 0); }, 0, 1, 3, 2},
        {"Rec_GoTo onward past the end", false, [] { Rec_GoTo(5, 0); }, 0, 0, 3, 0},
        {"Rec_GoTo outside the records", false, [] { Rec_GoTo(4, 1); }, 3001, 0, 3, 1},
        {"Rec_GoTo onward without a record", false, [] { Rec_Prev(); Rec_GoTo(2, 0); }, 3021, -1, 0, 0},
        {"empty result", true, [] {}, 0, -1, 0, 0},
        {"Rec_First on an empty result", true, [] { Rec_First(); }, 0, -1, 0, 0},
        {"Rec_Last on an empty result", true, [] { Rec_Last(); }, 0, -1, 0, 0},
        {"Rec_Next on an empty result", true, [] { Rec_Next(); }, 3021, -1, 0, 0},
        {"Rec_GoTo on an empty result", true, [] { Rec_GoTo(1, 1); }, 3001, -1, 0, 0},
    };
    return cases;
}

} // namespace

class Navigation : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        makeBase(QStringLiteral("nav.db"),
                 {QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT)"),
                  QStringLiteral("INSERT INTO t VALUES (1, 'а'), (2, 'б'), (3, 'в')"),
                  QStringLiteral("CREATE TABLE e (ID INTEGER)")});
        Open_Base(QStringLiteral("nav.db"), QStringLiteral("t"));
    }
};

// The same moves on a result backed by its table and on a copied one.
TEST_F(Navigation, MovesPositionsAndCounts)
{
    const QStringView queries[] = {u"SELECT * FROM t ORDER BY ID",
                                   u"SELECT ID, name || '' AS name FROM t ORDER BY ID"};
    for (QStringView query : queries) {
        for (const NavCase& c : navCases()) {
            SCOPED_TRACE(query.toString().toStdString() + ": " + c.name);
            QString sql = query.toString();
            // The IDs end at 3, so the condition leaves no rows. Both queries must keep the words
            // ORDER BY for the replacement to take effect.
            if (c.empty)
                sql.replace(QStringLiteral("ORDER BY"), QStringLiteral("WHERE ID > 9 ORDER BY"));
            EXPECT_TRUE(Exec_SQL(sql));
            // The readings below are checked after a throw as well, so a refused move must also
            // leave the expected position.
            EXPECT_EQ(errorOf(c.moves), c.error);
            EXPECT_EQ(connectionLayer().Cur_Pos, c.curPos);
            EXPECT_EQ(Rec_Count(), c.count);
            // Rec_Num comes last because it can set Cur_Pos again, which would change the two
            // readings above.
            EXPECT_EQ(Rec_Num(), c.num);
        }
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(Navigation, OpenOnAnEmptyTableLeavesNoPosition)
{
    // The fixture's connection has to go first; otherwise the file would count as already
    // connected.
    Init_Bases();
    Open_Base(QStringLiteral("nav.db"), QStringLiteral("e"));
    EXPECT_EQ(connectionLayer().Cur_Pos, -1);
    EXPECT_EQ(Rec_Count(), 0);
    EXPECT_EQ(connectionLayer().Conn_Table.size(), 1u);
}

// Cur_Pos is shared: an empty result on another connection makes Rec_Count
// answer 0 until a move sets it again; the walked result keeps its record.
TEST_F(Navigation, PositionIsSharedAcrossConnections)
{
    makeBase(QStringLiteral("other.db"), {QStringLiteral("CREATE TABLE x (a INTEGER)")});
    Open_Base(QStringLiteral("other.db"), QStringLiteral("x"));
    // Connections are numbered from 1 in the order of opening: nav.db is 1, other.db is 2.
    Select_Base(QStringLiteral("1"));
    Rec_Next();
    Select_Base(QStringLiteral("2"));
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM x")));
    Select_Base(QStringLiteral("1"));
    EXPECT_EQ(Rec_Count(), 0);
    // Reading Rec_Num is what restores the position here: Rec_Count gives 0 before it and 3 after
    // it, with no other call between.
    EXPECT_EQ(Rec_Num(), 2);
    EXPECT_EQ(Rec_Count(), 3);
    EXPECT_EQ(Get_Field(QStringLiteral("name")).text(), QStringLiteral("б"));
}

TEST_F(Navigation, SelectBaseByPathMovesToTheLastRecord)
{
    Select_Base(baseFile(QStringLiteral("nav.db")));
    // The record is the third while Cur_Pos says 0, so Cur_Pos cannot be used to tell which record
    // is current.
    EXPECT_EQ(connectionLayer().Cur_Pos, 0);
    EXPECT_EQ(Rec_Num(), 3);

    // Neither an unknown number nor an unknown path throws; each gives one message and leaves the
    // current base as it was.
    Select_Base(QStringLiteral("7"));
    Select_Base(QStringLiteral("/no/such.db"));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Нет такого подключения к базе"),
                                          QStringLiteral("Нет такого подключения к базе")}));
    EXPECT_EQ(connectionLayer().Cur_Base, baseFile(QStringLiteral("nav.db")));
}
