/*
 * Keeps the one set of elements that the composition steps share by reference; it is created on
 * first access, and references taken before resetSummRec must not be used after it.
 */
#include "composition/summ_rec.h"

#include <memory>

namespace {

std::unique_ptr<LazyArray<clsProds>>& instance()
{
    static std::unique_ptr<LazyArray<clsProds>> elements;
    return elements;
}

} // namespace

LazyArray<clsProds>& Summ_Rec()
{
    auto& elements = instance();
    if (!elements)
        elements = std::make_unique<LazyArray<clsProds>>();
    return *elements;
}

void resetSummRec()
{
    instance().reset();
}

int findElement(const QString& kod)
{
    LazyArray<clsProds>& elements = Summ_Rec();
    const int last = elements.upper();
    for (int i = 1; i <= last; ++i) {
        if (kodText(elements[i]) == kod)
            return i;
    }
    return 0;
}

void addNutrients(clsProds& target, const clsProds& source)
{
    for (const Nutrient& n : nutrientList()) {
        // Hol is no sum here: the target keeps the value it had.
        if (n.member != &clsProds::Hol)
            target.*n.member = target.*n.member + source.*n.member;
    }
}
