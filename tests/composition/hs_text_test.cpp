#include "composition/hs_text.h"
#include "composition/summ_rec.h"
#include "tarvil_test.h"

class HsText : public TarvilTest {};

TEST_F(HsText, LineForTheDishInElementOne)
{
    struct Case {
        const char* dishOut;
        double bel, gir, md, kr;
        const char* output;
        const char* line; // "": the empty text
    } cases[] = {
        {"200", 10, 5, 20, 30, "",
         "белки - 10,0 г, жиры - 5,0 г, углеводы - 50,0 г, калорийность - 284 ккал."},
        {"200", 10, 5, 20, 30, "100/300",
         "белки - 20,0 г, жиры - 10,0 г, углеводы - 100,0 г, калорийность - 568 ккал."},
        {"150/50", 10, 5, 20, 30, "200/",
         "белки - 10,0 г, жиры - 5,0 г, углеводы - 50,0 г, калорийность - 284 ккал."},
        {"1", 70.875, 0, 0, 0, "", // 283.5 and 70.875: halves away from zero
         "белки - 70,9 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 284 ккал."},
        {"1", 70.85, 0, 0, 0, "", // 283.4
         "белки - 70,9 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 283 ккал."},
        {"100", 0.4, 0.04, 0, 0, "",
         "белки - 0,4 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 2 ккал."},
        {"100", 0, 0, 0, 0, "",
         "белки - 0,0 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 0 ккал."},
        {"100", 10, 5, 20, 30, "0",
         "белки - 0,0 г, жиры - 0,0 г, углеводы - 0,0 г, калорийность - 0 ккал."},
        {"0", 10, 5, 20, 30, "", ""},
        {"", 10, 5, 20, 30, "100", ""},
        {"0/0", 10, 5, 20, 30, "100", ""},
        {"200 г", 10, 5, 20, 30, "", ""},
        {"200", 10, 5, 20, 30, "сто", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dishOut << " | " << c.output << " | " << c.bel);
        resetSummRec();
        clsProds& dish = Summ_Rec()[1];
        dish.out = QString::fromUtf8(c.dishOut);
        dish.Bel = c.bel, dish.Gir = c.gir, dish.MD = c.md, dish.Kr = c.kr;
        QString output = QString::fromUtf8(c.output);
        EXPECT_EQ(HS_Text(output), QString::fromUtf8(c.line));
        EXPECT_EQ(output, QString::fromUtf8(c.output));
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(HsText, NothingSummedGivesTheEmptyText)
{
    EXPECT_EQ(HS_Text(QString()), QString());
    EXPECT_EQ(Summ_Rec().upper(), 0);
}
