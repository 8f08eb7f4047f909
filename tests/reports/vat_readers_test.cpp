#include "config/settings_store.h"
#include "costing/dish_price.h"
#include "menu/calc_mini.h"
#include "model/col_bludo.h"
#include "reports/card_settings.h"
#include "tarvil_test.h"

#include <optional>

namespace {

class VatReaders : public TarvilTest {};

} // namespace

// The dish price of the menu tree and export, the costing card and the
// preliminary costing read bNDS alike: as a whole number, halves to even.
TEST_F(VatReaders, TheMenuTheCardAndThePreliminaryCostingAgree)
{
    struct Case {
        QStringView bNDS;
        bool on;
    };
    const Case cases[] = {
        {u"1", true},  {u"1,4", true},  {u"0,5", false}, {u"1,5", false}, {u"0,6", true}, {u" 1 ", true},
        {u"2", false}, {u"0", false},   {u"да", false},  {u"", false},    {u"1E308", false},
    };
    colBludo lines;
    lines.Add()->clsProds().En = 10;
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("20"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bNDS.toString().toStdString());
        Save_Reg(Reg::Calc, QStringLiteral("bNDS"), c.bNDS.toString());
        EXPECT_DOUBLE_EQ(dishPrice(lines, 0), c.on ? 12 : 10);
        EXPECT_EQ(cardVat(), c.on ? 20 : 0);
        EXPECT_EQ(readCalcMiniSettings().vatRate, c.on ? std::optional<double>(20) : std::nullopt);
    }
    EXPECT_TRUE(sink_.records().empty());
}
