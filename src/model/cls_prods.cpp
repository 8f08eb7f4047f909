/*
 * Builds one constexpr table of names and member pointers from the nutrient macro, so that a
 * record's values can be read and written by position or by name. A name is first turned into its
 * position through a hash, and every get or set then passes nutrientAt, where the bounds are
 * checked.
 */
#include "model/cls_prods.h"

#include "model/subscript.h"

#include <QHash>

#include <array>

namespace {

constexpr std::array kNutrients = {
#define TARVIL_NUTRIENT_ENTRY(name) Nutrient{u"" #name, &clsProds::name},
    TARVIL_NUTRIENTS(TARVIL_NUTRIENT_ENTRY)
#undef TARVIL_NUTRIENT_ENTRY
};
// A name added to the macro without raising kNutrientCount stops the build here.
static_assert(kNutrients.size() == kNutrientCount);

const Nutrient& nutrientAt(int index)
{
    if (index < 0 || index >= kNutrientCount)
        throw SubscriptError();
    return kNutrients[static_cast<size_t>(index)];
}

const Nutrient& nutrientNamed(QStringView name)
{
    // An unknown name becomes -1, which nutrientAt rejects with SubscriptError.
    return nutrientAt(nutrientIndex(name));
}

} // namespace

QString kodText(const clsProds& record)
{
    return record.Kod.toString();
}

std::span<const Nutrient> nutrientList()
{
    return kNutrients;
}

int nutrientIndex(QStringView name)
{
    // The first nutrient of each name, the names looked up by hash.
    static const QHash<QStringView, int> indexes = [] {
        QHash<QStringView, int> h;
        for (int i = 0; i < kNutrientCount; ++i) {
            // The keys only view the names; they stay valid because the names are literals.
            const QStringView n(kNutrients[static_cast<size_t>(i)].name);
            if (!h.contains(n))
                h.insert(n, i);
        }
        return h;
    }();
    return indexes.value(name, -1);
}

double getNutrient(const clsProds& record, int index)
{
    return record.*nutrientAt(index).member;
}

void setNutrient(clsProds& record, int index, double value)
{
    record.*nutrientAt(index).member = value;
}

double getNutrient(const clsProds& record, QStringView name)
{
    return record.*nutrientNamed(name).member;
}

void setNutrient(clsProds& record, QStringView name, double value)
{
    record.*nutrientNamed(name).member = value;
}
