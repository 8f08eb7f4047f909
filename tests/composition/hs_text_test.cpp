/*
 * Checks the nutrition line that HS_Text builds from the totals in Summ_Rec's first element. The
 * values belong to the dish's full output and are scaled to the output passed in, or left as they
 * are if that is empty.
 */
#include "composition/hs_text.h"
#include "composition/summ_rec.h"
#include "tarvil_test.h"

class HsText : public TarvilTest {};

TEST_F(HsText, LineForTheDishInElementOne)
{
    // Parted outputs are summed, so "100/300" for a dish of 200 doubles the values. Carbohydrates
    // are MD + Kr, 20 + 30 = 50. Calories come from the unrounded grams: 70.85 × 4 = 283.4 gives
    // 283, while the printed 70,9 would give 284. A requested output of 0 prints zeros, but a dish
    // output of 0 or an unreadable number gives no line, and no box.
    struct Case {
        QStringView dishOut;
        double bel, gir, md, kr;
        QStringView output;
        QStringView line; // "": the empty text
    } cases[] = {
        {u"200", 10, 5, 20, 30, u"",
         u"белки - 10,0 г, жиры - 5,0 г, углеводы - 50,0 г, калорийность - 284 ккал."},
        {u"200", 10, 5, 20, 30, u"100/300",
         u"белки - 20,0 г, жиры - 10,0 г, углеводы - 100,0 г, калорийность - 568 ккал."},
        {u"150/50", 10, 5, 20, 30, u"200/",
         u"белки - 10,0 г, жиры - 5,0 г, углеводы - 50,0 г, калорийность - 284 ккал."},
        {u"1", 70.875, 0, 0, 0, u"", // 283.5 and 70.875: halves away from zero
         u"белки - 70,9 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 284 ккал."},
        {u"1", 70.85, 0, 0, 0, u"", // 283.4
         u"белки - 70,9 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 283 ккал."},
        {u"100", 0.4, 0.04, 0, 0, u"",
         u"белки - 0,4 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 2 ккал."},
        {u"100", 0, 0, 0, 0, u"",
         u"белки - 0,0 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 0 ккал."},
        {u"100", 10, 5, 20, 30, u"0",
         u"белки - 0,0 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 0 ккал."},
        {u"0", 10, 5, 20, 30, u"", u""},
        {u"", 10, 5, 20, 30, u"100", u""},
        {u"0/0", 10, 5, 20, 30, u"100", u""},
        {u"200 г", 10, 5, 20, 30, u"", u""},
        {u"200", 10, 5, 20, 30, u"сто", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dishOut.toString().toStdString() << " | "
                                          << c.output.toString().toStdString() << " | " << c.bel);
        resetSummRec();
        clsProds& dish = Summ_Rec()[1];
        dish.out = c.dishOut.toString();
        dish.Bel = c.bel, dish.Gir = c.gir, dish.MD = c.md, dish.Kr = c.kr;
        QString output = c.output.toString();
        EXPECT_EQ(HS_Text(output), c.line.toString());
        // The argument must come back unchanged.
        EXPECT_EQ(output, c.output.toString());
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(HsText, NothingSummedGivesTheEmptyText)
{
    EXPECT_EQ(HS_Text(QString()), QString());
    // Asking for the text must not create the missing first element.
    EXPECT_EQ(Summ_Rec().upper(), 0);
}
