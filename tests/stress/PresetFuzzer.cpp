// A libFuzzer target for the preset reader; docs/testing.md says how to run it.

#include "tests/helpers/PresetRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    if (!SurvivesRoundTrip({ data, size }))
        std::abort();
    return 0;
}
