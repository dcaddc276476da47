/*
 * Tests reading single archive members and the reader's checks on damaged archives, all on
 * archives the builder makes in memory. Members are opened by name, read, sought and told, and
 * plain and compressed copies are compared under the same operations. A helper unscrambles a
 * version-5 header and block so that one field can be corrupted before they are scrambled again.
 * The reader must then either refuse to open the archive or fail only the member the corrupted
 * field touches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/archive/ArchiveTestSupport.h"

using namespace archive_test;
namespace ab = archive_builder;

namespace {

TEST(ArchiveMember, ReadSeekTellAtEnd) {
    // Every check runs on a plain and on a compressed copy of the same 60-byte member, and of an
    // empty one.
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "plain");
        MemoryArchive a(
            ab::Build(ab::Dir{"", {{"m", Pattern(60, 9), compress}, {"z", {}, compress}}, {}}, {5, 932, false}));
        ASSERT_EQ(a.result, 0);
        ArchiveMemberStream m;
        ASSERT_EQ(OpenArchiveMember(&m, &a.state, Text("m"), 1, 0), 0);
        uint8_t buf[100];
        // Asking for 100 bytes gives the 60 that exist.
        EXPECT_EQ(ReadArchiveMember(&m, buf, 100), 60u);
        EXPECT_EQ(ArchiveMemberAtEnd(&m), 0) << "reaching the end does not set at-end";
        EXPECT_EQ(ReadArchiveMember(&m, buf, 100), 0u);
        EXPECT_EQ(ArchiveMemberAtEnd(&m), -1);
        struct Seek {
            int64_t offset;
            int origin;
            uint64_t position;
        };
        // Each case gives an offset, an origin (0 from the start, 1 from the current position, 2
        // from the end) and the expected position, clamped to 0..60 and applied in order. -5 from
        // the start gives 0, 10 past the end gives 60, -3 from 50 gives 47, origin 7 counts like 0
        // here, and 1000 from 20 gives 60.
        const Seek seeks[] = {{-5, 0, 0}, {10, 2, 60}, {-10, 2, 50}, {-3, 1, 47},
                              {5, 1, 52}, {20, 7, 20}, {1000, 1, 60}};
        for (const Seek& s : seeks) {
            EXPECT_EQ(SeekArchiveMember(&m, s.offset, s.origin), 0);
            EXPECT_EQ(TellArchiveMember(&m), s.position) << s.offset << " from " << s.origin;
            EXPECT_EQ(ArchiveMemberAtEnd(&m), 0) << "a seek clears at-end";
        }
        // Reads bytes 7 to 11 and compares them with the same slice of the pattern.
        SeekArchiveMember(&m, 7, 0);
        EXPECT_EQ(ReadArchiveMember(&m, buf, 5), 5u);
        const std::vector<uint8_t> whole = Pattern(60, 9);
        EXPECT_EQ(std::vector<uint8_t>(buf, buf + 5), std::vector<uint8_t>(whole.begin() + 7, whole.begin() + 12));
        CloseArchiveMember(&m);

        ASSERT_EQ(OpenArchiveMember(&m, &a.state, Text("z"), 1, 0), 0);
        EXPECT_EQ(ReadArchiveMember(&m, buf, 10), 0u) << "an empty member";
        EXPECT_EQ(ArchiveMemberAtEnd(&m), -1);
        CloseArchiveMember(&m);
    }
}

TEST(ArchiveMember, StoredBytesDependOnOffsetOnlyBeforeVersion5) {
    // The same member placed after members of different sizes.
    for (int version : {4, 5, 6}) {
        // Places member a of the given size ahead of member b and returns b's bytes as they lie in
        // the file.
        auto storedBytes = [&](size_t before) {
            std::vector<uint8_t> bytes =
                ab::Build(ab::Dir{"", {{"a", Pattern(before, 1), false}, {"b", Pattern(24, 2), false}}, {}},
                          {version, 932, false});
            MemoryArchive arc(bytes);
            uint64_t offset = 0, size = 0;
            EXPECT_EQ(GetArchiveMemberLocation(&arc.state, Text("b"), 1, &offset, &size), 0);
            return std::vector<uint8_t>(bytes.begin() + static_cast<long>(offset),
                                        bytes.begin() + static_cast<long>(offset + size));
        };
        // Shifting b by one byte changes its stored bytes only below version 5, where the key
        // stream runs from the file's start.
        EXPECT_EQ(storedBytes(10) == storedBytes(11), version >= 5) << version;
    }
}

TEST(ArchiveMember, CompressedReadsLikePlainUnderRandomSeeks) {
    const std::vector<uint8_t> data = Pattern(50000, 3);
    // Both archives hold the same 50000 bytes in version 6, one copy plain and one compressed.
    MemoryArchive plain(ab::Build(ab::Dir{"", {{"d", data, false}}, {}}, {6, 932, false}));
    MemoryArchive packed(ab::Build(ab::Dir{"", {{"d", data, true}}, {}}, {6, 932, false}));
    ArchiveMemberStream p, c;
    ASSERT_EQ(OpenArchiveMember(&p, &plain.state, Text("d"), 1, 0), 0);
    ASSERT_EQ(OpenArchiveMember(&c, &packed.state, Text("d"), 1, 0), 0);
    std::mt19937 rng(11);
    std::vector<uint8_t> a(4096), b(4096);
    for (int step = 0; step < 300; ++step) {
        // Offsets run from -5000 to 54999 with origins 0 to 2, so seeks land before the start and
        // past the 50000-byte end as well as inside.
        int64_t offset = static_cast<int64_t>(rng() % 60000) - 5000;
        int origin = static_cast<int>(rng() % 3);
        SeekArchiveMember(&p, offset, origin);
        SeekArchiveMember(&c, offset, origin);
        // Reads of 0 to 4095 bytes; after each one, both streams must agree on the count, the
        // bytes and the position.
        uint64_t n = rng() % 4096;
        ASSERT_EQ(ReadArchiveMember(&p, a.data(), n), ReadArchiveMember(&c, b.data(), n));
        ASSERT_EQ(a, b);
        ASSERT_EQ(TellArchiveMember(&p), TellArchiveMember(&c));
    }
    CloseArchiveMember(&p);
    CloseArchiveMember(&c);
}

// Unscrambles a version-5 archive's header and block, lets `edit` change them and scrambles them again.
std::vector<uint8_t> Edit5(std::vector<uint8_t> bytes,
                           const std::function<void(uint8_t* header, uint8_t* block)>& edit) {
    ArchiveKey key;
    BuildArchiveKey(nullptr, &key);
    // The version-5 header is 28 bytes; once it is unscrambled, its bytes 4 to 7 give the size of
    // the block that follows.
    XorWithArchiveKey(bytes.data(), 28, key, 0);
    uint32_t headSize = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (static_cast<uint32_t>(bytes[7]) << 24);
    // The block also starts at key position 0, as the builder scrambles it.
    XorWithArchiveKey(bytes.data() + 28, headSize, key, 0);
    edit(bytes.data(), bytes.data() + 28);
    XorWithArchiveKey(bytes.data() + 28, headSize, key, 0);
    XorWithArchiveKey(bytes.data(), 28, key, 0);
    return bytes;
}

// Little-endian 32-bit store and load, the field width used in version 5.
void Put32(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t Get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

TEST(ArchiveReader, MalformedArchivesFailCleanly) {
    // m is 100 plain bytes and c is 5000 compressed bytes, so both kinds of member can be
    // corrupted.
    const std::vector<uint8_t> good =
        ab::Build(ab::Dir{"", {{"m", Pattern(100, 1), false}, {"c", Pattern(5000, 2), true}}, {}}, {5, 932, false});
    // Header fields at 4 headSize, 8 dataStart, 12 block offset, 16 file table, 20 directory table.
    // File entries (44 bytes) start at the file table; entry 0 is "m", entry 1 is "c".
    struct Case {
        const char* what;
        std::function<void(uint8_t*, uint8_t*)> edit;
        bool opens;
        const char* failingMember;
    };
    // In a version-5 entry the name offset is at 0, the data offset at 32, the decoded size at 36
    // and the stored size at 40; in a directory record the count is at 8 and the first entry at
    // 12. Setting the directory table offset to the block size leaves no record at all.
    const Case cases[] = {
        {"header block larger than the file", [](uint8_t* h, uint8_t*) { Put32(h + 4, 0xFFFFFF00u); }, false, nullptr},
        {"header block offset past the file", [](uint8_t* h, uint8_t*) { Put32(h + 12, 0x7FFFFFFFu); }, false, nullptr},
        {"file table past the block", [](uint8_t* h, uint8_t*) { Put32(h + 16, Get32(h + 4) + 1); }, false, nullptr},
        {"no root record", [](uint8_t* h, uint8_t*) { Put32(h + 20, Get32(h + 4)); }, false, nullptr},
        {"name offset past the block", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 16), 0xFFFFFFF0u); }, true,
         "m"},
        {"data offset past the file", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 16) + 32, 0x7FFFFFFFu); }, true,
         "m"},
        {"data size past the file", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 16) + 36, 0xFFFFFFF0u); }, true,
         "m"},
        {"stored size past the file", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 16) + 44 + 40, 0x7FFFFFF0u); },
         true, "c"},
        {"stored size below the head", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 16) + 44 + 40, 8); }, true,
         "c"},
        {"decoded size differs from the entry",
         [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 16) + 44 + 36, 4999); }, true, "c"},
        {"entry count beyond the table", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 20) + 8, 0x10000000u); },
         true, "m"},
        {"first entry past the block", [](uint8_t* h, uint8_t* b) { Put32(b + Get32(h + 20) + 12, 0xFFFFFFF0u); }, true,
         "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryArchive a(Edit5(good, c.edit));
        ASSERT_EQ(a.result == 0, c.opens);
        if (!c.opens) continue;
        // Reading the damaged member must fail; a full search of the root is also run to its end,
        // with results unchecked.
        std::vector<uint8_t> got;
        EXPECT_FALSE(ReadMember(&a.state, c.failingMember, &got));
        FindData d;
        if (ArchiveFindState* f = FindFirstInArchive(&a.state, Text("*"), 1, &d)) {
            while (FindNextInArchive(f, &d) == 0) {}
            FindCloseInArchive(f);
        }
    }
    // A truncated file: the compressed member's bytes are gone and the header block still fits.
    std::vector<uint8_t> cut(good.begin(), good.end() - 10);
    MemoryArchive truncated(cut);
    ASSERT_EQ(truncated.result, 0);
    std::vector<uint8_t> got;
    EXPECT_TRUE(ReadMember(&truncated.state, "m", &got));
    EXPECT_FALSE(ReadMember(&truncated.state, "c", &got));
}

TEST(ArchiveReader, Version6OffsetsAreNotCutTo32Bits) {
    // The version-6 header is 48 bytes with 8-byte offsets; byte 28 is the fifth byte of the
    // file-table offset at 24, so setting it to 1 adds 2^32, which must make opening fail.
    std::vector<uint8_t> bytes = ab::Build(ab::Dir{"", {{"m", Pattern(10, 1), false}}, {}}, {6, 932, false});
    ArchiveKey key;
    BuildArchiveKey(nullptr, &key);
    XorWithArchiveKey(bytes.data(), 48, key, 0);
    bytes[24 + 4] = 1;  // fileTableOffset + 2^32
    XorWithArchiveKey(bytes.data(), 48, key, 0);
    MemoryArchive a(bytes);
    EXPECT_EQ(a.result, -1);
}

}  // namespace
