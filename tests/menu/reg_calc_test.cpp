/*
 * Checks the register of costings, in which a card stands for a dish name and each costing adds a
 * row to its card. Add_Reg_Calc writes a row and answers with five parts joined by <Str>: card
 * number, costing number, row code, the moment of the costing and that of the card's first one.
 * Record functions such as Rec_Count and Get_Field then work on the rows in hand, so the tests
 * read them straight after the call they belong to.
 */
#include "menu/reg_calc.h"

#include "config/configuration.h"
#include "empty_bases_test.h"
#include "fixed_clock.h"
#include "data/connection_layer.h"

#include <QDateTime>
#include <QStringList>

namespace {

class RegCalcTest : public EmptyBasesTest {
protected:
    // A register row written directly, as an earlier costing left it.
    void addRow(int card, const QString& name, int costing, const QString& date)
    {
        // The values follow the column list, with the date second, and not the order of this
        // helper's parameters.
        write(config().Calc_Base_File,
              QStringLiteral(R"(INSERT INTO "Реестр_Калькуляций" ("Код_Карты", "Дата", "Имя_Карты", )"
                             R"("Код_Калькуляции") VALUES (?, ?, ?, ?))"),
              {card, date, name, costing});
    }

    static QStringList parts(const QString& answer) { return answer.split(QStringLiteral("<Str>")); }

    // "card/costing name" of every register row in table order.
    QStringList rows()
    {
        EXPECT_TRUE(Read_Reg_Calc(QString(), false));
        QStringList out;
        // The read leaves the first row current, so Rec_Next is called only from the second row
        // on.
        for (qint32 i = 1; i <= Rec_Count(); ++i) {
            if (i > 1)
                Rec_Next();
            out << Get_Field(QStringLiteral("Код_Карты")).text() + u'/'
                       + Get_Field(QStringLiteral("Код_Калькуляции")).text() + u' '
                       + Get_Field(QStringLiteral("Имя_Карты")).text();
        }
        return out;
    }
};

} // namespace

TEST_F(RegCalcTest, CardsAndCostingsAreNumberedByName)
{
    EXPECT_EQ(Max_Num_Card(), 0);
    const QDateTime moment(QDate(2027, 3, 5), QTime(9, 5, 7));
    // Holds the time still, so the moment in the answer can be compared exactly.
    const FixedClock clock(moment);

    const QStringList a1 = parts(Add_Reg_Calc(QStringLiteral("Борщ")));
    ASSERT_EQ(a1.size(), 5);
    EXPECT_EQ(a1[0], QStringLiteral("1"));
    EXPECT_EQ(a1[1], QStringLiteral("1"));
    EXPECT_EQ(a1[4], a1[3]); // a new card is first costed now
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).text(), a1[2]); // positioned on the new row
    // A single H reads the hour without a leading zero, as in 9:05:07.
    const QDateTime date = QDateTime::fromString(a1[3], QStringLiteral("dd.MM.yyyy H:mm:ss"));
    EXPECT_EQ(date, moment);

    const QStringList a2 = parts(Add_Reg_Calc(QStringLiteral("Борщ")));
    EXPECT_EQ(a2[0], QStringLiteral("1"));
    EXPECT_EQ(a2[1], QStringLiteral("2"));
    // Same card, next costing, but a row of its own; the first date stays that of the first
    // costing.
    EXPECT_NE(a2[2], a1[2]);
    EXPECT_EQ(a2[4], a1[3]);

    const QStringList b = parts(Add_Reg_Calc(QStringLiteral("Компот")));
    EXPECT_EQ(b.mid(0, 2), QStringList({QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(Max_Num_Card(), 2);
    EXPECT_EQ(rows(), QStringList({QStringLiteral("1/1 Борщ"), QStringLiteral("1/2 Борщ"), QStringLiteral("2/1 Компот")}));
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RegCalcTest, ANewCardTakesTheLargestNumberPlusOne)
{
    addRow(1, QStringLiteral("Каша"), 1, QStringLiteral("2026-01-10 10:00:00"));
    addRow(5, QStringLiteral("Суп"), 1, QStringLiteral("2026-01-11 10:00:00"));
    // The cards are 1 and 5, so the new one is 6; counting the cards would give 3.
    EXPECT_EQ(parts(Add_Reg_Calc(QStringLiteral("Чай")))[0], QStringLiteral("6"));
}

TEST_F(RegCalcTest, TheLatestCostingGivesTheCardAndTheEarliestTheFirstDate)
{
    // Rows out of date order: the latest costing carries card 7.
    addRow(7, QStringLiteral("Плов"), 2, QStringLiteral("2026-03-02 12:30:00"));
    addRow(3, QStringLiteral("Плов"), 1, QStringLiteral("2026-02-01 00:00:00"));
    const QStringList a = parts(Add_Reg_Calc(QStringLiteral("Плов")));
    // Card 7 has the later date (2 March) and wins over card 3, although its row was written
    // first. The new costing is 2 + 1 = 3.
    EXPECT_EQ(a[0], QStringLiteral("7"));
    EXPECT_EQ(a[1], QStringLiteral("3"));
    // The earliest row is dated midnight, and then the text has no time part.
    EXPECT_EQ(a[4], QStringLiteral("01.02.2026"));
}

TEST_F(RegCalcTest, NamesMatchRegardlessOfCaseAndQuotes)
{
    struct Case {
        const char16_t* first;
        const char16_t* again;
    };
    // SQLite by itself folds letter case for ASCII only, so the Cyrillic pairs need a comparison
    // that knows Unicode. The quotes check that a name can't break the query.
    const Case cases[] = {
        {u"Салат 'Весна'", u"Салат 'Весна'"},
        {u"Салат \"Оливье\"", u"салат \"оливье\""},
        {u"Щи из квашеной капусты", u"ЩИ ИЗ КВАШЕНОЙ КАПУСТЫ"},
        {u"Ёжики", u"ёжики"},
        {u"Tea with lemon", u"TEA WITH LEMON"},
    };
    int card = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.again).toStdString());
        const QStringList first = parts(Add_Reg_Calc(QString::fromUtf16(c.first)));
        EXPECT_EQ(first[0], QString::number(++card));
        const QStringList again = parts(Add_Reg_Calc(QString::fromUtf16(c.again)));
        EXPECT_EQ(again[0], first[0]);
        EXPECT_EQ(again[1], QStringLiteral("2"));
        EXPECT_TRUE(Read_Reg_Calc(QString::fromUtf16(c.first), true));
        // Both spellings are rows of one card, found by the first spelling.
        EXPECT_EQ(Rec_Count(), 2);
    }
    // A different name is a different card.
    EXPECT_EQ(parts(Add_Reg_Calc(QStringLiteral("Салат Весна")))[0], QString::number(++card));
}
