// The recipe-text codec on any text and any offset in range: decoding never
// fails unseen, and what decodes encodes back to the same digits.
#include "fuzz_input.h"

#include "common/errors.h"
#include "common/recipe_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSink();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    fuzzSink().clear();
    const int offset = (in.byte() << 8 | in.byte()) % (kMaxCodecOffset + 1);
    setCodecOffset(offset);
    const QString text = in.rest();

    // Every decoded text encodes to the digits it came from (an odd digit at the end aside).
    const QString decoded = Set_Str(text);
    if (fuzzSink().records().empty() && !decoded.isEmpty()) {
        const QString encoded = Get_Str(decoded);
        FUZZ_CHECK(encoded.size() == 4 * decoded.size());
        FUZZ_CHECK(Set_Str(encoded) == decoded);
    }
    FUZZ_CHECK(fuzzSink().records().size() <= 1);

    // Any text encodes to four digits a character and back, the unmapped ones as "?".
    fuzzSink().clear();
    try {
        const QString encoded = Get_Str(text);
        FUZZ_CHECK(encoded.size() == 4 * text.toUcs4().size());
        FUZZ_CHECK(Set_Str(encoded).size() == text.toUcs4().size());
        FUZZ_CHECK(fuzzSink().records().empty());
    } catch (const OverflowError&) {
        FUZZ_CHECK(text.size() > 32766);
    }
    resetCodecOffset();
    return 0;
}
