#pragma once

#include <optional>

// The VAT rate in percent that prices take: Calc\dNDS when Calc\bNDS, read as
// a whole number (halves to even, so "1,4" is 1), is 1 and dNDS is a number
// other than 0; nullopt otherwise. Read afresh at every call.
std::optional<double> Vat_Rate();
