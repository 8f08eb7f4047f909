/*
 * Checks the containers that hold dish records: colBludo, a collection counted from 1 that hands
 * out shared items; colRation, which owns one such collection; and LazyArray, which grows when an
 * index is reached. Bl_Rec() is a shared array of the same growing kind, so its test resets it
 * first. The helpers numbered and ids give items a visible identity, letting a test see which ones
 * remain and in what order.
 */
#include "model/bl_rec.h"
#include "model/col_bludo.h"
#include "model/col_ration.h"
#include "model/lazy_array.h"
#include "model/subscript.h"

#include <gtest/gtest.h>

namespace {

// A collection of items whose ID reads "1", "2", …
colBludo numbered(int count)
{
    colBludo c;
    for (int i = 1; i <= count; ++i)
        c.Add()->clsProds().ID = QString::number(i);
    return c;
}

QStringList ids(const colBludo& c)
{
    QStringList out;
    for (int i = 1; i <= c.Count(); ++i)
        out << c.Item(i)->clsProds().ID;
    return out;
}

} // namespace

TEST(ColBludo, AddAppendsAndItemIsTheAddedOne)
{
    colBludo c;
    EXPECT_EQ(c.Count(), 0);
    const auto added = c.Add();
    EXPECT_EQ(c.Count(), 1);
    // Compares the pointers, so an equal copy would not pass.
    EXPECT_EQ(c.Item(1), added);
    c.Add();
    EXPECT_EQ(c.Item(1), added);
    EXPECT_EQ(c.Count(), 2);
}

TEST(ColBludo, ItemsAreSharedByReference)
{
    colBludo c = numbered(2);
    c.Item(2)->clsProds().Bel = 12.5;
    EXPECT_EQ(c.Item(2)->clsProds().Bel, 12.5);

    // An item kept by a caller outlives its removal.
    const auto kept = c.Item(1);
    c.Remove(1);
    EXPECT_EQ(kept->clsProds().ID, QStringLiteral("1"));
    EXPECT_EQ(ids(c), QStringList{QStringLiteral("2")});
}

TEST(ColBludo, RemoveMovesLaterItemsUp)
{
    colBludo c = numbered(3);
    c.Remove(1);
    EXPECT_EQ(ids(c), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // After the first removal position 2 holds "3", so that is the item which goes.
    c.Remove(2);
    EXPECT_EQ(ids(c), QStringList{QStringLiteral("2")});

    colBludo all = numbered(4);
    // Counts down because removal shifts the later items. Counting up from 1 to 4 would fail at 3,
    // with two items left.
    for (int i = all.Count(); i >= 1; --i)
        all.Remove(i);
    EXPECT_EQ(all.Count(), 0);
}

TEST(ColBludo, PositionsOutsideTheRangeAreRefused)
{
    colBludo c = numbered(2);
    for (int position : {0, -1, 3}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(c.Item(position), SubscriptError);
        EXPECT_THROW(c.Remove(position), SubscriptError);
    }
    EXPECT_EQ(ids(c), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_THROW(colBludo().Item(1), SubscriptError);
}


// Items made in blocks, across a block's end and across collections, are
// records of their own, and one kept by a caller outlives the collections
// and the maker.
TEST(ColBludo, ItemsMadeInBlocksAreRecordsOfTheirOwn)
{
    std::shared_ptr<clsBludo> kept;
    {
        ItemBlocks blocks(2);
        colBludo first;
        colBludo second;
        // Odd numbers go to first and even ones to second, so items made one after another land in
        // different collections.
        for (int i = 1; i <= 5; ++i)
            (i % 2 == 1 ? first : second).addFrom(blocks).ID = QString::number(i);
        EXPECT_EQ(ids(first), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
        EXPECT_EQ(ids(second), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
        EXPECT_EQ(second.Add()->clsProds().ID, QString());
        first.Item(3)->clsProds().Bel = 2;
        // This is item 4, made just before the item 5 changed above; its zero shows that the two
        // share no storage.
        EXPECT_EQ(second.Item(2)->clsProds().Bel, 0);
        kept = first.Item(3);
    }
    EXPECT_EQ(kept->clsProds().ID, QStringLiteral("5"));
    EXPECT_EQ(kept->clsProds().Bel, 2);
}
TEST(ColRation, HoldsOneCollectionMadeOnFirstRead)
{
    colRation r;
    colBludo& first = r.colBludo();
    EXPECT_EQ(first.Count(), 0);
    first.Add();
    // The address must match: a collection made anew on this read would lose the item added
    // through first.
    EXPECT_EQ(&r.colBludo(), &first);
    EXPECT_EQ(r.colBludo().Count(), 1);
}

TEST(LazyArray, GrowsToTheIndexReachedWithEmptyElements)
{
    LazyArray<colBludo> a;
    EXPECT_EQ(a.upper(), 0);
    // Reaching index 3 of an empty array also creates elements 1 and 2; index 0 is refused, not
    // grown to.
    a[3].Add();
    EXPECT_EQ(a.upper(), 3);
    EXPECT_EQ(a[1].Count(), 0);
    EXPECT_EQ(a[3].Count(), 1);
    EXPECT_THROW(a[0], SubscriptError);

    // Growing keeps the item in element 3; the later cut to 2 drops that element.
    a.redimPreserve(4);
    EXPECT_EQ(a.upper(), 4);
    EXPECT_EQ(a[3].Count(), 1);
    a.redimPreserve(2);
    EXPECT_EQ(a.upper(), 2);
    a.redim(1);
    EXPECT_EQ(a.upper(), 1);
    EXPECT_EQ(a[1].Count(), 0);
    a.clear();
    EXPECT_EQ(a.upper(), 0);
}

TEST(BlRec, SlotsStartEmptyAndResetReleasesThem)
{
    resetBlRec();
    EXPECT_EQ(Bl_Rec()[2].Count(), 0);
    Bl_Rec()[1].Add();
    // Merely reading slot 2 has set the bound; the later write to slot 1 does not lower it.
    EXPECT_EQ(Bl_Rec().upper(), 2);
    resetBlRec();
    EXPECT_EQ(Bl_Rec().upper(), 0);
    EXPECT_EQ(Bl_Rec()[1].Count(), 0);
}
