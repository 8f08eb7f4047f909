/*
 * Builds calculation bases in different states, runs Update_Struct on them and checks the
 * resulting tables, indexes and message boxes. The expected columns come from the lists kShipped,
 * kAdded and kRegister, which also serve to create the starting tables. A base has to be built and
 * opened before Update_Struct is called, and an empty sink_ afterwards means that the upgrade
 * showed nothing. Several tests run the upgrade a second time, to see that it changes nothing more
 * or completes what was refused.
 */
#include "data_fixture.h"

#include "config/configuration.h"
#include "data/connection_table.h"
#include "data/program_bases.h"
#include "data/schema_upgrade.h"
#include "fault_fixture.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"

#include <sqlite3.h>

#include <optional>

namespace {

// The fourteen columns of the stored-menu table before the upgrade, in table order. ID has to stay
// first, because createMenu makes element 0 the key, and the tests compare the lists in order.
const QStringList kShipped = {
    QStringLiteral("ID INTEGER"),     QStringLiteral("KodProd INTEGER"), QStringLiteral("Out DOUBLE"),
    QStringLiteral("NameBl TEXT"),    QStringLiteral("Kol DOUBLE"),      QStringLiteral("Price DOUBLE"),
    QStringLiteral("Brutto DOUBLE"),  QStringLiteral("Netto DOUBLE"),    QStringLiteral("SN TEXT"),
    QStringLiteral("FN TEXT"),        QStringLiteral("BaseName TEXT"),   QStringLiteral("Date TEXT"),
    QStringLiteral("ID_Real INTEGER"), QStringLiteral("NameMenu TEXT")};

// The columns the upgrade appends, in the order it appends them. The last two, sOut and
// Хим_состав, are the ones that refuse an empty text.
const QStringList kAdded = {QStringLiteral("Code_Dish TEXT"),       QStringLiteral("Реестр_Код INTEGER"),
                            QStringLiteral("Код_Карты INTEGER"),    QStringLiteral("Код_Калькуляции INTEGER"),
                            QStringLiteral("Дата_Утв DATETIME"),    QStringLiteral("Дата_Сост DATETIME"),
                            QStringLiteral("sOut TEXT"),            QStringLiteral("Хим_состав TEXT")};

const QStringList kRegister = {QStringLiteral("Код INTEGER"), QStringLiteral("Код_Карты INTEGER"),
                               QStringLiteral("Дата DATETIME"), QStringLiteral("Имя_Карты TEXT"),
                               QStringLiteral("Код_Калькуляции INTEGER")};

// The description must hold no % marker of its own, since the second arg() would fill that one
// too.
QString generalBox(const QString& description, int number)
{
    return QStringLiteral("Ошибка выполнения функции\n%1\n%2\nРабота_с_БД_Новая\nCreate_New_Fields\nКод: 0")
        .arg(description)
        .arg(number);
}

const QString kLockedBox = QStringLiteral(
    "Не удалось получить монопольный доступ к базе!\nЗакройте все программы, использующие базы "
    "программы и повторите попытку\n\n\nКод: 0");

// Works on a copy, so the shared lists stay unchanged. The list must not be empty: its first
// entry, "ID INTEGER", becomes "ID INTEGER PRIMARY KEY AUTOINCREMENT".
QString createMenu(const QStringList& columns)
{
    QStringList defs = columns;
    defs[0] += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    return QStringLiteral("CREATE TABLE Menu (%1)").arg(defs.join(QStringLiteral(", ")));
}

} // namespace

class SchemaUpgrade : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        config().Menu_Table = QStringLiteral("Menu");
        config().Real_Table = QStringLiteral("dt103");
    }

    // A calculation database with its points of sale, delivery notes and the given statements.
    void makeCalc(const QStringList& statements)
    {
        // Two points of sale are stored here, against three in the sample bases, which is why the
        // tests expect a Rec_Count() of 2 or 3 depending on how the base was made.
        QStringList all = {QStringLiteral("CREATE TABLE dt103 (ID INTEGER PRIMARY KEY, l1 TEXT)"),
                           QStringLiteral("INSERT INTO dt103 VALUES (1, 'Столовая'), (2, 'Буфет')"),
                           QStringLiteral("CREATE TABLE dt104 (ID INTEGER)")};
        all << statements;
        makeBase(QStringLiteral("db101.mdb"), all);
    }

    // The three connections as the start-up opens them.
    void openSample()
    {
        buildSampleBases(config().Base_Folder, defaultSampleData());
        Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
        Open_Base(QStringLiteral("db011.MDB"), QStringLiteral("dt010"));
        Open_Base(QStringLiteral("bl_base.mdb"), QStringLiteral("Base_ID"));
    }

    QStringList menuColumns() { return columnsOf(QStringLiteral("db101.mdb"), QStringLiteral("Menu")); }
    QStringList registerColumns()
    {
        return columnsOf(QStringLiteral("db101.mdb"), QStringLiteral("Реестр_Калькуляций"));
    }
    // The columns of each index on the stored-menu table.
    QStringList menuIndexes()
    {
        // One entry for each index, its columns joined by commas, so a second index on the table
        // would lengthen the list and fail the comparisons.
        QStringList indexes;
        for (const QVariantList& row :
             rawRows(QStringLiteral("db101.mdb"),
                     QStringLiteral("SELECT (SELECT group_concat(name) FROM pragma_index_info(i.name)) "
                                    "FROM pragma_index_list('Menu') i")))
            indexes << row[0].toString();
        return indexes;
    }
};

TEST_F(SchemaUpgrade, FirstStartAddsTheFieldsAndTheRegister)
{
    openSample();
    // The sample has to start without the added fields, or the rest of the test would prove
    // nothing.
    ASSERT_EQ(menuColumns(), kShipped);
    Update_Struct();
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(menuColumns(), kShipped + kAdded);
    EXPECT_EQ(registerColumns(), kRegister);
    EXPECT_EQ(menuIndexes(), QStringList({QStringLiteral("Date,ID_Real")}));

    // Connection "1" is current on the points of sale.
    EXPECT_EQ(connectionLayer().Cur_Base, baseFile(QStringLiteral("db101.mdb")));
    EXPECT_EQ(Rec_Count(), 3);
    EXPECT_EQ(Get_Field(QStringLiteral("l1")).text(), QStringLiteral("Столовая №1"));

    // The added text fields: Code_Dish takes the empty text, sOut and Хим_состав do not.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM Menu")));
    Rec_AddNew();
    Set_Field(QStringLiteral("Code_Dish"), QString());
    EXPECT_TRUE(sink_.records().empty());
    // Each refused empty text gives one box and leaves its column Null, while the new row stays
    // open and Rec_Update() still stores the other values.
    Set_Field(QStringLiteral("sOut"), QString());
    Set_Field(QStringLiteral("Хим_состав"), QString());
    Set_Field(QStringLiteral("Дата_Утв"), QStringLiteral("01.12.2026 9:05:07"));
    Rec_Update();
    EXPECT_EQ(sink_.texts(),
              QStringList({QStringLiteral("Ошибка записи значения в ячейку: sOut\nзначение: \n\n\nКод: 0"),
                           QStringLiteral("Ошибка записи значения в ячейку: Хим_состав\nзначение: \n\n\nКод: 0")}));
    // The empty Code_Dish is stored as a text, not as Null. The date given day first comes back as
    // 2026-12-01 09:05:07, with the hour 9 padded to two digits.
    EXPECT_EQ(rawRows(QStringLiteral("db101.mdb"),
                      QStringLiteral("SELECT Code_Dish, sOut IS NULL, Дата_Утв FROM Menu")),
              QList<QVariantList>({{QStringLiteral(""), qlonglong(1), QStringLiteral("2026-12-01 09:05:07")}}));
}

TEST_F(SchemaUpgrade, UpToDateDatabaseIsLeftAsItIs)
{
    openSample();
    Update_Struct();
    const QStringList menu = menuColumns();
    // The joined statements of all tables and indexes serve as a fingerprint: a column, table or
    // index added by the second run would change the text.
    const QString schema = rawRows(QStringLiteral("db101.mdb"),
                                   QStringLiteral("SELECT group_concat(sql) FROM sqlite_master"))[0][0]
                               .toString();
    // Leaves another connection current, so the second run has to return to connection "1" by
    // itself even when there is nothing to add.
    Select_Base(QStringLiteral("3"));
    Update_Struct();
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(rawRows(QStringLiteral("db101.mdb"),
                      QStringLiteral("SELECT group_concat(sql) FROM sqlite_master"))[0][0]
                  .toString(),
              schema);
    EXPECT_EQ(Rec_Count(), 3);
    EXPECT_EQ(Get_Field(QStringLiteral("ID")).whole(), 1);
}

TEST_F(SchemaUpgrade, AppendsOnlyWhatIsMissingInOrder)
{
    // The first six added fields are already there, which leaves sOut and Хим_состав, elements 6
    // and 7 of kAdded, to be appended.
    makeCalc({createMenu(kShipped + kAdded.mid(0, 6))});
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    Update_Struct();
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(menuColumns(), kShipped + kAdded);
    EXPECT_EQ(registerColumns(), kRegister);
    const QString menuSql = rawRows(QStringLiteral("db101.mdb"),
                                    QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Menu'"))[0][0]
                                .toString();
    // The constraint refuses an empty text but lets Null through, because SQLite rejects a row
    // only when a CHECK is false, and a comparison with Null is neither true nor false.
    EXPECT_TRUE(menuSql.endsWith(QStringLiteral(
        R"("sOut" TEXT CHECK ("sOut" <> ''), "Хим_состав" TEXT CHECK ("Хим_состав" <> '')))")))
        << menuSql.toStdString();
}

// Код of the register is never reused, even after the last row is deleted.
TEST_F(SchemaUpgrade, RegisterNumbersAreNotReused)
{
    makeCalc({createMenu(kShipped + kAdded)});
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    Update_Struct();
    EXPECT_TRUE(sink_.records().empty());
    ASSERT_EQ(registerColumns(), kRegister);
    // Ordering by rowid puts the highest number last, where Rec_Last() finds it.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM Реестр_Калькуляций ORDER BY rowid")));
    for (int i = 0; i < 2; ++i) {
        Rec_AddNew();
        Set_Field(QStringLiteral("Имя_Карты"), QStringLiteral("Борщ"));
        Rec_Update();
    }
    // Rows 1 and 2 exist and 2 is deleted. A number taken as the highest present plus one would be
    // 2 again, so the 3 expected below shows that used numbers are remembered.
    Rec_Last();
    Rec_Delete();
    Rec_AddNew();
    Set_Field(QStringLiteral("Имя_Карты"), QStringLiteral("Щи"));
    Rec_Update();
    Rec_Last();
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), 3);
}

// A field spelt in other letter case counts as missing; the engine's refusal is shown.
TEST_F(SchemaUpgrade, FieldInOtherLetterCaseIsTriedAndRefused)
{
    QStringList columns = kShipped + kAdded;
    // kShipped fills indexes 0 to 13, so 14 is Code_Dish. SQLite ignores ASCII letter case in
    // column names, so adding Code_Dish beside code_dish is a duplicate to it.
    columns[14] = QStringLiteral("code_dish TEXT");
    makeCalc({createMenu(columns)});
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    Update_Struct();
    EXPECT_EQ(sink_.texts(), QStringList(generalBox(QStringLiteral("duplicate column name: Code_Dish"), 3000)));
    EXPECT_EQ(menuColumns(), columns);
}

// Without the stored-menu table there is one box with the engine's message, yet the register is
// still created.
TEST_F(SchemaUpgrade, MissingMenuTableIsNeverCreated)
{
    makeCalc({});
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    Update_Struct();
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("no such table: Menu")});
    EXPECT_TRUE(menuColumns().isEmpty());
    EXPECT_EQ(registerColumns(), kRegister);
}

// Points of sale that cannot be read: the file is left as it is for the next
// start, after the query's one box.
TEST_F(SchemaUpgrade, UnreadablePointsOfSaleLeaveTheFileForTheNextStart)
{
    // makeCalc is not used here because it would create dt103, the points of sale that this test
    // needs to be absent.
    makeBase(QStringLiteral("db101.mdb"), {QStringLiteral("CREATE TABLE dt104 (ID INTEGER)"), createMenu(kShipped)});
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    Update_Struct();
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("no such table: dt103")});
    EXPECT_EQ(menuColumns(), kShipped);
    EXPECT_TRUE(registerColumns().isEmpty());
}

// A file that another program holds or that cannot be written: the upgrade is
// refused once, in one box, the file is left byte for byte, and the next run
// completes it.
TEST_F(SchemaUpgrade, AFileThatCannotBeChangedIsRefusedOnceAndCompletedByTheNextRun)
{
    struct Case {
        const char* name;
        std::optional<LockLevel> lock; // none: the file is read-only
        QString box;
    };
    const QString locked = QStringLiteral(
        "Таблица заблокирована: она используется другим пользователем или процессом (database is locked).");
    const Case cases[] = {
        {"shared", LockLevel::Shared, kLockedBox},
        {"reserved", LockLevel::Reserved, kLockedBox},
        {"exclusive", LockLevel::Exclusive, kLockedBox},
        {"read-only", std::nullopt,
         QStringLiteral("Ошибка выполнения функции\nattempt to write a readonly database\n3000\n"
                        "Работа_с_БД_Новая\nUpdate_Struct\nКод: 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh connection layer and a newly made file, since the previous
        // case ended with its file upgraded.
        resetConnectionLayer();
        makeCalc({createMenu(kShipped)});
        const QString path = baseFile(QStringLiteral("db101.mdb"));
        // Taken before the base is opened, so opening it is covered by the byte comparison as
        // well.
        const QByteArray before = fileBytes(path);
        sink_.clear();
        {
            // The inner block ends the read-only state and the lock by destroying their holders,
            // so the file can be compared and then upgraded by the second run.
            std::optional<ReadOnlyFile> readOnly;
            if (!c.lock)
                readOnly.emplace(path);
            // Opened before the lock is taken, because an exclusive lock would keep other
            // connections from reading the file at all.
            Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
            std::optional<HeldLock> lock;
            if (c.lock) {
                lock.emplace(path, *c.lock);
                // If the lock were not really held, the upgrade would succeed and the case would
                // test nothing.
                ASSERT_TRUE(lock->held()) << lock->error().toStdString();
            }
            Update_Struct();
        }
        EXPECT_EQ(sink_.texts(), QStringList{c.box});
        EXPECT_EQ(fileBytes(path), before);

        resetConnectionLayer();
        sink_.clear();
        Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
        Update_Struct();
        EXPECT_TRUE(sink_.records().empty());
        EXPECT_EQ(menuColumns(), kShipped + kAdded);
        EXPECT_EQ(registerColumns(), kRegister);
        EXPECT_EQ(menuIndexes(), QStringList({QStringLiteral("Date,ID_Real")}));
        EXPECT_EQ(Rec_Count(), 2); // connection "1" holds the points of sale
    }
}

// A base upgraded before the stored menus were indexed gets the index alone.
TEST_F(SchemaUpgrade, MissingMenuIndexIsAdded)
{
    openSample();
    Update_Struct();
    // Only the index goes. The columns and the register stay, so the next run has a single thing
    // to restore.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("DROP INDEX Menu_Date_ID_Real")));
    ASSERT_TRUE(menuIndexes().isEmpty());
    Update_Struct();
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(menuIndexes(), QStringList({QStringLiteral("Date,ID_Real")}));
    EXPECT_EQ(menuColumns(), kShipped + kAdded);
}

TEST_F(SchemaUpgrade, ExistenceTestsCompareExactly)
{
    makeCalc({createMenu(kShipped)});
    Open_Base(QStringLiteral("db101.mdb"), QStringLiteral("dt104"));
    // flExist looks at the names of the current result, not of the table: with the alias, Имя is
    // found and NameBl is not. Both tests compare letter case, unlike SQLite itself.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT KodProd, NameBl AS Имя FROM Menu")));
    EXPECT_TRUE(flExist(QStringLiteral("KodProd")));
    EXPECT_FALSE(flExist(QStringLiteral("kodprod")));
    EXPECT_TRUE(flExist(QStringLiteral("Имя")));
    EXPECT_FALSE(flExist(QStringLiteral("NameBl")));
    EXPECT_TRUE(tbExist(QStringLiteral("Menu")));
    EXPECT_FALSE(tbExist(QStringLiteral("menu")));
    // With no current base each test answers false and shows one box, hence two boxes at the end.
    connectionLayer().Cur_Base.clear();
    EXPECT_FALSE(flExist(QStringLiteral("KodProd")));
    EXPECT_FALSE(tbExist(QStringLiteral("Menu")));
    EXPECT_EQ(sink_.texts().size(), 2);
}

// The start-up learns the stored-menu table's fields from its design: on an
// up-to-date calculation database it reads as many pages for 100,000 stored
// rows as for 10.
TEST_F(SchemaUpgrade, StartUpReadsNoMoreOfAnUpToDateDatabaseForMoreStoredRows)
{
    Config& c = config();
    c.Calc_Base_File = QStringLiteral("db101.mdb");
    c.Nakl_Table = QStringLiteral("dt104");
    c.Prod_Base_File = QStringLiteral("db011.MDB");
    c.Prod_Table = QStringLiteral("dt010");
    c.Bl_Base_File = QStringLiteral("bl_base.mdb");
    c.Bases_Table = QStringLiteral("Base_ID");
    buildSampleBases(c.Base_Folder, defaultSampleData());
    connectBases();
    // This first call brings the new sample up to date, so the later calls find no structure to
    // add.
    Init_Bases();
    const auto pagesRead = [&](int rows) {
        {
            // The block closes this separate connection before the program's connections are
            // opened again.
            SampleDb calc(baseFile(QStringLiteral("db101.mdb")));
            calc.exec(QStringLiteral("DELETE FROM Menu"));
            // The recursive query counts from 1 to the bound number of rows and derives the
            // varying values from the counter. For i = 30 the dish is 'Блюдо 2' (30 / 15) and the
            // date 03.03.2027 (1 + 30 % 28).
            calc.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO Menu (KodProd, Out, NameBl, Kol, Price, Brutto, Netto, SN, FN, "
                                     "BaseName, Date, ID_Real, NameMenu, sOut) SELECT i, 250, 'Блюдо ' || (i / 15), "
                                     "0, 1.5, 120, 100, 'Продукт', 'Продукт ' || i, 'Сборник', "
                                     "printf('%02d.03.2027', 1 + i % 28), 1, 'Основное меню', '200/50' FROM n"),
                      {rows});
        }
        connectBases();
        int pages = 0;
        int highest = 0;
        sqlite3_db_status(connectionNumbered(Calc_Base)->db, SQLITE_DBSTATUS_CACHE_MISS, &pages, &highest, 0);
        Init_Bases();
        return pages;
    };
    const int few = pagesRead(10);
    EXPECT_GT(few, 0);
    EXPECT_EQ(pagesRead(100000), few);
    EXPECT_TRUE(sink_.records().empty());
}
