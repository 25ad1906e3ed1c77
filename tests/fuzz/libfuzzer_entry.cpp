// The readers' fuzz target for libFuzzer (clang -fsanitize=fuzzer).
#include "tests/fuzz/readers_target.h"

#include <clocale>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::readers(data, size);
    return 0;
}
