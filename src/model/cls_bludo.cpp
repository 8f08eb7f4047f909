/*
 * Makes the record on the first call and returns that same one afterwards.
 */
#include "model/cls_bludo.h"

clsProds& clsBludo::clsProds()
{
    if (!record_)
        record_ = std::make_unique<::clsProds>();
    return *record_;
}
