#pragma once

#include "model/cls_prods.h"
#include "model/lazy_array.h"

#include <QString>

// The composition of one recipe: element 1 the dish, then one element per
// semi-finished product in recipe order.
LazyArray<clsProds>& Summ_Rec();
void resetSummRec();

// Index of the first element whose Kod is exactly the given text; 0 when none.
int findElement(const QString& kod);

// Adds every member of the nutrient set but Hol of source into target.
void addNutrients(clsProds& target, const clsProds& source);

// Module and procedure named by the composition's error boxes.
inline const QString kCompositionModule = QStringLiteral("Блюдо_ХС");
inline const QString kCompositionProcedure = QStringLiteral("Summ_Rec_New");
