/*
 * Checks reading, adding, changing and deleting points (dt103) and suppliers (dt101) in the
 * calculation base, and reading the settings for the supplier grid and the popup look. Rows are
 * addressed by ID, and a change returns false when its row is gone, while a write the database
 * refuses comes out as AppError. Between calls the tests alter the tables directly or put another
 * query on the shared connection, since the functions must not depend on what was read before.
 */
#include "reference/real_points.h"
#include "reference/suppliers.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "empty_bases_test.h"
#include "fault_fixture.h"
#include "menu/real_list.h"
#include "reference/units.h"

namespace {

class ReferenceRowsTest : public EmptyBasesTest {
protected:
    // The points as "id name" lines, read as the window reads them.
    static QStringList points()
    {
        QStringList out;
        for (const RealPoint& p : Read_Real_List())
            out << QStringLiteral("%1 %2").arg(p.id).arg(p.name);
        return out;
    }
    // Formats each supplier as "id name|comment". Name and comment go into one arg call, so a
    // percent sign in a name is not taken for a placeholder. A null comment looks the same as an
    // empty one here.
    static QStringList suppliers()
    {
        QStringList out;
        for (const Supplier& s : readSuppliers())
            out << QStringLiteral("%1 %2|%3").arg(s.id).arg(s.name, s.comment);
        return out;
    }
    // Another window leaves connection "1" on a query of its own.
    static void otherQuery() { EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM dt105"))); }
    // Writes straight to the base file instead of through the functions under test, so it can
    // prepare rows or play another program's part.
    void calc(const QString& sql, const QVariantList& values = {})
    {
        write(config().Calc_Base_File, sql, values);
    }
};

} // namespace

TEST_F(ReferenceRowsTest, PointsAreChangedByIdWhateverAnotherConnectionDid)
{
    addPoint(1, QStringLiteral("Столовая"));
    addPoint(2, QStringLiteral("Буфет"));
    addPoint(3, QStringLiteral("Кафе"));
    // Another copy of the program deletes the first point and adds one.
    calc(QStringLiteral("DELETE FROM dt103 WHERE ID = 1"));
    // No ID is given, so the database assigns the next one, 4.
    calc(QStringLiteral("INSERT INTO dt103 (l1) VALUES ('Бар')"));

    otherQuery();
    EXPECT_FALSE(renameRealPoint(1, QStringLiteral("Ресторан"))) << "gone: nothing written";
    // ID 3 is now the second row, so a rename by the position first read would miss it. The name
    // holds both kinds of quote and must come back unchanged.
    EXPECT_TRUE(renameRealPoint(3, QStringLiteral(R"(Кафе "У Мэри's")")));
    otherQuery();
    EXPECT_TRUE(deleteRealPoint(2));
    EXPECT_FALSE(deleteRealPoint(2));
    EXPECT_EQ(points(), QStringList({QStringLiteral(R"(3 Кафе "У Мэри's")"), QStringLiteral("4 Бар")}));
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(ReferenceRowsTest, TheLastPointDeletedThenOneAddedAndNullNames)
{
    addPoint(7, QStringLiteral("Кафе"));
    calc(QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (8, NULL)"));
    // A NULL name is read as a placeholder text, so the row still has something to show.
    EXPECT_EQ(points(), QStringList({QStringLiteral("7 Кафе"), QStringLiteral("8 (без имени)")}));
    EXPECT_TRUE(deleteRealPoint(7));
    EXPECT_TRUE(deleteRealPoint(8));
    EXPECT_TRUE(points().isEmpty());

    // The table is empty now, and SQLite's plain row numbering would start again at 1. Getting 9
    // means that the highest ID ever given is remembered. The blank name is kept as typed, not
    // trimmed or refused.
    const qint32 id = addRealPoint(QStringLiteral("  "));
    EXPECT_EQ(id, 9) << "an ID is never given again";
    EXPECT_EQ(points(), QStringList({QStringLiteral("9   ")}));
}

TEST_F(ReferenceRowsTest, SuppliersAreAddedEmptyEditedAndDeletedById)
{
    calc(QStringLiteral("INSERT INTO dt101 (ID, l1, l2) VALUES (1, 'Молочный завод', 'ежедневно')"));
    const qint32 a = addSupplier();
    const qint32 b = addSupplier();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(suppliers(), QStringList({QStringLiteral("1 Молочный завод|ежедневно"), QStringLiteral("2 |"), QStringLiteral("3 |")}));

    otherQuery();
    EXPECT_TRUE(setSupplierText(2, SupplierText::Name, QStringLiteral("Хлебозавод")));
    EXPECT_TRUE(setSupplierText(2, SupplierText::Comment, QStringLiteral("O'Brien")));
    EXPECT_TRUE(setSupplierText(1, SupplierText::Comment, QStringLiteral("")));
    // Reads the column itself, because the suppliers() lines cannot tell Null from an empty text.
    Select_Base(Calc_Base);
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT l2 FROM dt101 WHERE ID = 1")));
    EXPECT_TRUE(Get_Field(QStringLiteral("l2")).isNull()) << "the empty text is stored as Null";

    otherQuery();
    EXPECT_TRUE(deleteSupplier(3));
    EXPECT_FALSE(deleteSupplier(3));
    EXPECT_FALSE(setSupplierText(3, SupplierText::Name, QStringLiteral("нет")));
    // ID 3 was the highest before its deletion, so a count from the remaining rows would give 3
    // again.
    EXPECT_EQ(addSupplier(), 4) << "the deleted supplier's ID is not reused";
    EXPECT_EQ(suppliers(), QStringList({QStringLiteral("1 Молочный завод|"), QStringLiteral("2 Хлебозавод|O'Brien"), QStringLiteral("4 |")}));
}

TEST_F(ReferenceRowsTest, ARefusedWriteReachesTheCallerAndChangesNothing)
{
    addPoint(1, QStringLiteral("Столовая"));
    calc(QStringLiteral("INSERT INTO dt101 (ID, l1) VALUES (1, 'Хлебозавод')"));
    {
        // A reserved lock in SQLite lets others read but keeps them from writing, so each write
        // below must throw. The block releases the lock before the rows are read back.
        HeldLock lock(basePath(config().Calc_Base_File), LockLevel::Reserved);
        // Without the lock the writes would succeed and the checks below would fail for the wrong
        // reason.
        ASSERT_TRUE(lock.held()) << lock.error().toStdString();
        EXPECT_THROW(addRealPoint(QStringLiteral("Бар")), AppError);
        EXPECT_THROW(EXPECT_TRUE(renameRealPoint(1, QStringLiteral("Бар"))), AppError);
        EXPECT_THROW(deleteSupplier(1), AppError);
        EXPECT_THROW(addSupplier(), AppError);
    }
    EXPECT_EQ(points(), QStringList({QStringLiteral("1 Столовая")}));
    EXPECT_EQ(suppliers(), QStringList({QStringLiteral("1 Хлебозавод|")}));
}

TEST_F(ReferenceRowsTest, GridSettingsAndPopupLookKeepTheirDefaultsForBadTexts)
{
    SupplierGridSettings fresh = readSupplierGridSettings();
    EXPECT_EQ(fresh.col1, 200);
    EXPECT_EQ(fresh.col2, 200);
    EXPECT_EQ(fresh.sortCol, 1);
    EXPECT_FALSE(fresh.ordersApply()) << "both default to 1";

    const QString section = QStringLiteral("Поставщики");
    saveSettingByName(section, QStringLiteral("col1"), QStringLiteral("150"));
    // Not a number, so col2 keeps its default of 200 while col1 takes the stored 150.
    saveSettingByName(section, QStringLiteral("col2"), QStringLiteral("широко"));
    saveSettingByName(section, QStringLiteral("Col1Order"), QStringLiteral("2"));
    saveSettingByName(section, QStringLiteral("Col2Order"), QStringLiteral("1"));
    const SupplierGridSettings s = readSupplierGridSettings();
    EXPECT_EQ(s.col1, 150);
    EXPECT_EQ(s.col2, 200);
    EXPECT_TRUE(s.ordersApply());
    // The orders apply only as two different places, as with 2 and 1 above: 1,1 repeats a place,
    // and 2,3 and 0,1 fall outside 1 to 2.
    for (auto [one, two] : {std::pair{1, 1}, {2, 3}, {0, 1}}) {
        SupplierGridSettings o;
        o.col1Order = one;
        o.col2Order = two;
        EXPECT_FALSE(o.ordersApply()) << one << "," << two;
    }

    const PopupLook byDefault = readPopupLook();
    EXPECT_TRUE(byDefault.officeXpStyle);
    EXPECT_FALSE(byDefault.gradientHighlight);
    EXPECT_EQ(byDefault.headerStyle, 1);
    saveSettingByName(QStringLiteral("UserInterface"), QStringLiteral("OfficeXpStyle"), QStringLiteral("false"));
    // This text is not a truth value and leaves the default false in force, just as the
    // non-numeric HeaderStyle leaves 1. The lower-case false above is accepted.
    saveSettingByName(QStringLiteral("UserInterface"), QStringLiteral("GradientHighlight"), QStringLiteral("да"));
    saveSettingByName(QStringLiteral("UserInterface"), QStringLiteral("ButtonHighlight"), QStringLiteral("True"));
    saveSettingByName(QStringLiteral("UserInterface"), QStringLiteral("HeaderStyle"), QStringLiteral("два"));
    const PopupLook look = readPopupLook();
    EXPECT_FALSE(look.officeXpStyle);
    EXPECT_FALSE(look.gradientHighlight);
    EXPECT_TRUE(look.buttonHighlight);
    EXPECT_EQ(look.headerStyle, 1);
}

// IDs as SQLite keeps them, past 32 bits: each row is read, changed and deleted
// by its own ID, and the row added after the largest 32-bit ID reports its ID.
TEST_F(ReferenceRowsTest, IdsPast32BitsAreReadWrittenAndAddedAfter)
{
    // One ID is the largest that fits a signed 32-bit integer, the other lies past it, so a cut to
    // 32 bits would show in the lists below.
    calc(QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (2147483647, 'Столовая'), (3000000000, 'Буфет')"));
    calc(QStringLiteral("INSERT INTO dt101 (ID, l1) VALUES (2147483647, 'Хлебозавод'), (3000000000, 'Молзавод')"));
    // 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits.
    calc(QStringLiteral("INSERT INTO dt105 (ID, Pref, Koef) VALUES (4294967296, 'кг', 1)"));
    EXPECT_EQ(points(), QStringList({QStringLiteral("2147483647 Столовая"), QStringLiteral("3000000000 Буфет")}));
    EXPECT_EQ(suppliers(), QStringList({QStringLiteral("2147483647 Хлебозавод|"), QStringLiteral("3000000000 Молзавод|")}));
    ASSERT_EQ(readUnits().size(), 1u);
    EXPECT_EQ(readUnits()[0].id, 4294967296LL);

    EXPECT_TRUE(renameRealPoint(3000000000LL, QStringLiteral("Бар")));
    EXPECT_TRUE(setSupplierText(3000000000LL, SupplierText::Comment, QStringLiteral("с 8:00")));
    EXPECT_TRUE(deleteRealPoint(2147483647));
    EXPECT_TRUE(deleteSupplier(2147483647));
    // The difference is -1294967296, the value 3000000000 turns into as a signed 32-bit integer.
    // It must not find that row.
    EXPECT_FALSE(renameRealPoint(3000000000LL - 4294967296LL, QStringLiteral("нет"))) << "no wrap to 32 bits";
    EXPECT_EQ(addRealPoint(QStringLiteral("Кафе")), 3000000001LL);
    EXPECT_EQ(addSupplier(), 3000000001LL);
    EXPECT_EQ(points(), QStringList({QStringLiteral("3000000000 Бар"), QStringLiteral("3000000001 Кафе")}));
    EXPECT_EQ(suppliers(), QStringList({QStringLiteral("3000000000 Молзавод|с 8:00"), QStringLiteral("3000000001 |")}));
    EXPECT_TRUE(sink_.records().empty());
}

// The largest 32-bit ID is followed by the first past it: the added row and
// its ID are both reported as written.
TEST_F(ReferenceRowsTest, AddingAfterTheLargest32BitIdReportsTheWrite)
{
    calc(QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (2147483647, 'Столовая')"));
    calc(QStringLiteral("INSERT INTO dt101 (ID, l1) VALUES (2147483647, 'Хлебозавод')"));
    // 2147483647 + 1 no longer fits a signed 32-bit integer and would come back as -2147483648 if
    // narrowed.
    EXPECT_EQ(addRealPoint(QStringLiteral("Кафе")), 2147483648LL);
    EXPECT_EQ(addSupplier(), 2147483648LL);
    EXPECT_TRUE(sink_.records().empty());
}
