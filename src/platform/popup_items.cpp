/*
 * Stores menu items in a vector where an item's number is its index plus one, and keeps the
 * pointer to the shower that displays them. add() refuses a bad parent, so a parent's number is
 * smaller than its child's; choosable() and QtPopupShower rely on that order. popupShower() looks
 * the shower up at each call, so a replacement takes effect with the next menu.
 */
#include "platform/popup_items.h"

#include "common/errors.h"

#include <cstdio>

namespace {

[[noreturn]] void outOfRange()
{
    throw AppError(9, QStringLiteral("Индекс выходит за пределы допустимого диапазона"));
}

PopupShower* currentShower = nullptr;

// The shower while no window can show a menu: nobody is there to choose.
class StderrShower : public PopupShower {
public:
    int show(const PopupShowing& menu) override
    {
        std::fprintf(stderr, "popup menu \"%s\" [%s] -> nothing chosen\n", qUtf8Printable(menu.ownerName),
                     qUtf8Printable(menu.items.captions().join(QStringLiteral(", "))));
        std::fflush(stderr);
        return 0;
    }
};

StderrShower& fallbackShower()
{
    static StderrShower shower;
    return shower;
}

} // namespace

// --- PopupItems ------------------------------------------------------------------

int PopupItems::add(const PopupItem& item)
{
    // count() is still the old size here: with two items the new one becomes 3 and may name parent
    // 0, 1 or 2, never itself.
    if (item.parent < 0 || item.parent > count()
        || (item.parent > 0 && items_[size_t(item.parent - 1)].separator()))
        outOfRange();
    items_.push_back(item);
    return count();
}

const PopupItem& PopupItems::item(int number) const
{
    if (number < 1 || number > count())
        outOfRange();
    return items_[size_t(number - 1)];
}

PopupItem& PopupItems::item(int number)
{
    return const_cast<PopupItem&>(std::as_const(*this).item(number));
}

// An empty key finds the first item added without a key.
int PopupItems::number(const QString& key) const
{
    for (int n = 1; n <= count(); ++n) {
        if (items_[size_t(n - 1)].key == key)
            return n;
    }
    return 0;
}

bool PopupItems::hasSubItems(int number) const
{
    for (const PopupItem& i : items_) {
        if (i.parent == number)
            return true;
    }
    return false;
}

bool PopupItems::choosable(int number) const
{
    if (number < 1 || number > count() || item(number).separator() || hasSubItems(number))
        return false;
    // Climbs to the top level: with 3 under 2 under 1, disabling 1 makes 3 unchoosable.
    for (int n = number; n != 0; n = item(n).parent) {
        if (!item(n).enabled)
            return false;
    }
    return true;
}

QStringList PopupItems::captions() const
{
    QStringList out;
    for (const PopupItem& i : items_)
        out << i.caption;
    return out;
}

// Goes by each item's own flag alone, so it can list separators and parents, which choosable()
// refuses.
std::vector<int> PopupItems::enabledNumbers() const
{
    std::vector<int> out;
    for (int n = 1; n <= count(); ++n) {
        if (items_[size_t(n - 1)].enabled)
            out.push_back(n);
    }
    return out;
}

// --- the shower ------------------------------------------------------------------

PopupShower& popupShower()
{
    return currentShower ? *currentShower : fallbackShower();
}

void setPopupShower(PopupShower* shower)
{
    // Ownership stays with the caller, which must keep the shower alive until it is replaced.
    currentShower = shower;
}
