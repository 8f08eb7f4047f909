/*
 * Makes the collection on first access and returns it from then on.
 */
#include "model/col_ration.h"

colBludo& colRation::colBludo()
{
    if (!items_)
        items_ = std::make_unique<::colBludo>();
    return *items_;
}
