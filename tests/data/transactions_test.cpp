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
        Base_Transaction t;
        addRow(1);
        addRow(2);
    }
    EXPECT_EQ(storedRows(), 0);
    {
        Base_Transaction t;
        addRow(3);
        t.commit();
    }
    EXPECT_EQ(storedRows(), 1);
    Begin_Trans();
    addRow(4);
    Rollback_Trans();
    EXPECT_EQ(storedRows(), 1);
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(Transactions, SecondBeginGoesToTheCaller)
{
    Begin_Trans();
    EXPECT_EQ(errorOf([] { Begin_Trans(); }), 3000);
    Commit_Trans();
}
