#pragma once
// One fuzz input for the number readers and writers and the Windows-1252 line
// reader. A broken property prints the input and aborts, so that libFuzzer
// and the seeded loop alike stop on it with the input to replay.
#include <cstddef>
#include <cstdint>

namespace fuzz {

void readers(const uint8_t* data, size_t size);

} // namespace fuzz
