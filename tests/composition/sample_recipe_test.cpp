#include "composition/hs_text.h"
#include "composition/summ_rec.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "model/bl_rec.h"
#include "recipes/recipe_catalogue.h"
#include "recipes/recipe_reader.h"
#include "sample_bases_test.h"

#include <functional>

// A multi-level recipe of the sample base, read by the recipe reader.
class SampleRecipeComposition : public SampleBasesTest {
protected:
    // The amount of one nutrient that reaches the row with that Kod, summed
    // down the tree: its raw products and children, times its percentage.
    static double reaching(const QString& kod, double clsProds::*member)
    {
        const colBludo& rows = Bl_Rec()[1];
        double sum = 0;
        const clsProds* own = nullptr;
        for (const auto& item : rows) {
            const clsProds& r = item->clsProds();
            if (kodText(r) == kod && !own)
                own = &r;
            else if (r.ID_Prod == kod)
                sum += kodText(r).startsWith(QStringLiteral("pro")) ? r.*member : reaching(kodText(r), member);
        }
        return own ? sum * (own->*member) / 100 : 0;
    }
};

TEST_F(SampleRecipeComposition, BorschtGivesItsNutritionLine)
{
    const QString dish = QStringLiteral("Борщ с капустой и картофелем");
    for (QStringView wanted : {u"250", u"500"}) {
        SCOPED_TRACE(wanted.toString().toStdString());
        QString output = wanted.toString();
        resetBlRec();
        ASSERT_TRUE(Base_Bl_Read3(dish, baseTable(1), 1, output));

        const QString line = dishHsText(1);
        EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
        EXPECT_TRUE(line.startsWith(QStringLiteral("белки - "))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral(" ккал."))) << line.toStdString();

        const clsProds& result = Summ_Rec()[1];
        for (double clsProds::*member : {&clsProds::Bel, &clsProds::Gir, &clsProds::MD, &clsProds::Kr}) {
            const double expected = reaching(QStringLiteral("bld"), member);
            EXPECT_GT(expected, 0);
            EXPECT_NEAR(result.*member, expected, 1e-9 * expected);
        }
        for (int e = 2; e <= Summ_Rec().upper(); ++e)
            EXPECT_TRUE(Summ_Rec()[e].HS_Full) << e;
    }
}
