// libFuzzer target: opening an archive from untrusted bytes and reading all its members.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_targets::Archive(data, size); }
