// The tree-node keys on any text: a number or a clear error, and Str4 gives
// four digits or the empty text after its box.
#include "fuzz_input.h"

#include "common/errors.h"
#include "common/tree_keys.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSink();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    fuzzSink().clear();
    qint64 number = 0;
    for (int i = 0; i < 8; ++i)
        number = number << 8 | in.byte();
    const QString four = Str4(number);
    FUZZ_CHECK(four.size() == 4 || (four.isEmpty() && fuzzSink().records().size() == 1));

    const QString key = in.rest();
    for (auto keyNumber : {Key_First_Num, Key_Last_Num}) {
        try {
            keyNumber(key);
        } catch (const ConversionError&) {
        } catch (const OverflowError&) {
        }
    }
    const int kinds = int(isPfxKey(key)) + int(isBldKey(key)) + int(isLstKey(key)) + int(isProKey(key));
    FUZZ_CHECK(kinds <= 1);
    return 0;
}
