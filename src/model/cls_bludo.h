#pragma once

#include "model/cls_prods.h"

#include <memory>

// Holder of one record, made on first access.
class clsBludo {
public:
    // The held record; the same one on every call.
    ::clsProds& clsProds();

private:
    std::unique_ptr<::clsProds> record_;
};
