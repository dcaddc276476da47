// libFuzzer target: the LZ decoder on untrusted compressed members.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_targets::Lz(data, size); }
