/*
 * Checks the dish record clsProds, its table of nutrients and the holder clsBludo. The table pairs
 * a name with a pointer to a member, so one value can be reached as a field, by index or by name,
 * and the tests cross these routes to show that they meet in the same place. Brutto and Netto are
 * doubles too but stay outside the table.
 */
#include "model/cls_bludo.h"
#include "model/cls_prods.h"
#include "model/subscript.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(ClsProds, NewRecordIsEmpty)
{
    const clsProds r;
    for (const Nutrient& n : nutrientList()) {
        SCOPED_TRACE(QString::fromUtf16(n.name).toStdString());
        EXPECT_EQ(r.*n.member, 0.0);
    }
    EXPECT_EQ(r.Brutto, 0.0);
    EXPECT_EQ(r.Netto, 0.0);
    for (const QString* text : {&r.ID_Prod, &r.ID, &r.NameND, &r.ID_Price, &r.Oform, &r.Num_Norm,
                                &r.out, &r.ND, &r.Num_In_Base, &r.FullName, &r.ShortName})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_FALSE(r.Expand);
    EXPECT_FALSE(r.HS_Full);
    EXPECT_EQ(r.ID_MB, 0);
    EXPECT_EQ(r.TN_Vid, 0);
    EXPECT_FALSE(r.Kod.isValid());
    EXPECT_EQ(r.Kod.toString(), QString());
}

TEST(ClsProds, IdMbHoldsRegisterCodesAbove16Bits)
{
    clsProds r;
    // A signed 16-bit field would turn 40000 into -25536.
    r.ID_MB = 40000;
    EXPECT_EQ(r.ID_MB, 40000);
}

TEST(ClsProds, NutrientSetIsEveryDoubleButTheWeights)
{
    const auto set = nutrientList();
    ASSERT_EQ(set.size(), 84u);
    EXPECT_EQ(QString::fromUtf16(set.front().name), QStringLiteral("En"));
    EXPECT_EQ(QString::fromUtf16(set.back().name), QStringLiteral("Voda"));

    // Each entry reaches a member of its own, and names are unique.
    clsProds r;
    QSet<QString> names;
    for (int i = 0; i < kNutrientCount; ++i) {
        // Writes a different nonzero value through each entry, and reads back only in a second
        // loop. If two entries shared a member, the later write would replace the earlier value
        // and that read would fail.
        setNutrient(r, i, i + 1);
        names.insert(QString::fromUtf16(set[static_cast<size_t>(i)].name));
    }
    EXPECT_EQ(names.size(), kNutrientCount);
    for (int i = 0; i < kNutrientCount; ++i)
        EXPECT_EQ(getNutrient(r, i), i + 1);
    EXPECT_EQ(r.Brutto, 0.0);
    EXPECT_EQ(r.Netto, 0.0);
    EXPECT_EQ(nutrientIndex(u"Brutto"), -1);
    EXPECT_EQ(nutrientIndex(u"Netto"), -1);
}

TEST(ClsProds, NutrientsByName)
{
    clsProds r;
    setNutrient(r, u"РПВ", 2.5);
    setNutrient(r, u"арахидоновая", 3);
    setNutrient(r, u"Hol", 4);
    EXPECT_EQ(r.РПВ, 2.5);
    EXPECT_EQ(r.арахидоновая, 3);
    EXPECT_EQ(r.Hol, 4);
    r.c = 7;
    EXPECT_EQ(getNutrient(r, u"c"), 7);
    EXPECT_EQ(nutrientList()[static_cast<size_t>(nutrientIndex(u"SV"))].member, &clsProds::SV);

    EXPECT_EQ(nutrientIndex(u"bel"), -1); // names are exact
    EXPECT_THROW(getNutrient(r, u"bel"), SubscriptError);
    // Valid indices run from 0 to kNutrientCount - 1, so the count itself is already outside.
    EXPECT_THROW(setNutrient(r, kNutrientCount, 1), SubscriptError);
    EXPECT_THROW(getNutrient(r, -1), SubscriptError);
}

TEST(ClsBludo, HoldsTheSameRecordOnEveryRead)
{
    clsBludo holder;
    clsProds& first = holder.clsProds();
    first.FullName = QStringLiteral("Морковь");
    clsProds& second = holder.clsProds();
    // Equal addresses mean that a change through either reference is seen through the other.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.FullName, QStringLiteral("Морковь"));
}
