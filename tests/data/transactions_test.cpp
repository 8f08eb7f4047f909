/*
 * Checks that a BaseTransaction keeps its rows only after commit() and otherwise drops them when
 * it leaves scope, and that beginTrans and rollbackTrans do the same by hand.
 */
#include "data_fixture.h"

class Transactions : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        makeBase(QStringLiteral("calc.db"), {QStringLiteral("CREATE TABLE t (a INTEGER)")});
        Open_Base(QStringLiteral("calc.db"), QStringLiteral("t"));
    }

    void addRow(int a)
    {
        Rec_AddNew();
        Set_Field(QStringLiteral("a"), a);
        Rec_Update();
    }

    qsizetype storedRows() { return rawRows(QStringLiteral("calc.db"), QStringLiteral("SELECT * FROM t")).size(); }
};

TEST_F(Transactions, UncommittedChangesAreRolledBack)
{
    {
        BaseTransaction t;
        addRow(1);
        addRow(2);
    }
    EXPECT_EQ(storedRows(), 0);
    {
        BaseTransaction t;
        addRow(3);
        t.commit();
    }
    EXPECT_EQ(storedRows(), 1);
    beginTrans();
    addRow(4);
    rollbackTrans();
    EXPECT_EQ(storedRows(), 1);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(Transactions, SecondBeginGoesToTheCaller)
{
    beginTrans();
    // The failed second begin leaves the first transaction open, so the commitTrans() below still
    // has one to end.
    EXPECT_EQ(errorOf([] { beginTrans(); }), 3000);
    commitTrans();
}
