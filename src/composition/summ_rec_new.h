#pragma once

// Sums the recipe in slot p of Bl_Rec into Summ_Rec: element 1 the dish,
// then one element per semi-finished row. Raw products are added into the
// element they name; pass after pass each element whose children are all in
// gets its own percentages and is merged into its parent, until the dish is
// complete. A dish row with TN_Vid 5 then corrects SV by its AM.
// A recipe without a dish row, or passes that stop making progress, show an
// error box; the result is then empty or holds what was merged. A
// semi-finished product in a cycle of parents gets the missing parent's box.
// A value that is not a number throws ConversionError; a sum too large for a
// double OverflowError.
void Summ_Rec_New(int slot);

// Copies the header of row i of slot p into the last element of Summ_Rec.
void Copy_Head(int row, int slot);
