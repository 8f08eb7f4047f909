#pragma once

#include "common/command_notes.h"
#include "costing/price_prod.h"

#include <QString>

#include <vector>

// Product lines costed at 0 because their product has no single price line.
// The adding notes them while a scope is open; the outermost scope of one
// command (">" on a dish, a base or the root; a preliminary costing) tells
// them in one information box when it ends.
struct ZeroCost {
    QString product;
    QString dish;
    PriceGap gap = PriceGap::NoLine;
};

// Shows the information box of zeroCostText.
void tellZeroCosts(const std::vector<ZeroCost>& lines);

using ZeroCostScope = CommandNotes<ZeroCost, &tellZeroCosts>;

// Notes the lines of one added dish, each product of a dish once; nothing
// when no scope is open.
void noteZeroCosts(std::vector<ZeroCost> lines);

// The box's text: a heading and a line per product line, "Картофель свежий —
// Суп картофельный: несколько строк цены"; a long list ends with the count of
// the lines not shown.
QString zeroCostText(const std::vector<ZeroCost>& lines);
