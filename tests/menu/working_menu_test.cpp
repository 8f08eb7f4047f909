/*
 * Exercises a working menu whose dishes are spread over variants but numbered in one common
 * sequence. A dish's number k ties two places together: the ID of its header in the variant's
 * collection arrRation_[v], and the element arrBludo_[k] holding its lines. Adding and deleting
 * must keep both in step, so the helpers headers and linesOf read the two arrays directly. The
 * fixture works on the shared menu from workingMenu() and names its variants first, since an entry
 * is accepted for an existing variant only. The last test compares the menu with the state
 * recorded by markKept.
 */
#include "menu/working_menu.h"
#include "model/subscript.h"

#include "tarvil_test.h"

#include <functional>

namespace {

// An entry whose header and lines are named after the dish.
MenuDishEntry entry(const QString& dish, int lines = 2)
{
    MenuDishEntry e;
    e.header.FullName = dish;
    for (int i = 1; i <= lines; ++i) {
        clsProds line;
        // Gives "A/1", "A/2" and so on; linesOf takes the part before the slash as the dish, so a
        // dish name must not contain a slash.
        line.FullName = dish + u'/' + QString::number(i);
        line.En = i;
        e.lines.push_back(line);
    }
    return e;
}

// "dish:k" for every header of variant v, in order.
QStringList headers(WorkingMenu& menu, int v)
{
    QStringList out;
    for (const auto& item : menu.arrRation_[v].colBludo())
        out << item->clsProds().FullName + u':' + item->clsProds().ID;
    return out;
}

// The dish whose lines element k of arrBludo holds.
QString linesOf(WorkingMenu& menu, int k)
{
    const colBludo& lines = menu.arrBludo_[k];
    // Element 1 exists even in an empty menu, and Item(1) would throw on a collection without
    // items.
    if (lines.Count() == 0)
        return {};
    return lines.Item(1)->clsProds().FullName.section(u'/', 0, 0);
}

class WorkingMenuTest : public TarvilTest {
protected:
    static WorkingMenu& menu() { return workingMenu(); }
    void SetUp() override
    {
        TarvilTest::SetUp();
        menu().setVariants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню")});
    }
};

} // namespace

TEST_F(WorkingMenuTest, StartsEmptyWithOneElementWithoutLines)
{
    // A separate object that has had no variants set, unlike the shared menu prepared by SetUp.
    WorkingMenu fresh;
    EXPECT_EQ(fresh.arrBludo_.upper(), 1);
    EXPECT_EQ(fresh.arrBludo_[1].Count(), 0);
    EXPECT_TRUE(fresh.isEmpty());
    EXPECT_EQ(fresh.entryCount(), 0);

    EXPECT_EQ(menu().variantCount(), 2);
    EXPECT_EQ(menu().arrMenuNames_.rows(), 10);
    // The first subscript picks the row and the second the variant: row 1 holds the name, row 2
    // reads "2" for variant 2.
    EXPECT_EQ(menu().arrMenuNames_(1, 2), QStringLiteral("Диетическое меню"));
    EXPECT_EQ(menu().arrMenuNames_(2, 2), QStringLiteral("2"));
    EXPECT_TRUE(menu().isEmpty());
    EXPECT_EQ(menu().nextEntryNumber(), 1);
}

TEST_F(WorkingMenuTest, EntriesAreNumberedAcrossVariants)
{
    EXPECT_EQ(menu().addEntry(1, entry(QStringLiteral("A"))), 1);
    EXPECT_EQ(menu().arrBludo_.upper(), 1); // the first entry takes the empty element
    EXPECT_EQ(menu().addEntry(2, entry(QStringLiteral("B"))), 2);
    // A dish already present is not merged with its earlier entry: the second A gets number 3 and
    // lines of its own.
    EXPECT_EQ(menu().addEntry(1, entry(QStringLiteral("A"))), 3);
    EXPECT_EQ(headers(menu(), 1), QStringList({QStringLiteral("A:1"), QStringLiteral("A:3")}));
    EXPECT_EQ(headers(menu(), 2), QStringList({QStringLiteral("B:2")}));
    EXPECT_EQ(menu().entryCount(), 3);
    EXPECT_EQ(linesOf(menu(), 2), QStringLiteral("B"));
    EXPECT_EQ(menu().header(2, 2)->FullName, QStringLiteral("B"));
    // Entry 2 stands in variant 2, so asking through variant 1 gives null; a caller has to test
    // the pointer before using it.
    EXPECT_EQ(menu().header(1, 2), nullptr);
}

TEST_F(WorkingMenuTest, DeletingRenumbersTheLaterEntriesInEveryVariant)
{
    // The four calls give A:1 and C:3 in variant 1, B:2 and D:4 in variant 2. Deleting 2 must turn
    // C into 2 and D into 3, in the headers and in arrBludo_ alike.
    menu().addEntry(1, entry(QStringLiteral("A")));
    menu().addEntry(2, entry(QStringLiteral("B")));
    // Three lines instead of the usual two, so the count of element 2 after the deletion tells C's
    // lines from B's.
    menu().addEntry(1, entry(QStringLiteral("C"), 3));
    menu().addEntry(2, entry(QStringLiteral("D"), 1));

    ASSERT_TRUE(menu().deleteEntry(2, 2));

    EXPECT_EQ(headers(menu(), 1), QStringList({QStringLiteral("A:1"), QStringLiteral("C:2")}));
    EXPECT_EQ(headers(menu(), 2), QStringList({QStringLiteral("D:3")}));
    ASSERT_EQ(menu().arrBludo_.upper(), 3);
    EXPECT_EQ(linesOf(menu(), 1), QStringLiteral("A"));
    EXPECT_EQ(linesOf(menu(), 2), QStringLiteral("C"));
    EXPECT_EQ(menu().arrBludo_[2].Count(), 3);
    EXPECT_EQ(linesOf(menu(), 3), QStringLiteral("D"));
    // Numbering continues from what is left: three entries remain, so the next one is 4 and not 5.
    EXPECT_EQ(menu().addEntry(2, entry(QStringLiteral("E"))), 4);

    // The last entry goes without renumbering.
    ASSERT_TRUE(menu().deleteEntry(2, 4));
    EXPECT_EQ(menu().arrBludo_.upper(), 3);
    EXPECT_EQ(headers(menu(), 2), QStringList({QStringLiteral("D:3")}));
}

TEST_F(WorkingMenuTest, DeletingTheOnlyEntryReturnsToTheEmptyState)
{
    menu().addEntry(2, entry(QStringLiteral("A")));
    ASSERT_TRUE(menu().deleteEntry(2, 1));
    EXPECT_TRUE(menu().isEmpty());
    // The upper bound returns to 1, not 0, leaving one element without lines for the next entry to
    // take, just as in a new menu.
    EXPECT_EQ(menu().arrBludo_.upper(), 1);
    EXPECT_EQ(menu().arrBludo_[1].Count(), 0);
    EXPECT_EQ(menu().addEntry(1, entry(QStringLiteral("B"))), 1);
    EXPECT_EQ(linesOf(menu(), 1), QStringLiteral("B"));
}

TEST_F(WorkingMenuTest, WrongVariantOrNumberChangesNothing)
{
    menu().addEntry(1, entry(QStringLiteral("A")));
    menu().addEntry(1, entry(QStringLiteral("B")));
    EXPECT_FALSE(menu().deleteEntry(2, 1)); // entry 1 stands in variant 1
    EXPECT_FALSE(menu().deleteEntry(1, 3));
    EXPECT_FALSE(menu().deleteEntry(5, 1));
    // An unknown variant makes addEntry throw, while deleteEntry merely returns false. The bound
    // of 2 checked at the end shows that the refused calls left no lines behind in arrBludo_.
    EXPECT_THROW(menu().addEntry(3, entry(QStringLiteral("C"))), SubscriptError);
    EXPECT_THROW(menu().addEntry(0, entry(QStringLiteral("C"))), SubscriptError);
    EXPECT_EQ(headers(menu(), 1), QStringList({QStringLiteral("A:1"), QStringLiteral("B:2")}));
    EXPECT_EQ(menu().arrBludo_.upper(), 2);
}

TEST_F(WorkingMenuTest, ResetStartsWithoutVariantsOrEntries)
{
    menu().addEntry(1, entry(QStringLiteral("A")));
    resetWorkingMenu();
    WorkingMenu& fresh = workingMenu();
    EXPECT_EQ(fresh.variantCount(), 0);
    EXPECT_TRUE(fresh.isEmpty());
}

// A kept menu counts as changed by any value that storing writes, and only by
// such a value; a code kept as a number and later held as its text is the same.
TEST_F(WorkingMenuTest, ChangedSinceKeptByEveryStoredValueAndNoOther)
{
    using Edit = std::function<void(clsProds& header, clsProds& line)>;
    // Each edit receives the header and first line of the kept entry; changed is the answer
    // expected from changedSinceKept afterwards.
    const struct {
        const char* name;
        Edit edit;
        bool changed;
    } cases[] = {
        {"nothing", [](clsProds&, clsProds&) {}, false},
        {"line cost", [](clsProds&, clsProds& l) { l.En += 0.01; }, true},
        {"line gross weight", [](clsProds&, clsProds& l) { l.Brutto = 1; }, true},
        {"line code", [](clsProds&, clsProds& l) { l.Kod = 82; }, true},
        {"line code as its text", [](clsProds&, clsProds& l) { l.Kod = QStringLiteral("81"); }, false},
        {"line register code", [](clsProds&, clsProds& l) { l.ID_MB = 7; }, true},
        {"line card number", [](clsProds&, clsProds& l) { l.Num_Norm = QStringLiteral("3"); }, true},
        {"line short name moved into the full name",
         [](clsProds&, clsProds& l) {
             // The names run together read the same before and after, "Свёкла" + "Борщ/1", so the
             // change is noticed only if the two fields are compared separately. The joining has
             // to precede the clear, which would otherwise lose the short name.
             l.FullName = l.ShortName + l.FullName;
             l.ShortName.clear();
         },
         true},
        {"dish markup", [](clsProds& h, clsProds&) { h.SV = 5; }, true},
        {"dish output", [](clsProds& h, clsProds&) { h.out = QStringLiteral("150/50"); }, true},
        {"a value storing does not write", [](clsProds&, clsProds& l) { l.Bel = 3; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case over, so that the entry added below is number 1, the one the edit
        // addresses, and not a second one after the previous case's dish.
        menu().setVariants({QStringLiteral("Основное меню")});
        MenuDishEntry e = entry(QStringLiteral("Борщ"));
        // Stored as a number, so that the case setting the text "81" changes the type but not the
        // value.
        e.lines[0].Kod = 81;
        e.lines[0].ShortName = QStringLiteral("Свёкла");
        menu().addEntry(1, std::move(e));
        menu().markKept();
        // Must be false before the edit, or a true result after it would prove nothing about the
        // edited value.
        EXPECT_FALSE(menu().changedSinceKept());
        // The edit goes to the records inside the menu, because e has been moved from and no
        // longer stands for the entry.
        c.edit(*menu().header(1, 1), menu().arrBludo_[1].Item(1)->clsProds());
        EXPECT_EQ(menu().changedSinceKept(), c.changed);
    }
}
