#pragma once

// Scales element e of Summ_Rec by the percentages of its own row in recipe
// slot p (the first row with the same Kod): every nutrient but UG_SV, Gir_SV
// and Hol becomes value / 100 × percentage; SV has a rule of its own.
// No such row: an error box and no change.
void Apply_Koef(int element, int slot);
