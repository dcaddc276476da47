/*
 * Tests LzDecode, which expands a compressed member into a caller's buffer and returns the decoded
 * size, or -1 if the member is rejected. A member is a nine-byte head (decoded size, encoded size,
 * escape byte) followed by the stream. Member builds such members by hand, so the table test can
 * pin single codes and malformed streams. HeadIsChecked covers the head's own checks, and a round
 * trip through the builder's LzEncode covers long and varied inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "archive/ArchiveFormat.h"
#include "tests/archive/ArchiveBuilder.h"

namespace {

// A compressed member: head (decodedSize, encodedSize, escape) and the stream bytes.
std::vector<uint8_t> Member(uint32_t decodedSize, uint8_t escape, const std::vector<uint8_t>& stream,
                            int64_t encodedSizeOverride = -1) {
    // A non-negative override replaces the true size, so the head checks can be fed a wrong
    // encodedSize; otherwise the size counts the nine head bytes plus the stream, e.g. 9 + 3 = 12.
    const uint32_t encoded = encodedSizeOverride >= 0 ? static_cast<uint32_t>(encodedSizeOverride)
                                                      : static_cast<uint32_t>(9 + stream.size());
    std::vector<uint8_t> out(9 + stream.size());
    // Both sizes are stored least significant byte first: a decodedSize of 0x0102 becomes bytes 02
    // 01 00 00 at offsets 0 to 3.
    for (int k = 0; k < 4; ++k) {
        out[k] = static_cast<uint8_t>(decodedSize >> (8 * k));
        out[4 + k] = static_cast<uint8_t>(encoded >> (8 * k));
    }
    out[8] = escape;
    std::copy(stream.begin(), stream.end(), out.begin() + 9);
    return out;
}

// One table row holds the head values and the raw stream, plus either the bytes the decode must
// produce or ok = false for a stream that must be rejected.
struct LzCase {
    const char* what;
    uint32_t decodedSize;
    uint8_t escape;
    std::vector<uint8_t> stream;
    std::vector<uint8_t> expected;  // empty with ok = false
    bool ok;
};

std::vector<uint8_t> Repeat(uint8_t b, size_t n) { return std::vector<uint8_t>(n, b); }

TEST(LzDecode, CasesFromTheFormat) {
    const uint8_t E = 0xF0;
    std::vector<uint8_t> abcd = {'a', 'b', 'c', 'd'};
    std::vector<uint8_t> abcdx2 = {'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd'};
    const std::vector<LzCase> cases = {
        {"literals", 3, E, {1, 2, 3}, {1, 2, 3}, true},
        {"escape twice gives one escape", 2, E, {'x', E, E}, {'x', E}, true},
        {"distance 1 length 6 after 0x41", 7, E, {0x41, E, (2 << 3) | 0, 0}, Repeat(0x41, 7), true},
        {"kind 1: two-byte distance", 8, E, {'a', 'b', 'c', 'd', E, 1, 3, 0}, abcdx2, true},
        {"kind 2: three-byte distance", 8, E, {'a', 'b', 'c', 'd', E, 2, 3, 0, 0}, abcdx2, true},
        {"kind 3 reuses the previous distance",
         12,
         E,
         {'a', 'b', 'c', 'd', E, 0, 3, E, 3},
         {'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd'},
         true},
        {"long length through the extra byte", 4 + 36, E, {'z', E, (3 << 3) | 4 | 0, 1, 0}, Repeat('z', 4 + 36), true},
        // Code bytes above the escape are one higher than the code they stand for.
        {"code above the escape is reduced by one", 5, 0x00, {'q', 0x00, 0x01, 0}, Repeat('q', 5), true},
        {"code below the escape is used as it is", 5, 0x10, {'q', 0x10, 0x00, 0}, Repeat('q', 5), true},
        {"empty stream, empty output", 0, E, {}, {}, true},
        // Malformed streams.
        {"escape as the last byte", 1, E, {'a', E}, {}, false},
        {"extra length byte missing", 1, E, {'a', E, 4}, {}, false},
        {"distance field cut short", 1, E, {'a', E, 1, 0}, {}, false},
        {"match before the output's start", 4, E, {E, 0, 0}, {}, false},
        {"kind 3 first: distance 1 before any output", 4, E, {E, 3}, {}, false},
        {"match past the output's end", 4, E, {'a', E, 0, 0}, {}, false},
        {"literals past the output's end", 2, E, {1, 2, 3}, {}, false},
        {"stream shorter than decodedSize", 10, E, {1, 2, 3}, {}, false},
    };
    for (const LzCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> member = Member(c.decodedSize, c.escape, c.stream);
        // The decoder is given only decodedSize bytes, so checking the extra 0xCC byte afterwards
        // shows that neither success nor failure writes past the end.
        std::vector<uint8_t> out(c.decodedSize + 1, 0xCC);  // one guard byte
        int64_t r = LzDecode(member.data(), member.size(), out.data(), c.decodedSize);
        if (c.ok) {
            ASSERT_EQ(r, c.decodedSize);
            EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + c.decodedSize), c.expected);
        } else {
            EXPECT_EQ(r, -1);
        }
        EXPECT_EQ(out[c.decodedSize], 0xCC);
    }
}

TEST(LzDecode, HeadIsChecked) {
    std::vector<uint8_t> member = Member(3, 0xF0, {1, 2, 3});
    std::vector<uint8_t> out(3);
    // With a null destination and zero capacity, the call reports the head's decodedSize, here 3.
    EXPECT_EQ(LzDecode(member.data(), member.size(), nullptr, 0), 3) << "no destination: decodedSize";
    // An override of 8 is below the nine head bytes; the 13 below is one more than the 12 bytes
    // the member holds.
    std::vector<uint8_t> small = Member(3, 0xF0, {1, 2, 3}, 8);
    EXPECT_EQ(LzDecode(small.data(), small.size(), out.data(), 3), -1) << "encodedSize below 9";
    std::vector<uint8_t> big = Member(3, 0xF0, {1, 2, 3}, 13);
    EXPECT_EQ(LzDecode(big.data(), big.size(), out.data(), 3), -1) << "encodedSize above the stored bytes";
    EXPECT_EQ(LzDecode(member.data(), member.size(), out.data(), 2), -1) << "decodedSize above the destination";
    EXPECT_EQ(LzDecode(member.data(), 8, out.data(), 3), -1) << "head cut short";
}

TEST(LzDecode, RoundTripsThroughTheTestEncoder) {
    // A fixed seed keeps the generated text and noise the same on every run, so a failure
    // reproduces.
    std::mt19937 rng(7);
    std::vector<std::vector<uint8_t>> inputs;
    inputs.push_back({});
    inputs.push_back(Repeat(0x41, 20000));  // long overlapping matches
    std::vector<uint8_t> text;
    const std::string words[] = {"archive ", "member ", "stream ", "key ", "\xF0\xF0", "name "};
    while (text.size() < 100000) {
        const std::string& w = words[rng() % 6];
        text.insert(text.end(), w.begin(), w.end());
    }
    inputs.push_back(text);
    std::vector<uint8_t> noise(70000);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
    inputs.push_back(noise);
    std::vector<uint8_t> every(256 * 40);  // every byte value, so no escape byte is unused
    // Within each block of 256, i * 7 runs through all 256 values because 7 and 256 share no
    // factor, and adding i / 256 only shifts the block, so each byte value occurs 40 times.
    for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint8_t>(i * 7 + i / 256);
    inputs.push_back(every);
    for (const auto& input : inputs) {
        std::vector<uint8_t> member = archive_builder::LzEncode(input);
        std::vector<uint8_t> out(input.size());
        ASSERT_EQ(LzDecode(member.data(), member.size(), out.data(), out.size()), static_cast<int64_t>(input.size()));
        EXPECT_EQ(out, input);
    }
}

}  // namespace
