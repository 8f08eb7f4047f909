/*
 * Supplies the product pick list with its items, its stored size and its search by typed
 * characters. prodPickItems() reads the names in rowid order and leaves the whole table open in
 * that same order, which ties an item's index to a product's position. PickSearch holds only the
 * search text and a reference to the items; the selection stays with the caller, who passes it in
 * and applies the outcome.
 */
#include "products/prod_pick.h"

#include "common/key_code.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "products/prod_record.h"

#include <algorithm>
#include <numeric>

namespace {

const QString kPickSection = QStringLiteral("cboProd");

std::optional<int> storedTwips(const QString& key)
{
    const std::optional<int> n = parseWhole(getSetting(kPickSection, key, QString()));
    return n && *n > 0 ? n : std::nullopt;
}

} // namespace

PickSize readPickSize()
{
    const std::optional<int> width = storedTwips(QStringLiteral("Width"));
    const std::optional<int> height = storedTwips(QStringLiteral("Height"));
    // Both sides or neither: a stored width is not combined with the designed height.
    if (!width || !height)
        return {};
    return {*width, *height, true};
}

void savePickSize(int width, int height)
{
    saveSettingByName(kPickSection, QStringLiteral("Width"), QString::number(width));
    saveSettingByName(kPickSection, QStringLiteral("Height"), QString::number(height));
}

std::vector<int> longestItems(const std::vector<PickItem>& items, int count)
{
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    const auto longer = [&](int a, int b) { return items[size_t(a)].text.size() > items[size_t(b)].text.size(); };
    if (int(order.size()) > count) {
        // Length in characters stands in for drawn width, which would be slow to measure for each
        // name. nth_element only splits off the longest ones, so the indexes come back in no
        // particular order.
        std::nth_element(order.begin(), order.begin() + count, order.end(), longer);
        order.resize(size_t(count));
    }
    return order;
}

// The names are read by a query of their own, then the whole table is reopened
// in the same order: a walk over the whole records would read every field.
std::vector<PickItem> prodPickItems()
{
    Select_Base(Prod_Base);
    ReadHold hold(Prod_Base); // the names are read in one transaction
    execSqlOrStop(QStringLiteral(R"(SELECT "имя2" FROM %1 ORDER BY rowid)").arg(sqlName(config().Prod_Table)));
    std::vector<PickItem> items;
    const qint32 count = Rec_Count();
    items.reserve(size_t(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        // The query starts on its first record, so the move comes before each reading except the
        // first.
        if (i > 0)
            Rec_Next();
        const Field name = Get_Field(QStringLiteral("имя2"));
        const QString text = name.isNull() ? QStringLiteral("[без имени]") : name.text();
        items.push_back({text, text.toLower()});
    }
    hold.release();
    // Needed because the names' query has replaced the result of "2": positions chosen from the
    // list must refer to the whole table.
    openProdTable();
    return items;
}

bool PickSearch::matches(int item, const QString& needle) const
{
    const QString& lower = items_[size_t(item)].lower;
    // Any text contains an empty needle, so with no search text every item with a name matches.
    return !lower.isEmpty() && lower.contains(needle);
}

// Searches from the top on every call, not from the selection. Without a match the selection stays
// and the typed text is kept: with "Молоко" and "Соль", "Со" selects "Соль", and "Сок" leaves it
// selected.
PickSearch::Outcome PickSearch::search(int selected) const
{
    const QString needle = text_.toLower();
    for (int i = 0; i < int(items_.size()); ++i)
        if (matches(i, needle))
            return {Outcome::Kind::Select, i};
    return {Outcome::Kind::Select, selected};
}

PickSearch::Outcome PickSearch::keyPress(QChar c, int selected)
{
    switch (c.unicode()) {
    case 27:
        // Esc works in two stages: it first clears a search text, and only with none left does it
        // choose the first item.
        if (text_.isEmpty())
            return {Outcome::Kind::Choose, 0};
        text_.clear();
        return search(selected);
    case 8:
        if (text_.isEmpty())
            return {};
        text_.chop(1);
        return search(selected);
    case 127:
        if (text_.isEmpty())
            return {};
        text_.clear();
        return search(selected);
    case 13:
        if (selected >= 0)
            return {Outcome::Kind::Choose, selected};
        break;
    default:
        break;
    }
    // The capital is for display only, since search() lower-cases the text.
    text_ += text_.isEmpty() ? c.toUpper() : c;
    return search(selected);
}

int PickSearch::arrowKey(int keyCode, int selected) const
{
    const int step = keyCode == KeyCode::Down ? 1 : keyCode == KeyCode::Up ? -1 : 0;
    if (step == 0 || selected < 0)
        return selected;
    const QString needle = text_.toLower();
    // Starts at `selected` itself, which the caller has already moved by one. With matches at 2
    // and 7, Down arriving at 3 goes on to 7, while Down arriving at 8 stays at 8. The early
    // return for step 0 also keeps this loop from running forever.
    for (int i = selected; i >= 0 && i < int(items_.size()); i += step)
        if (matches(i, needle))
            return i;
    return selected;
}
