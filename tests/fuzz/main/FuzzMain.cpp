// The libFuzzer entry of one target, chosen at build time.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const fuzz::Fault fault = fuzz::SUMSTARS_FUZZ_TARGET(data, size)) {
        std::fprintf(stderr, "fault: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
