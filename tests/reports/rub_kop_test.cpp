/*
 * Runs Rub_Kop over a table of sums and expected texts, covering ties, binary fractions, tiny
 * values and a negative sum.
 */
#include "reports/rub_kop.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

TEST(RubKopTest, RoundsTheFifteenDigitValueToTheEvenKopeck)
{
    struct Case {
        double sum;
        QStringView text;
    };
    // 0.125 is 12.5 kopecks and goes down to 12, while 0.135 is 13.5 and goes up to 14. 99.996
    // carries into the roubles.
    const Case cases[] = {
        {12.05, u"12 р. 5 к."},
        {12.70, u"12 р. 70 к."},
        {99.996, u"100 р. 0 к."},
        {0, u"0 р. 0 к."},
        {0.125, u"0 р. 12 к."},   // a half to the even kopeck
        {0.135, u"0 р. 14 к."},
        {1.005, u"1 р. 0 к."},    // binary 1.00499999… reads as 1.005
        {1.015, u"1 р. 2 к."},
        {2.675, u"2 р. 68 к."},   // binary 2.67499999… reads as 2.675
        {0.1 + 0.2, u"0 р. 30 к."},
        {1000000.005, u"1000000 р. 0 к."},
        {0.004999, u"0 р. 0 к."},
        {1e-20, u"0 р. 0 к."},
        {-12.05, u"-12 р. 5 к."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rub_Kop(c.sum), c.text.toString()) << c.sum;
}
