/*
 * Gives the fuzz targets one shared recording sink, installed on first use, and their aborting
 * failure exit.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

void fuzzFail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

RecordingSink& fuzzSink()
{
    static RecordingSink* sink = [] {
        static RecordingSink s;
        setMessageSink(&s);
        return &s;
    }();
    return *sink;
}
