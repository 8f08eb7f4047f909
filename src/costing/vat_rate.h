#pragma once

#include <optional>

// Whether Calc\bNDS switches VAT on: read as a whole number (halves to even,
// so "1,4" is 1), it is 1. Read afresh at every call.
bool vatSwitchOn();

// The VAT rate in percent that prices take: Calc\dNDS when the switch is on
// and dNDS is a number other than 0; nullopt otherwise.
std::optional<double> vatRate();
