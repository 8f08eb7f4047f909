/*
 * Tests the single steps that total a dish's composition. Summ_Rec holds the elements being summed
 * and Bl_Rec the recipe rows, with Kod naming a record and ID_Prod its parent. Add_Prod_To_PF adds
 * a product row to the element it belongs to, Apply_Koef scales an element by the percentages in
 * its own row, and Add_PF_To_Parent merges a finished element into its parent. A step that finds
 * no match shows a box and leaves the totals alone.
 */
#include "composition/add_pf_to_parent.h"
#include "composition/add_prod_to_pf.h"
#include "composition/apply_koef.h"
#include "composition/summ_rec.h"
#include "recipe_fixture.h"

class CompositionSteps : public RecipeFixture {
protected:
    // Fills one element and returns a reference to it. Tests hold several of these while they fill
    // further ones, so taking a higher index must not move the earlier elements.
    static clsProds& element(int index, const QString& kod, const QString& parent = QString())
    {
        clsProds& e = Summ_Rec()[index];
        e.Kod = kod;
        e.ID_Prod = parent;
        e.FullName = QStringLiteral("имя ") + kod;
        e.Num_In_Base = QStringLiteral("0");
        return e;
    }
};

TEST_F(CompositionSteps, ApplyKoefScalesInTheOrderValueThenPercentage)
{
    // UG_SV, Gir_SV and Hol get values here and 50 in the row, to show that this step does not
    // scale them.
    clsProds& e = element(1, QStringLiteral("pfx1"));
    e.Bel = 40, e.Gir = 12.5, e.MD = 7, e.Kr = 3, e.UG_SV = 9, e.Gir_SV = 8, e.Hol = 6;
    clsProds& own = row(QStringLiteral("pfx1"), QStringLiteral("bld1"));
    own.Bel = 99.5, own.Gir = 80, own.MD = 0, own.UG_SV = 50, own.Gir_SV = 50, own.Hol = 50;
    row(QStringLiteral("pfx1"), QStringLiteral("bld1")).Kr = 100; // a second row is never read

    Apply_Koef(1, 1);
    EXPECT_TRUE(boxes().isEmpty());
    // The order of the arithmetic shows in the last digit: 40 / 100 × 99.5 gives
    // 39.800000000000004, 40 × 99.5 / 100 would give 39.8.
    EXPECT_EQ(e.Bel, 39.800000000000004);
    EXPECT_EQ(e.Gir, 10);
    EXPECT_EQ(e.MD, 0);
    EXPECT_EQ(e.Kr, 0); // left empty in its own row
    EXPECT_EQ(e.UG_SV, 9);
    EXPECT_EQ(e.Gir_SV, 8);
    EXPECT_EQ(e.Hol, 6);
}

TEST_F(CompositionSteps, ApplyKoefSvRule)
{
    // SV is replaced by output × Brutto / 100 only if NameND is not empty (a space is enough), the
    // row's SV is 100 and the element's SV is not 0. Otherwise it is scaled like the other values.
    struct Case {
        QStringView nameND;
        double rowSV;
        double elementSV;
        double sv;
    } cases[] = {
        {u"ТТК", 100, 37, 240}, // 200 × 120 / 100
        {u"ТТК", 100, 0, 0},
        {u" ", 100, 37, 240},
        {u"ТТК", 99.5, 37, 36.815}, // (37 / 100) × 99.5
        {u"", 100, 37, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nameND.toString().toStdString() << ' ' << c.rowSV << ' '
                                          << c.elementSV);
        // Without the resets the rows would pile up, and the first match would still be the
        // previous case's row.
        resetBlRec();
        resetSummRec();
        clsProds& e = element(1, QStringLiteral("pfx1"));
        e.NameND = c.nameND.toString();
        e.SV = c.elementSV;
        clsProds& own = row(QStringLiteral("pfx1"), QStringLiteral("bld1"), QStringLiteral("150/50"));
        own.SV = c.rowSV;
        own.Brutto = 120;

        Apply_Koef(1, 1);
        EXPECT_EQ(e.SV, c.sv);
    }
}

TEST_F(CompositionSteps, ApplyKoefWithoutOwnRowChangesNothing)
{
    clsProds& e = element(1, QStringLiteral("pfx1"));
    e.Bel = 40;
    // Codes match exactly: neither another case nor a trailing space finds the element.
    row(QStringLiteral("PFX1"), QStringLiteral("bld1")).Bel = 50;
    row(QStringLiteral("pfx1 "), QStringLiteral("bld1")).Bel = 50;

    Apply_Koef(1, 1);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                           "Не обнаружен полуфабрикат: имя pfx1 (pfx1)\nБлюдо_ХС\nSumm_Rec_New\nКод: 0")});
    EXPECT_EQ(e.Bel, 40);
}

TEST_F(CompositionSteps, AddProdToPfAccumulatesIntoTheFirstMatch)
{
    clsProds& dish = element(1, QStringLiteral("bld1"), QStringLiteral("0"));
    clsProds& first = element(2, QStringLiteral("pfx1"), QStringLiteral("bld1"));
    clsProds& twin = element(3, QStringLiteral("pfx1"), QStringLiteral("bld1"));
    first.Hol = 1;

    // The output is kept as text and re-added at each step; an empty one adds nothing, and a
    // fraction is written with a comma.
    struct Step {
        QStringView out;
        QStringView total;
    } steps[] = {{u"100", u"100"}, {u"50", u"150"}, {u"", u"150"}, {u"20", u"170"}, {u"2,5", u"172,5"}};
    for (const auto& s : steps) {
        clsProds& p = row(QStringLiteral("pro"), QStringLiteral("pfx1"), s.out.toString());
        p.Brutto = 2, p.Netto = 1, p.Bel = 0.5, p.SV = 1, p.UG_SV = 1, p.Hol = 9;
        // Count gives the number of the row just appended, so each step adds one new row and none
        // twice.
        Add_Prod_To_PF(Bl_Rec()[1].Count(), 1);
        EXPECT_EQ(first.out, s.total.toString()) << s.out.toString().toStdString();
    }
    EXPECT_EQ(first.Brutto, 10);
    EXPECT_EQ(first.Netto, 5);
    EXPECT_EQ(first.Bel, 2.5);
    EXPECT_EQ(first.SV, 5);
    EXPECT_EQ(first.UG_SV, 5);
    // Hol is not summed, although each row carries 9.
    EXPECT_EQ(first.Hol, 1);
    EXPECT_EQ(twin.Bel, 0);
    EXPECT_EQ(twin.out, QString());
    // The parent gets nothing here; passing totals up is left to Add_PF_To_Parent.
    EXPECT_EQ(dish.Bel, 0);

    // An empty output leaves a parted output as it stands.
    dish.out = QStringLiteral("150/50");
    row(QStringLiteral("pro"), QStringLiteral("bld1")).Bel = 1;
    Add_Prod_To_PF(Bl_Rec()[1].Count(), 1);
    EXPECT_EQ(dish.out, QStringLiteral("150/50"));
    EXPECT_EQ(dish.Bel, 1);
    // A real output collapses the parts into one number: 150 + 50 + 30 = 230.
    row(QStringLiteral("pro"), QStringLiteral("bld1"), QStringLiteral("30"));
    Add_Prod_To_PF(Bl_Rec()[1].Count(), 1);
    EXPECT_EQ(dish.out, QStringLiteral("230"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CompositionSteps, AddPfToParentMergesIntoTheFirstMatch)
{
    clsProds& parent = element(1, QStringLiteral("bld1"), QStringLiteral("0"));
    clsProds& twin = element(2, QStringLiteral("bld1"), QStringLiteral("0"));
    clsProds& child = element(3, QStringLiteral("pfx1"), QStringLiteral("bld1"));
    clsProds& sibling = element(4, QStringLiteral("pfx2"), QStringLiteral("bld1"));
    // Each merged child lowers the parent's count by one, so it reaches 0 after both calls below.
    parent.Num_In_Base = twin.Num_In_Base = QStringLiteral("2");
    parent.out = QStringLiteral("300"), parent.Brutto = 7, parent.Netto = 10, parent.Hol = 1;
    parent.Bel = -1, parent.SV = 1;
    child.out = QStringLiteral("150/50");
    child.Bel = 3, child.SV = 2, child.UG_SV = 4, child.Gir_SV = 5, child.Hol = 6;

    Add_PF_To_Parent(3);
    EXPECT_EQ(parent.Num_In_Base, QStringLiteral("1"));
    // The child's output goes into the parent's Netto, 10 + 150 + 50 = 210, while the parent's own
    // output and Brutto stay.
    EXPECT_EQ(parent.Netto, 210);
    EXPECT_EQ(parent.out, QStringLiteral("300"));
    EXPECT_EQ(parent.Brutto, 7);
    EXPECT_EQ(parent.Bel, 2);
    EXPECT_EQ(parent.SV, 3);
    EXPECT_EQ(parent.UG_SV, 4);
    EXPECT_EQ(parent.Gir_SV, 5);
    EXPECT_EQ(parent.Hol, 1);
    // A second element with the same code is left alone, count included.
    EXPECT_EQ(twin.Num_In_Base, QStringLiteral("2"));

    Add_PF_To_Parent(4); // an empty output counts 0 and becomes "0"
    EXPECT_EQ(parent.Num_In_Base, QStringLiteral("0"));
    EXPECT_EQ(parent.Netto, 210);
    EXPECT_EQ(sibling.out, QStringLiteral("0"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CompositionSteps, AddPfToParentWithoutParentChangesNothing)
{
    clsProds& dish = element(1, QStringLiteral("bld1"), QStringLiteral("0"));
    dish.Num_In_Base = QStringLiteral("1");
    clsProds& child = element(2, QStringLiteral("pfx1"), QStringLiteral("Bld1"));
    child.Bel = 3;

    Add_PF_To_Parent(2);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                           "Не нашли 'родительский' п/ф - Bld1\nБлюдо_ХС\nSumm_Rec_New\nКод: 0")});
    EXPECT_EQ(dish.Num_In_Base, QStringLiteral("1"));
    EXPECT_EQ(dish.Bel, 0);
    // The child's empty output is not turned into "0" either, as it is after a successful merge.
    EXPECT_EQ(child.out, QString());
}
