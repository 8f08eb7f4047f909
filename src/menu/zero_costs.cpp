#include "menu/zero_costs.h"

#include "common/messages.h"

#include <algorithm>

namespace {

// A box taller than the screen cannot be read; the rest is counted.
constexpr size_t kShownLines = 30;

struct Collected {
    int depth = 0;
    std::vector<ZeroCost> lines;
};

Collected& collected()
{
    static Collected c;
    return c;
}

QString gapText(PriceGap gap)
{
    return gap == PriceGap::SeveralLines ? QStringLiteral("несколько строк цены")
                                         : QStringLiteral("нет строки цены");
}

} // namespace

ZeroCostScope::ZeroCostScope() : outer_(collected().depth == 0)
{
    Collected& c = collected();
    ++c.depth;
    if (outer_)
        c.lines.clear();
}

ZeroCostScope::~ZeroCostScope()
{
    Collected& c = collected();
    --c.depth;
    if (!outer_ || c.lines.empty())
        return;
    const std::vector<ZeroCost> lines = std::move(c.lines);
    c.lines.clear();
    try {
        Msg_Box(Zero_Cost_Text(lines), MsgButtons::Ok, MsgIcon::Information);
    } catch (...) {
        // The box only informs; a failure to show it leaves the command's result as it is.
    }
}

void Note_Zero_Costs(std::vector<ZeroCost> lines)
{
    Collected& c = collected();
    if (c.depth == 0)
        return;
    for (ZeroCost& line : lines) {
        const bool told = std::any_of(c.lines.begin(), c.lines.end(), [&](const ZeroCost& t) {
            return t.product == line.product && t.dish == line.dish && t.gap == line.gap;
        });
        if (!told)
            c.lines.push_back(std::move(line));
    }
}

QString Zero_Cost_Text(const std::vector<ZeroCost>& lines)
{
    QString text = QStringLiteral("Стоимость продуктов принята равной 0:");
    for (size_t i = 0; i < lines.size() && i < kShownLines; ++i)
        text += '\n' + lines[i].product + QStringLiteral(" — ") + lines[i].dish + QStringLiteral(": ")
                + gapText(lines[i].gap);
    if (lines.size() > kShownLines)
        text += QStringLiteral("\n… и ещё строк: %1").arg(lines.size() - kShownLines);
    return text;
}
