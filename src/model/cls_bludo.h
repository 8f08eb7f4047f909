#pragma once

#include "model/cls_prods.h"

// Holder of one record, the same one on every call.
class clsBludo {
public:
    // The held record.
    ::clsProds& clsProds() { return record_; }

private:
    ::clsProds record_;
};
