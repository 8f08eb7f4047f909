#pragma once

#include "reports/menu_tree_keys.h"

class KeyedTree;

// The keys of a tree's nodes in the order of adding, with their parents' keys.
MenuTreeKeys menuTreeKeys(const KeyedTree& tree);
