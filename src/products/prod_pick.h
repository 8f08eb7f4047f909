#pragma once

#include <QString>

#include <vector>

// The product pick list: every product's full name in table order, and the
// search that typed characters run over them.

struct PickItem {
    QString text;  // имя2, "[без имени]" for Null
    QString lower; // text lower-cased, for the search
};

// Reopens the whole products table on connection "2" and lists its products;
// item i stands for position i + 1. Leaves "2" on its first product.
std::vector<PickItem> prodPickItems();

// The pick list's size in twips, kept in its own settings section "cboProd"
// under Width and Height as whole numbers. Without a stored size (or with one
// that is no positive whole number) the designed 3090 × 1545, not stored.
struct PickSize {
    int width = 3090;
    int height = 1545;
    bool stored = false;
};
PickSize readPickSize();
void savePickSize(int width, int height);

// The indexes of the items with the longest texts, at most `count` of them:
// those whose drawn width may be the largest.
std::vector<int> longestItems(const std::vector<PickItem>& items, int count);

// The search text and what a key does with the list's selection (item indexes
// from 0, −1 for none). An item matches when its text is not empty and contains
// the search text, letter case aside.
class PickSearch {
public:
    explicit PickSearch(const std::vector<PickItem>& items) : items_(items) {}

    const QString& text() const { return text_; }
    void clear() { text_.clear(); }

    struct Outcome {
        enum class Kind { Choose, Select, PassOn };
        Kind kind = Kind::PassOn;
        int item = -1; // the item to choose or to select
    };
    // A typed character: 27 Esc, 13 Enter, 8 Backspace, 127 Ctrl+Backspace, others
    // join the search text (the first one upper-cased).
    Outcome keyPress(QChar c, int selected);

    // After the list's own move of one item to `selected` by Up (38) or Down (40):
    // the first matching item from there in that direction, else `selected`.
    int arrowKey(int keyCode, int selected) const;

private:
    bool matches(int item, const QString& needle) const;
    Outcome search(int selected) const;

    const std::vector<PickItem>& items_;
    QString text_;
};
