/*
 * Checks the generated sample databases first as files and then through the connection layer.
 * SampleContents opens three bases in a fixed order, and its tests pick them by number: "1" is
 * db101.mdb, "2" is db011.MDB and "3" is bl_base.mdb. The selected connection and its current
 * records are shared state: Select_Base and Exec_SQL change them, and Get_Field and flExist read
 * them, so the order of calls within a test matters.
 */
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/schema_upgrade.h"
#include "tarvil_test.h"
#include "tools/sample_builder.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>

class SampleBuilder : public TarvilTest {};

TEST_F(SampleBuilder, CreatesTheThreeDatabases)
{
    const QString base = dataFolder(QStringLiteral("VL_Bases"));
    buildSampleBases(base, defaultSampleData());
    // The upper-case suffix of db011.MDB counts on a case-sensitive file system.
    for (QStringView file : {u"db101.mdb", u"db011.MDB", u"bl_base.mdb"}) {
        SCOPED_TRACE(file.toString().toStdString());
        QFile f(base + QStringLiteral("/DB/") + file.toString());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // SQLite 3 files begin with this text and a zero byte, 16 bytes in all; the comparison
        // covers the 15 visible characters. The .mdb suffix says nothing about the format.
        EXPECT_TRUE(f.read(16).startsWith("SQLite format 3"));
    }
}

TEST_F(SampleBuilder, MissingSampleDataIsReported)
{
    EXPECT_THROW(buildSampleBases(dataFolder(QStringLiteral("x")), QStringLiteral("/nonexistent.json")),
                 SampleError);
}

// The sample read back through the connection layer, as the program reads it.
class SampleContents : public TarvilTest {
protected:
    // The files must be built before they are opened, and the order of the Open_Base calls gives
    // the connections their numbers.
    void SetUp() override
    {
        TarvilTest::SetUp();
        config().Base_Folder = dataFolder(QStringLiteral("VL_Bases"));
        config().DB_Folder = QStringLiteral("DB");
        buildSampleBases(config().Base_Folder, defaultSampleData());
        Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
        Open_Base(QStringLiteral("db011.MDB"), QStringLiteral("dt010"));
        Open_Base(QStringLiteral("bl_base.mdb"), QStringLiteral("Base_ID"));
        // A box recorded by now would mean that building or opening had something to report.
        ASSERT_TRUE(sink_.records().empty());
    }

    // The query must name its result n, as in "SELECT count(*) AS n FROM dt105", which gives 8
    // here. It replaces the current records, so fields of an earlier SELECT must be read before
    // the call.
    qint32 countOf(const QString& sql)
    {
        EXPECT_TRUE(Exec_SQL(sql));
        return Get_Field(QStringLiteral("n")).whole();
    }

};

TEST_F(SampleContents, CalculationDatabaseIsAsShippedWithoutTheLaterFields)
{
    Select_Base(QStringLiteral("1"));
    EXPECT_FALSE(tbExist(QStringLiteral("Реестр_Калькуляций")));
    for (QStringView table : {u"dt101", u"dt102", u"dt103", u"dt104", u"dt105", u"Menu"})
        EXPECT_TRUE(tbExist(table.toString())) << table.toString().toStdString();
    // Makes Menu the current records, whose fields the two flExist loops then look up.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM Menu")));
    for (QStringView field : {u"ID", u"KodProd", u"Out", u"NameBl", u"Kol", u"Price", u"Brutto", u"Netto",
                              u"SN", u"FN", u"BaseName", u"Date", u"ID_Real", u"NameMenu"})
        EXPECT_TRUE(flExist(field.toString())) << field.toString().toStdString();
    // These fields must be absent from a freshly built Menu, so that the sample stays in the state
    // before they are added.
    for (QStringView field : {u"Code_Dish", u"sOut", u"Хим_состав", u"Дата_Утв"})
        EXPECT_FALSE(flExist(field.toString())) << field.toString().toStdString();

    EXPECT_EQ(countOf(QStringLiteral("SELECT count(*) AS n FROM dt101")), 3);
    EXPECT_EQ(countOf(QStringLiteral("SELECT count(*) AS n FROM dt103")), 3);
    EXPECT_EQ(countOf(QStringLiteral("SELECT count(*) AS n FROM dt105")), 8);
    // In SQL a comparison with NULL is not true, so "ID_Sel > 0" also leaves out rows without an
    // ID_Sel, such as the one for product 23 read below.
    EXPECT_EQ(countOf(QStringLiteral("SELECT count(*) AS n FROM dt102 WHERE KodProd = 1 AND ID_Sel > 0")), 2);
    EXPECT_GT(countOf(QStringLiteral("SELECT count(*) AS n FROM dt102 WHERE ID_Real = 3")), 0);

    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt105 WHERE Pref = ?"), {QStringLiteral("кг")}));
    EXPECT_EQ(Get_Field(QStringLiteral("Koef")).value(), QVariant(0.001));
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt102 WHERE KodProd = 2 AND ID_Sel > 0")));
    EXPECT_EQ(Get_Field(QStringLiteral("Price")).value(), QVariant(32.0));
    EXPECT_EQ(Get_Field(QStringLiteral("EdI")).value(), QVariant(1));
    // The date has to come back as a date and time at midnight.
    EXPECT_EQ(Get_Field(QStringLiteral("Date")).value(), QVariant(QDateTime(QDate(2026, 11, 23), QTime(0, 0))));
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt102 WHERE KodProd = 23 AND ID_Real = 3")));
    EXPECT_EQ(Get_Field(QStringLiteral("Nac")).number(), 35.0);
    EXPECT_TRUE(Get_Field(QStringLiteral("ID_Sel")).isNull());
}

TEST_F(SampleContents, ProductsCarryMonthlyYieldsOrProcessingVariants)
{
    Select_Base(QStringLiteral("2"));
    Rec_First(); // the empty catalogue opened last left no position
    EXPECT_EQ(Rec_Count(), 90);
    // The field checks that follow mean nothing unless this record was found, so a miss ends the
    // test.
    ASSERT_TRUE(Rec_Find(QStringLiteral("Код = ?"), {1}));
    EXPECT_EQ(Get_Field(QStringLiteral("имя")).text(), QStringLiteral("Картофель"));
    EXPECT_EQ(Get_Field(QStringLiteral("Имя2")).text(), QStringLiteral("Картофель свежий"));
    // Product 1 is the monthly kind: l72 is 1, the numbered Потери fields hold its figures (65 in
    // the first, 80 in the seventh) and Список1 is null.
    EXPECT_EQ(Get_Field(QStringLiteral("l72")).value(), QVariant(1));
    EXPECT_EQ(Get_Field(QStringLiteral("Потери1")).number(), 65.0);
    EXPECT_EQ(Get_Field(QStringLiteral("Потери7")).number(), 80.0);
    EXPECT_TRUE(Get_Field(QStringLiteral("Список1")).isNull());

    // Product 6 is the kind with variants: l72 is 0, and Список2 names the variant whose figure,
    // 80, stands in Потери2 under the same number. Places not in use, such as Список3 and
    // Потери12, are null and not zero or empty text.
    ASSERT_TRUE(Rec_Find(QStringLiteral("Код = ?"), {6}));
    EXPECT_EQ(Get_Field(QStringLiteral("l72")).value(), QVariant(0));
    EXPECT_EQ(Get_Field(QStringLiteral("Out")).number(), 100.0);
    EXPECT_EQ(Get_Field(QStringLiteral("Список2")).text(), QStringLiteral("очистка от кожицы"));
    EXPECT_EQ(Get_Field(QStringLiteral("Потери2")).number(), 80.0);
    EXPECT_TRUE(Get_Field(QStringLiteral("Список3")).isNull());
    EXPECT_TRUE(Get_Field(QStringLiteral("Потери12")).isNull());
}

TEST_F(SampleContents, RecipeBaseHasTheCatalogue)
{
    // No query is needed: SetUp opened Base_ID on this connection, and its columns can be looked
    // up although the table has no rows.
    Select_Base(QStringLiteral("3"));
    EXPECT_TRUE(flExist(QStringLiteral("BD_Name")));
    EXPECT_TRUE(flExist(QStringLiteral("BD_Table")));
}
