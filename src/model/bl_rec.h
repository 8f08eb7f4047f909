#pragma once

#include "model/col_bludo.h"
#include "model/lazy_array.h"

// The recipe slots: the reader leaves one recipe's rows per slot, in the
// order the recipe table returned them; the composition sums slot 1.
LazyArray<colBludo>& Bl_Rec();
void resetBlRec();
