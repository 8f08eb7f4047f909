#pragma once

// Adds raw-product row i of recipe slot p into the element its ID_Prod
// names: weights, output and every nutrient but Hol. No such element: an
// error box and no change.
void Add_Prod_To_PF(int row, int slot);
