/*
 * Keeps one shared array, created on first request; a reset destroys it, so earlier references
 * become invalid.
 */
#include "model/bl_rec.h"

namespace {

std::unique_ptr<LazyArray<colBludo>>& instance()
{
    static std::unique_ptr<LazyArray<colBludo>> slots;
    return slots;
}

} // namespace

LazyArray<colBludo>& Bl_Rec()
{
    auto& slots = instance();
    if (!slots)
        slots = std::make_unique<LazyArray<colBludo>>();
    return *slots;
}

void resetBlRec()
{
    instance().reset();
}
