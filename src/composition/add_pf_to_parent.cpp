/*
 * Folds a finished child element of Summ_Rec into its parent there, changing both in place; index
 * 0 from findElement means no parent.
 */
#include "composition/add_pf_to_parent.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "common/numbers.h"
#include "composition/summ_rec.h"

void reportMissingParent(const clsProds& child)
{
    Err_Box(QStringLiteral("Не нашли 'родительский' п/ф - ") + child.ID_Prod, kCompositionModule,
            kCompositionProcedure, 0);
}

void Add_PF_To_Parent(int index)
{
    clsProds& child = Summ_Rec()[index];
    const int parentIndex = findElement(child.ID_Prod);
    if (parentIndex == 0) {
        reportMissingParent(child);
        return;
    }
    clsProds& parent = Summ_Rec()[parentIndex];
    // The count is kept as text ("2" becomes "1"); text that is no number throws before either
    // element has changed.
    parent.Num_In_Base = numberText(toNumber(parent.Num_In_Base) - 1);
    if (child.out.isEmpty())
        child.out = QStringLiteral("0");
    parent.Netto = parent.Netto + Sum_Parts(child.out);
    addNutrients(parent, child);
}
