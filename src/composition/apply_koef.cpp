/*
 * Scales an element of Summ_Rec in place by the percentages in the recipe row with the same kod,
 * so a second call would scale it again.
 */
#include "composition/apply_koef.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "composition/summ_rec.h"
#include "model/bl_rec.h"

namespace {

bool scaledByPercentage(double clsProds::*member)
{
    // SV has its own rule in scaledSV; the other three keep their values.
    return member != &clsProds::SV && member != &clsProds::UG_SV
           && member != &clsProds::Gir_SV && member != &clsProds::Hol;
}

const clsProds* ownRow(const colBludo& rows, const QString& kod)
{
    // Rows count from 1 and the first match wins.
    const int count = rows.Count();
    for (int j = 1; j <= count; ++j) {
        const clsProds& row = rows.Item(j)->clsProds();
        if (kodText(row) == kod)
            return &row;
    }
    return nullptr;
}

// SV of an element with a NameND whose row keeps SV whole (exactly 100)
// follows the row's output and gross weight; else the ordinary rule.
double scaledSV(const clsProds& element, const clsProds& row)
{
    const double v = element.SV;
    if (!element.NameND.isEmpty() && row.SV == 100) {
        // Zero would make the division below 0/0.
        if (v == 0)
            return 0;
        const double s = Sum_Parts(row.out);
        const double b = row.Brutto;
        // v cancels out, leaving s * b / 100: an output of 50 and a gross weight of 200 give 100
        // for v = 20 or v = 80.
        return ((((s * b) / 100) * (v / 100)) / v) * 100;
    }
    return (v / 100) * row.SV;
}

} // namespace

void Apply_Koef(int index, int slot)
{
    clsProds& element = Summ_Rec()[index];
    const QString kod = kodText(element);
    const clsProds* row = ownRow(Bl_Rec()[slot], kod);
    if (!row) {
        Err_Box(QStringLiteral("Не обнаружен полуфабрикат: ") + element.FullName + QStringLiteral(" (")
                    + kod + u')',
                kCompositionModule, kCompositionProcedure, 0);
        return;
    }
    const double sv = scaledSV(element, *row);
    for (const Nutrient& n : nutrientList()) {
        // An element value of 40 and a row value of 50 give 20.
        if (scaledByPercentage(n.member))
            element.*n.member = (element.*n.member / 100) * (row->*n.member);
    }
    element.SV = sv;
}
