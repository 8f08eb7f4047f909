/*
 * Holds the menu being composed and keeps two structures in step: headers grouped by variant, and
 * product lines in one array indexed by the number in the header's ID. Adding appends at the end
 * of that array, and deleting closes the gap and renumbers the headers of every variant. For
 * change detection the menu is turned into bytes and compared with a copy taken when it was last
 * marked as kept. The process shares one instance, created on first use.
 */
#include "menu/working_menu.h"

#include "common/numbers.h"
#include "menu/content_bytes.h"
#include "model/subscript.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr int kNameRows = 10;

std::unique_ptr<WorkingMenu>& instance()
{
    static std::unique_ptr<WorkingMenu> menu;
    return menu;
}

} // namespace

int entryNumber(const clsProds& header)
{
    const auto n = parseNumber(header.ID);
    // "3" gives 3; "0", "2.5", a negative number or one above the int range gives 0, which no
    // entry uses.
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 2147483647.0)
        return 0;
    return static_cast<int>(*n);
}

WorkingMenu::WorkingMenu()
{
    setEmptyBludo();
}

void WorkingMenu::setVariants(const QStringList& names)
{
    const int n = static_cast<int>(names.size());
    resetEntries(n);
    arrMenuNames_.redim(kNameRows, n);
    for (int v = 1; v <= n; ++v) {
        arrMenuNames_(1, v) = names.at(v - 1);
        arrMenuNames_(2, v) = QString::number(v);
    }
    // The names are part of the kept bytes, so the copy is taken after they are filled in.
    markKept();
}

namespace {

// The content's bytes, with a whole-number code written as its text would be.
class MenuBytes : public ContentBytes {
public:
    using ContentBytes::ContentBytes;

    // A whole-number code as the digits of its text, without making the text.
    void code(const QVariant& v)
    {
        const int type = v.typeId();
        if (type != QMetaType::Int && type != QMetaType::LongLong) {
            text(v.toString());
            return;
        }
        // The type check above makes this direct read of the stored integer valid.
        const qint64 n = type == QMetaType::Int ? *static_cast<const int*>(v.constData())
                                                : *static_cast<const qlonglong*>(v.constData());
        // Enough for a 64-bit number, which needs at most 19 digits and a sign.
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        raw(qsizetype(end - digits));
        for (const char* d = digits; d != end; ++d)
            raw(char16_t(*d));
    }
};

// A line's values as storing writes them.
void lineContent(MenuBytes& bytes, const clsProds& l)
{
    bytes.code(l.Kod);
    bytes.raw(l.En);
    bytes.raw(l.Brutto);
    bytes.raw(l.Netto);
    for (const QString* t : {&l.ShortName, &l.FullName, &l.ID, &l.ID_Prod, &l.ID_Price, &l.Num_Norm, &l.Num_In_Base})
        bytes.text(*t);
    bytes.raw(l.ID_MB);
}

} // namespace

EntryContent::EntryContent(size_t bytes)
{
    bytes_.reserve(bytes);
    // Holds the place of the line count, which is known only at the end; markKeptWith writes it
    // over these bytes.
    bytes_.append(sizeof lines_, '\0');
}

void EntryContent::add(const clsProds& line)
{
    MenuBytes bytes(bytes_);
    lineContent(bytes, line);
    ++lines_;
}

void WorkingMenu::headContent(std::string& into)
{
    // Counts go before the lists they describe, so that an item moving from one variant to the
    // next changes the bytes. The head ends with the size of arrBludo, and the entries' pieces
    // follow directly.
    into.clear();
    MenuBytes bytes(into);
    bytes.raw(arrMenuNames_.variants());
    for (int v = 1; v <= arrMenuNames_.variants(); ++v)
        bytes.text(arrMenuNames_(1, v));
    bytes.raw(arrRation_.upper());
    for (int v = 1; v <= arrRation_.upper(); ++v) {
        const colBludo& headers = arrRation_[v].colBludo();
        bytes.raw(headers.Count());
        for (const auto& item : headers) {
            const clsProds& h = item->clsProds();
            bytes.text(h.ID);
            bytes.text(h.FullName);
            bytes.raw(h.SV);
            bytes.text(h.out);
            bytes.text(h.ID_Price);
            bytes.text(kodText(h));
        }
    }
    bytes.raw(arrBludo_.upper());
}

// Must write each entry as EntryContent does, count first and then the lines, or a menu kept
// through markKeptWith would compare as changed.
void WorkingMenu::content(std::string& into)
{
    headContent(into);
    MenuBytes bytes(into);
    for (int k = 1; k <= arrBludo_.upper(); ++k) {
        bytes.raw(arrBludo_[k].Count());
        for (const auto& item : arrBludo_[k])
            lineContent(bytes, item->clsProds());
    }
}

void WorkingMenu::markKept()
{
    content(spare_);
    // Drops the entry pieces an earlier markKeptWith left; the swap then hands the old head's
    // buffer to spare_ for reuse.
    kept_.resize(1);
    kept_.front().swap(spare_);
}

void WorkingMenu::markKeptWith(std::vector<EntryContent> entries)
{
    // Only the number of entries and of lines in each is compared. Different values in equally
    // many lines go unnoticed, so the caller must pass content built from the current lines.
    bool matches = entries.size() == size_t(arrBludo_.upper());
    for (size_t k = 0; matches && k < entries.size(); ++k)
        matches = entries[k].lines_ == arrBludo_[int(k) + 1].Count();
    if (!matches) {
        markKept();
        return;
    }
    headContent(spare_);
    kept_.resize(1);
    kept_.front().swap(spare_);
    kept_.reserve(entries.size() + 1);
    for (EntryContent& e : entries) {
        std::memcpy(e.bytes_.data(), &e.lines_, sizeof e.lines_);
        kept_.push_back(std::move(e.bytes_));
    }
}

bool WorkingMenu::equalsKept(const std::string& bytes) const
{
    size_t at = 0;
    for (const std::string& piece : kept_) {
        // A match needs the whole piece, so `at` never passes the end of `bytes`; when too few
        // bytes remain, the comparison is unequal.
        if (bytes.compare(at, piece.size(), piece) != 0)
            return false;
        at += piece.size();
    }
    // Bytes left over after the last piece also mean a difference.
    return at == bytes.size();
}

bool WorkingMenu::changedSinceKept()
{
    // An empty menu never counts as changed, even when the kept one had entries.
    if (isEmpty())
        return false;
    content(spare_);
    return !equalsKept(spare_);
}

void WorkingMenu::resetEntries(int variants)
{
    arrRation_.redim(variants);
    setEmptyBludo();
}

void WorkingMenu::setEmptyBludo()
{
    arrBludo_.redim(1);
}

int WorkingMenu::headerCount()
{
    int n = 0;
    for (int v = 1; v <= arrRation_.upper(); ++v)
        n += arrRation_[v].colBludo().Count();
    return n;
}

bool WorkingMenu::isEmpty()
{
    // An upper bound of 1 means either no entry or one, so lines and headers decide. A single
    // entry without lines still counts through its header.
    if (arrBludo_.upper() > 1)
        return false;
    if (arrBludo_.upper() == 1 && arrBludo_[1].Count() > 0)
        return false;
    return headerCount() == 0;
}

int WorkingMenu::entryCount()
{
    return isEmpty() ? 0 : arrBludo_.upper();
}

int WorkingMenu::nextEntryNumber()
{
    return isEmpty() ? 1 : arrBludo_.upper() + 1;
}

int WorkingMenu::addEntry(int variant, MenuDishEntry entry)
{
    colBludo lines;
    for (clsProds& line : entry.lines)
        lines.Add()->clsProds() = std::move(line);
    return addEntry(variant, std::move(entry.header), std::move(lines));
}

int WorkingMenu::addEntry(int variant, clsProds header, colBludo lines)
{
    // Checked before anything is touched, so the exception leaves the menu unchanged.
    if (variant < 1 || variant > arrRation_.upper())
        throw SubscriptError();
    // The number is taken before the header is added, because a new header would already make the
    // menu non-empty. The first entry reuses the element that is there; later ones extend the
    // array by one.
    const int k = nextEntryNumber();
    if (k == 1)
        setEmptyBludo();
    else
        arrBludo_.redimPreserve(k);
    header.ID = QString::number(k);
    arrRation_[variant].colBludo().Add()->clsProds() = std::move(header);
    arrBludo_[k] = std::move(lines);
    return k;
}

int WorkingMenu::findEntry(int variant, int k)
{
    if (variant < 1 || variant > arrRation_.upper())
        return 0;
    const colBludo& headers = arrRation_[variant].colBludo();
    for (int i = 1; i <= headers.Count(); ++i) {
        if (entryNumber(headers.Item(i)->clsProds()) == k)
            return i;
    }
    return 0;
}

clsProds* WorkingMenu::header(int variant, int k)
{
    const int position = findEntry(variant, k);
    return position == 0 ? nullptr : &arrRation_[variant].colBludo().Item(position)->clsProds();
}

bool WorkingMenu::deleteEntry(int variant, int k)
{
    const int position = findEntry(variant, k);
    const int n = arrBludo_.upper();
    if (position == 0 || k > n)
        return false;
    arrRation_[variant].colBludo().Remove(position);
    // No number lies above the last entry, so nothing needs renumbering; deleting the only entry
    // leaves the single empty element.
    if (k == n) {
        if (k == 1)
            setEmptyBludo();
        else
            arrBludo_.redimPreserve(n - 1);
        return true;
    }
    // Numbers run across all variants, so every variant's headers are visited. With n = 5 and k =
    // 2, IDs 3, 4 and 5 become 2, 3 and 4.
    for (int v = 1; v <= arrRation_.upper(); ++v) {
        for (const auto& item : arrRation_[v].colBludo()) {
            clsProds& header = item->clsProds();
            const int j = entryNumber(header);
            if (j > k && j <= n)
                header.ID = QString::number(j - 1);
        }
    }
    // Lines follow their headers: in the same example, elements 3, 4 and 5 move to 2, 3 and 4, in
    // ascending order so that none is overwritten before it has moved. The spare last element is
    // then cut off.
    for (int m = k; m < n; ++m)
        arrBludo_[m] = std::move(arrBludo_[m + 1]);
    arrBludo_.redimPreserve(n - 1);
    return true;
}

WorkingMenu& workingMenu()
{
    auto& menu = instance();
    if (!menu)
        menu = std::make_unique<WorkingMenu>();
    return *menu;
}

void resetWorkingMenu()
{
    // Destroys the menu, so references obtained from workingMenu() before this must not be used
    // again.
    instance().reset();
}
