/*
 * Adds one product row of a recipe slot to its element in Summ_Rec, leaving the row itself
 * unchanged; index 0 from findElement means no such element.
 */
#include "composition/add_prod_to_pf.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "common/numbers.h"
#include "composition/summ_rec.h"
#include "model/bl_rec.h"

void Add_Prod_To_PF(int row, int slot)
{
    const clsProds& product = Bl_Rec()[slot].Item(row)->clsProds();
    const int target = findElement(product.ID_Prod);
    if (target == 0) {
        Err_Box(QStringLiteral("Не обнаружен полуфабрикат (") + product.ID_Prod + u')'
                    + QStringLiteral(" к которому подчинен продукт: ") + product.FullName,
                QString(), QString(), 0);
        return;
    }
    clsProds& element = Summ_Rec()[target];
    element.Brutto = element.Brutto + product.Brutto;
    element.Netto = element.Netto + product.Netto;
    // With no output in the row, the element's text stays as it was; an infinite sum throws before
    // it is written.
    if (!product.out.isEmpty())
        element.out = numberText(requireFinite(Sum_Parts(product.out) + Sum_Parts(element.out)));
    addNutrients(element, product);
}
