// The number rules and Sum_Parts on any text: a value or a clear error,
// never a number that is not finite, and the written form reads back.
#include "fuzz_input.h"

#include "common/base_func.h"
#include "common/errors.h"
#include "common/numbers.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int which = in.byte() % 5;
    const QString text = in.rest();

    if (const auto v = parseNumber(text)) {
        FUZZ_CHECK(std::isfinite(*v));
        // Fifteen digits round the largest doubles past the range; those do not read back.
        const auto back = parseNumber(numberText(*v));
        FUZZ_CHECK(back.has_value() || std::fabs(*v) > 1.79769313486231e308);
        FUZZ_CHECK(!back || *back == *v || std::fabs(*back - *v) <= std::fabs(*v) * 1e-14);
        static const char16_t* patterns[] = {u"0", u"0.0", u"0.00", u"0.000", u"#.##"};
        const QString shown = formatNumber(*v, patterns[which]);
        FUZZ_CHECK(!shown.contains(QStringLiteral("nan")) && !shown.contains(QStringLiteral("inf")));
    }
    try {
        FUZZ_CHECK(std::isfinite(Sum_Parts(text)));
    } catch (const ConversionError&) {
    } catch (const OverflowError&) {
    }
    try {
        toWhole(text);
    } catch (const ConversionError&) {
    } catch (const OverflowError&) {
    }
    try {
        toBoolean(text);
    } catch (const ConversionError&) {
    }
    try {
        FUZZ_CHECK(std::isfinite(toRecipeNumber(text)));
    } catch (const ConversionError&) {
    }
    return 0;
}
