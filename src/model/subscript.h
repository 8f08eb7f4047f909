#pragma once

#include "common/errors.h"

// A position outside the bounds of a collection or array (error 9).
class SubscriptError : public AppError {
public:
    SubscriptError();
};
