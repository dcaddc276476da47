/*
 * Seeds a splitmix64 generator from an FNV-1a hash of a name, so each name always yields the same
 * sequence; uniform gives floats from 24 high bits and below gives integers.
 */
#include "tools/datagen/Painting.h"

uint64_t HashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

Rng::Rng(const std::string& seed) : s_(HashName(seed) | 1) {}

uint64_t Rng::next() {  // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::uniform(float lo, float hi) { return lo + (hi - lo) * float(next() >> 40) / float(1ull << 24); }

int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
