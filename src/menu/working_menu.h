#pragma once

#include "menu/menu_names.h"
#include "model/col_bludo.h"
#include "model/col_ration.h"
#include "model/lazy_array.h"

#include <QStringList>

#include <string>
#include <vector>

// A dish entry built aside before it joins the working menu: its header
// (Bludo_Header) and its product lines (Prod_Line) in recipe order.
struct MenuDishEntry {
    clsProds header;
    std::vector<clsProds> lines;
};

// The kept copy's bytes of one entry's lines, made line by line as the lines
// are built, while they are at hand: WorkingMenu::markKeptWith takes them in
// place of reading the lines again.
class EntryContent {
public:
    // Room for about `bytes` bytes.
    explicit EntryContent(size_t bytes = 0);
    // Appends the bytes of the entry's next line as it now stands.
    void add(const clsProds& line);
    size_t size() const { return bytes_.size(); }

private:
    friend class WorkingMenu;
    std::string bytes_; // the line count, then each line
    int lines_ = 0;
};

// The menu being composed. arrRation(v) holds the headers of variant v in
// the order they were added; arrBludo(k) the product lines of the entry whose
// header ID is k; arrMenuNames(1, v) and (2, v) the name and number of
// variant v. Entry numbers run 1 … N over all variants, N the upper bound of
// arrBludo. Without entries arrBludo keeps one element that holds no line.
class WorkingMenu {
public:
    WorkingMenu();

    LazyArray<colRation> arrRation_;
    LazyArray<colBludo> arrBludo_;
    MenuNames arrMenuNames_;

    int variantCount() const { return arrRation_.upper(); }

    // Clearing or loading: one fresh variant per name (rows 1 to 10 of
    // arrMenuNames, row 1 the name, row 2 the number) and no entries.
    void setVariants(const QStringList& names);
    // n fresh variants and no entries; the variant names stay as they are.
    void resetEntries(int variants);
    // arrBludo back to one element without lines.
    void setEmptyBludo();

    // No header in any variant and arrBludo at its one empty element.
    bool isEmpty();
    // The number of entries: 0 when empty, else the upper bound of arrBludo.
    int entryCount();
    // The number the next added entry takes.
    int nextEntryNumber();

    // Appends the entry to variant v with the next number, written into the
    // header's ID; returns that number. SubscriptError for a variant outside
    // 1 … variantCount(), and the menu is unchanged.
    int addEntry(int variant, MenuDishEntry entry);
    // The same with the lines already in their collection, which becomes the entry's.
    int addEntry(int variant, clsProds header, colBludo lines);

    // The 1-based position in variant v of the first header whose ID reads
    // as k; 0 when there is none.
    int findEntry(int variant, int k);
    // That header's record; nullptr when there is none.
    clsProds* header(int variant, int k);

    // Removes entry k from variant v: the entries above k move down by one,
    // lines and all, so the numbers stay 1 … N − 1. False, and nothing
    // changes, when variant v holds no entry k.
    [[nodiscard]] bool deleteEntry(int variant, int k);

    // The menu as it stands counts as kept: stored or loaded. setVariants
    // (clearing, the start of a load) keeps the empty menu.
    void markKept();
    // The same, entry k's lines taken as entries[k − 1] holds them, made of
    // those very lines as they stand now; entries that do not match the menu's
    // lines in number are read again.
    void markKeptWith(std::vector<EntryContent> entries);
    // Whether the menu holds an entry and differs, in what storing writes of
    // it, from the menu last kept.
    bool changedSinceKept();

private:
    int headerCount();
    // Variant names, headers and lines as the bytes of their values, into
    // `into`: equal bytes, equal menus.
    void content(std::string& into);
    // The part before the entries' lines.
    void headContent(std::string& into);
    bool equalsKept(const std::string& bytes) const;

    // The kept copy: the bytes of its pieces one after another.
    std::vector<std::string> kept_ = std::vector<std::string>(1);
    // The buffer of the copy kept before (or of the last comparison), reused
    // by the next: at most one menu's bytes beside the kept copy.
    std::string spare_;
};

// The process's working menu; resetWorkingMenu starts it afresh (no
// variants, no entries).
WorkingMenu& workingMenu();
void resetWorkingMenu();

// The entry number a header's ID holds; 0 when it is not a whole number.
int entryNumber(const clsProds& header);
