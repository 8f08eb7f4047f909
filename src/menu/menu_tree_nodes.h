#pragma once

#include "menu/menu_node_keys.h"

#include <QString>

#include <utility>
#include <vector>

class WorkingMenu;

// The nodes of one rebuild of the menu tree, in the order of adding, and the
// key of the entry added last (the upper bound of arrBludo); that key is
// empty when no such entry shows.
struct MenuTreeRebuild {
    std::vector<NodeData> nodes;
    QString newestKey;
    bool overflow = false; // an entry's price is no finite number: shown as "[]"
};

// Per variant v (mmn + Str4(v), its name, image 24), per entry of arrRation(v)
// in order: its group, the first group child of the variant so far whose text
// equals the ID of line 1 of arrBludo(k) exactly, else a new one (smn +
// Str4(v) + Str4(G), G = the variant's child count + 1, image 28); under it
// the entry (blu + Str4(v) + Str4(k), "FullName [price] [out]", image 23),
// priced by Calc_Price_Bludo with the entry's SV ("[]" when that overflows). An entry without lines goes
// under a group of the empty name. A key that cannot be built ends the
// nodes after Str4's box.
MenuTreeRebuild menuTreeNodes(WorkingMenu& menu);

// The expanded state the user gave the menu tree's nodes, by key, in order of
// first use. Pairs are never removed.
class ExpandMemory {
public:
    // The first pair of the key gets the state, else a pair is appended.
    void remember(const QString& key, bool expanded);
    // The state of the first pair of the key; false when there is none.
    bool ShowExpandByKey(const QString& key) const;
    void clear() { pairs_.assign(1, {}); }

    const std::vector<std::pair<QString, bool>>& pairs() const { return pairs_; }

private:
    std::vector<std::pair<QString, bool>> pairs_{{}};
};
