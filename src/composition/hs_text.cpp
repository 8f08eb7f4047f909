/*
 * Turns the summed dish into one line of text: the sums in Summ_Rec(1) belong to the dish's own
 * output and are rescaled to the output asked for. dishHsText refills Summ_Rec before formatting,
 * while HS_Text alone works on whatever was summed last. An output that does not parse ends in an
 * empty text, but an overflow leaves as an exception.
 */
#include "composition/hs_text.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "composition/summ_rec.h"
#include "composition/summ_rec_new.h"

#include <optional>

namespace {

std::optional<double> outputValue(const QString& text)
{
    try {
        return Sum_Parts(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

} // namespace

QString HS_Text(const QString& output)
{
    if (Summ_Rec().upper() < 1)
        return {};
    const clsProds& dish = Summ_Rec()[1];
    const std::optional<double> a = outputValue(dish.out);
    if (!a || *a == 0)
        return {};
    const std::optional<double> c = output.isEmpty() ? a : outputValue(output);
    if (!c)
        return {};

    // 20 g of proteins in a dish of 250 g give 20 / 250 × 200 = 16.0 for the output "150/50". The
    // finite check comes before formatting, so an overflow throws instead of being printed.
    const double proteins = requireFinite(dish.Bel / *a * *c);
    const double fats = requireFinite(dish.Gir / *a * *c);
    const double carbohydrates = requireFinite((dish.Kr + dish.MD) / *a * *c);
    // Energy comes from the unrounded sums, so it can differ a little from a recount with the
    // printed figures.
    const double energy =
        requireFinite((dish.MD * 3.8 + dish.Bel * 4.0 + dish.Kr * 4.1 + dish.Gir * 9.0) / *a * *c);
    return QStringLiteral("белки - ") + formatNumber(proteins, u"0.0") + QStringLiteral(" г,")
           + QStringLiteral(" жиры - ") + formatNumber(fats, u"0.0") + QStringLiteral(" г,")
           + QStringLiteral(" углеводы - ") + formatNumber(carbohydrates, u"0.0")
           + QStringLiteral(" г,") + QStringLiteral(" калорийность - ") + formatNumber(energy, u"0")
           + QStringLiteral(" ккал.");
}

QString dishHsText(int slot)
{
    try {
        Summ_Rec_New(slot);
        return HS_Text(QString());
    } catch (const AppError& e) {
        Summ_Rec().redim(1);
        QString text = QStringLiteral("Химический состав блюда не подсчитан: ") + e.description();
        if (const auto* conversion = dynamic_cast<const ConversionError*>(&e))
            text += QStringLiteral(" (") + conversion->text() + u')';
        Err_Box(text, kCompositionModule, kCompositionProcedure, e.number());
        // An overflow is no "no nutrition line": what asked for it stops.
        if (dynamic_cast<const OverflowError*>(&e))
            throw ShownFailure();
        return {};
    }
}
