#pragma once

#include "menu/menu_node_keys.h"

#include <QString>

#include <vector>

// The nodes of the menu window's recipe tree, read on connection "3".

inline const QString kRecipeRootText = QStringLiteral("Основная база ВЛ");

// The root (key mbl0001, image 27) and under it one node per base of the
// catalogue in catalogue order (bbl0001 + Str4(N), its BD_Name, image 22).
std::vector<NodeData> recipeBaseNodes();

// The dishes of base node bbl0001N as its children: blu + Str4(N) + Str4(i),
// text "name     [output]", image 23, in the order of the dish list. A base
// no longer in the catalogue has none; a key that cannot be built stops the
// list after Str4's box with the nodes before it.
std::vector<NodeData> baseDishNodes(const QString& baseKey);

// The raw products of a dish node (key bluNi, its text) as its children:
// pro + Str4(N) + Str4(i) + Str4(j), text "full name     [net weight]" with
// the weight by "0.000" (a weight that is not a number as stored), image 24,
// in table order. The dish's base is catalogue row N. A failed read throws
// ShownFailure after its box.
std::vector<NodeData> dishProductNodes(const QString& dishKey, const QString& dishText);

// The table of catalogue row N of a dish node's key; empty when N is no
// longer in the catalogue.
QString dishTable(const QString& dishKey);
