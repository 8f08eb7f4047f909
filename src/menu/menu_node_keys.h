#pragma once

#include <QString>

// The keys of the menu window's two trees: a three-letter prefix and Str4
// numbers. Recipe tree: root "mbl" 1, base "bbl" 1 N, dish "blu" N i,
// product "pro" N i j. Menu tree: variant "mmn" v, group "smn" v G, dish
// entry "blu" v k.

// Whether the key begins with exactly that prefix (letter case counts).
bool isMBase(const QString& key); // "mbl", root of the recipe tree
bool isBB(const QString& key);    // "bbl", recipe base
bool isPro(const QString& key);   // "pro", product of a dish
bool isBl(const QString& key);    // "blu", dish or dish entry
bool isMMenu(const QString& key); // "mmn", menu variant
bool isSMenu(const QString& key); // "smn", group of a variant

// The number in the four characters after the prefix (a variant's v).
int FIndex(const QString& key);

// One node of a tree as the window adds it: the parent's key is empty for a
// top-level node; image is a position in imlMainV (0 for none).
struct NodeData {
    QString key;
    QString parentKey;
    QString text;
    int image = 0;
};
