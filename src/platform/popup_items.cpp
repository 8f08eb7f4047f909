#include "platform/popup_items.h"

#include "common/errors.h"

namespace {

[[noreturn]] void outOfRange()
{
    throw AppError(9, QStringLiteral("Индекс выходит за пределы допустимого диапазона"));
}

PopupShower* currentShower = nullptr;

RecordingPopups& fallbackShower()
{
    static RecordingPopups shower;
    return shower;
}

} // namespace

// --- PopupItems ------------------------------------------------------------------

int PopupItems::add(const PopupItem& item)
{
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
    currentShower = shower;
}

int RecordingPopups::show(const PopupShowing& menu)
{
    shown_.push_back(menu);
    if (next_ >= script_.size())
        return 0;
    const Choice choice = script_[next_++];
    return choice.key.isEmpty() ? choice.number : menu.items.number(choice.key);
}

const PopupShowing& RecordingPopups::last() const
{
    static const PopupShowing none;
    return shown_.empty() ? none : shown_.back();
}

void RecordingPopups::clear()
{
    shown_.clear();
    script_.clear();
    next_ = 0;
}
