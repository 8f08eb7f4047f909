/*
 * Gathers the product lines costed at 0 into the notes of the open scope, dropping repeats, and
 * words the collected list as one message box.
 */
#include "menu/zero_costs.h"

#include "common/messages.h"

#include <algorithm>

namespace {

// A box taller than the screen cannot be read; the rest is counted.
constexpr size_t kShownLines = 30;

QString gapText(PriceGap gap)
{
    return gap == PriceGap::SeveralLines ? QStringLiteral("несколько строк цены")
                                         : QStringLiteral("нет строки цены");
}

} // namespace

void tellZeroCosts(const std::vector<ZeroCost>& lines)
{
    msgBox(zeroCostText(lines), MsgButtons::Ok, MsgIcon::Information);
}

void noteZeroCosts(std::vector<ZeroCost> lines)
{
    std::vector<ZeroCost>* told = ZeroCostScope::notes();
    if (!told)
        return;
    for (ZeroCost& line : lines) {
        // Checked against everything noted so far, including earlier lines of this same call. The
        // same product and dish with a different gap stays a separate line.
        const bool known = std::any_of(told->begin(), told->end(), [&](const ZeroCost& t) {
            return t.product == line.product && t.dish == line.dish && t.gap == line.gap;
        });
        if (!known)
            told->push_back(std::move(line));
    }
}

QString zeroCostText(const std::vector<ZeroCost>& lines)
{
    QString text = QStringLiteral("Стоимость продуктов принята равной 0:");
    for (size_t i = 0; i < lines.size() && i < kShownLines; ++i)
        text += u'\n' + lines[i].product + QStringLiteral(" — ") + lines[i].dish + QStringLiteral(": ")
                + gapText(lines[i].gap);
    // With 32 lines, 30 are listed and the ending counts the other 2.
    if (lines.size() > kShownLines)
        text += QStringLiteral("\n… и ещё строк: %1").arg(lines.size() - kShownLines);
    return text;
}
