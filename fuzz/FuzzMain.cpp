/*
 * Hands each libFuzzer input to the linked harness, dropping its verdict.
 */
#include "fuzz/OmbrelFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(OmbrelFuzzRead(data, size));
    return 0;
}
