#pragma once

#include "model/cls_prods.h"

// Merges element c of Summ_Rec into its parent (the first element whose Kod
// is c's ID_Prod): the parent waits for one child fewer, its Netto grows by
// c's output and every nutrient but Hol by c's value. An empty output of c
// becomes "0". No parent: an error box and no change.
void Add_PF_To_Parent(int child);

// The box of a semi-finished product whose parent is not found.
void reportMissingParent(const clsProds& child);
