#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class WorkingMenu;

// The commands of the menu window on the menu it edits. Nodes are named by
// their keys (see menu_node_keys.h); boxes go through the message sink.

// The variant a node of the menu tree stands in: a dish entry's grandparent,
// a variant itself, a group's parent (the last number of that key); 0 for
// any other key.
int selectedVariant(const QString& key, const QString& parentKey, const QString& grandparentKey);

enum class AddOutcome {
    Added,
    Failed, // a box said why; nothing entered
    NoBase, // the dish's base is gone from the catalogue: nothing, no box
};

// Costs the dish of a recipe-tree dish node (its key and text) into variant v
// and registers it: the name before "     [", the table of catalogue row N of
// the key, the typed output ("0", the recipe's own, when empty). An entry
// number of five digits stops after Str4's box before anything is costed.
AddOutcome addDish(WorkingMenu& menu, const QString& dishKey, const QString& dishText,
                     int variant, const QString& typedOutput, qint64 point);

// A node of the menu tree with its place and its children, as the delete
// command takes it.
struct MenuPick {
    QString key;
    QString parentKey;
    QString grandparentKey;
    std::vector<MenuPick> children;
};

struct DeleteOutcome {
    bool deleted = false; // at least one entry went
    QString select;       // the node to select afterwards; empty: none
};

// The delete command. A dish entry: entry Key_Last_Num(key) of variant
// Key_Last_Num(grandparent), renumbering the later ones; not found: the box
// "Не удалось идентифицировать рецептуру". Any other node: Del_Group.
DeleteOutcome deleteFromMenu(WorkingMenu& menu, const MenuPick& selected);

// A group: its entries from the last to the first, then its variant selected.
// A variant: its groups from the last to the first, each as a group with its
// entries as they stand after the later groups went, then the variant
// selected. A node without children: nothing.
DeleteOutcome Del_Group(WorkingMenu& menu, const MenuPick& selected);

// Clear_Menu: with ask, the question "Активное меню удалится,\nпродолжить?"
// (Yes/No, title "Разработка меню"); No changes nothing and gives false.
// Else the menu holds one empty variant per name of Menu_Types.
bool Clear_Menu(WorkingMenu& menu, bool ask);

// CorPrice on a dish entry (its key, its variant's key): asks the selling
// price of one portion and sets the entry's SV so that its price equals it.
// False, and nothing changes, when the entry is not found, its price without
// markup is 0, the answer is cancelled or empty, not a number, 0 or below.
[[nodiscard]] bool CorPrice(WorkingMenu& menu, const QString& entryKey, const QString& variantKey);
