#pragma once

#include <QString>
#include <QtGlobal>

// Reads every row of one recipe from a recipe table into slot `slot` of Bl_Rec,
// one record per row in table order, the raw products' weights, outputs and
// nutrient amounts scaled from the recipe's base output (the dish row's l2) to
// the wanted output. An empty `output` becomes the base output.
//
// Returns true when the recipe was read. It returns false, leaving the slot as
// it was, when the recipe has no rows, when the wanted or the base output is no
// number, negative or too large (each after its box), or when the user stops
// the decoding of a broken text. A value too large once scaled is shown and
// counts as 0 like a value that does not convert. A stored number that does not convert is shown in one box, counts as 0
// and the reading goes on. A read the engine refuses throws ShownFailure after
// its box; other engine errors go to the caller. The slot is kept.
[[nodiscard]] bool Base_Bl_Read3(const QString& recipeName, const QString& table, qint16 slot,
                   QString& output);
