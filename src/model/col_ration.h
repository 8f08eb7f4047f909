#pragma once

#include "model/col_bludo.h"

#include <memory>

// Holder of one collection, made on first access.
class colRation {
public:
    // The held collection; the same one on every call.
    ::colBludo& colBludo();

private:
    std::unique_ptr<::colBludo> items_;
};
