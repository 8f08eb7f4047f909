#pragma once

#include <QString>

// The nutrition line of the dish in Summ_Rec(1), scaled to the given output
// ("150/50" is 200 g; empty: the dish's own output): proteins, fats and
// carbohydrates "0.0", energy "0". The empty text when the dish's output is 0
// or an output is not a number; a value too large throws OverflowError.
QString HS_Text(const QString& output);

// Sums recipe slot p and gives its nutrition line. A failure on the way is
// shown once in an error box and gives the empty text, with Summ_Rec empty;
// after an overflow's box it throws ShownFailure instead.
QString dishHsText(int slot);
