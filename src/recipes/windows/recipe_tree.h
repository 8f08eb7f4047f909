#pragma once

#include <QString>

class SimpleTree;

// The recipe bases of the catalogue as the tree's top-level nodes (keys "lst" + n),
// the first one selected. A failure goes to the caller.
void trShowBases(SimpleTree& tree);

// Adds the dishes of one base under its node unless the node already has as many
// children as the base has dishes; a failure shows the error box and keeps the
// nodes added before it.
void trShowDishes(SimpleTree& tree, const QString& baseKey);
