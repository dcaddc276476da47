/*
 * Tests the archive reader and the format helpers on archives from the archive builder. Round
 * trips cover every version, read both from a file and from memory. Further tests cover the two
 * keys, the key scrambling, code-page choice, search-name building, path walks, searches and
 * wildcards, and check that memory mode leaves the caller's buffer unchanged. Lookups go through
 * ReadMember by path, and the directory tests check that the current directory returns to the root
 * after each lookup.
 */
#include <gtest/gtest.h>

#include "platform/host/KitHost.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/support/TestEnv.h"

using namespace archive_test;
namespace ab = archive_builder;

namespace {

// Three root files, one of them empty, plus Sub holding Deep.wav and Inner with x.bin; the 3- and
// 4-byte names sit on either side of the unit boundary.
ab::Dir SampleTree(bool compress) {
    ab::Dir root;
    root.files.push_back({"Title.png", Pattern(3000, 1), compress});
    root.files.push_back({"abc", Pattern(60, 2), compress});  // 3-byte name: one unit
    root.files.push_back({"abcd", Pattern(0, 3), compress});  // 4-byte name: two units, empty member
    ab::Dir sub{"Sub", {{"Deep.wav", Pattern(70000, 4), compress}}, {}};
    sub.dirs.push_back(ab::Dir{"Inner", {{"x.bin", Pattern(17, 5), compress}}, {}});
    root.dirs.push_back(sub);
    return root;
}

TEST(ArchiveReader, RoundTripsEveryVersionPlainAndCompressed) {
    TempGameDir dir(false);
    // Each version from 0 to 6, plain and compressed, is written to a.dat and opened both as a
    // stream from that file and from memory, and both states must give the same members.
    for (int version = 0; version <= 6; ++version) {
        for (bool compress : {false, true}) {
            SCOPED_TRACE("version " + std::to_string(version) + (compress ? " compressed" : " plain"));
            std::vector<uint8_t> bytes = ab::Build(SampleTree(compress), {version, 932, false});
            ab::WriteFile(dir.file("a.dat"), bytes);
            ArchiveState streamed;
            ASSERT_EQ(OpenArchiveStreamed(&streamed, u"a.dat", nullptr), 0);
            MemoryArchive memory(bytes);
            ASSERT_EQ(memory.result, 0);
            for (ArchiveState* a : {&streamed, &memory.state}) {
                std::vector<uint8_t> got;
                // The paths mix case and both separators, and the lookups must ignore both
                // differences.
                EXPECT_TRUE(ReadMember(a, "TITLE.PNG", &got) && got == Pattern(3000, 1));
                EXPECT_TRUE(ReadMember(a, "abc", &got) && got == Pattern(60, 2));
                EXPECT_TRUE(ReadMember(a, "ABCD", &got) && got.empty());
                EXPECT_TRUE(ReadMember(a, "sub\\deep.WAV", &got) && got == Pattern(70000, 4));
                EXPECT_TRUE(ReadMember(a, "Sub/Inner/x.bin", &got) && got == Pattern(17, 5));
                EXPECT_FALSE(ReadMember(a, "Sub", &got)) << "a directory is not a member";
                EXPECT_FALSE(ReadMember(a, "missing.png", &got));
            }
            ReleaseArchiveState(&streamed);
        }
    }
}

TEST(ArchiveReader, KeyAndFallbackKey) {
    ab::Dir root{"", {{"a.txt", ab::Bytes("hello"), false}}, {}};
    for (bool fallback : {false, true}) {
        MemoryArchive a(ab::Build(root, {5, 932, fallback}));
        ASSERT_EQ(a.result, 0);
        ArchiveKey built;
        BuildArchiveKey(nullptr, &built);
        // The system key's 12 bytes match the key the reader keeps only for a normal archive; a
        // fallback archive opens with a different key.
        EXPECT_EQ(std::memcmp(a.state.key.bytes, built.bytes, 12) == 0, !fallback);
        std::vector<uint8_t> got;
        EXPECT_TRUE(ReadMember(&a.state, "a.txt", &got) && got == ab::Bytes("hello"));
    }
    std::vector<uint8_t> bytes = ab::Build(root, {5, 932, false});
    ArchiveKey key;
    BuildArchiveKey(nullptr, &key);
    // Unscrambles the first four bytes, flips one bit of the magic and scrambles them back.
    XorWithArchiveKey(bytes.data(), 4, key, 0);
    bytes[0] ^= 0x01;  // neither key gives the magic now
    XorWithArchiveKey(bytes.data(), 4, key, 0);
    MemoryArchive notArchive(bytes);
    EXPECT_EQ(notArchive.result, -1);
}

TEST(ArchiveFormat, KeyWordPathEqualsBytePath) {
    ArchiveKey key;
    BuildArchiveKey(nullptr, &key);
    // Every start position in the 12-byte key and every length from 0 to 40 compares
    // XorWithArchiveKey with a byte-wise XOR against key byte (start+i) mod 12, so start 5 at i 10
    // uses byte 3. A second XOR must then restore the data.
    for (uint64_t start = 0; start < 12; ++start) {
        for (size_t length = 0; length <= 40; ++length) {
            std::vector<uint8_t> a = Pattern(length, static_cast<uint32_t>(start)), b = a;
            XorWithArchiveKey(a.data(), length, key, start);
            for (size_t i = 0; i < length; ++i) b[i] ^= key.bytes[(start + i) % 12];
            ASSERT_EQ(a, b) << start << " " << length;
            XorWithArchiveKey(a.data(), length, key, start);
            ASSERT_EQ(a, Pattern(length, static_cast<uint32_t>(start)));
        }
    }
}

TEST(ArchiveFormat, VersionsAndCodePages) {
    struct Case {
        int version;
        uint64_t stored;
        int effective;
    };
    // Below version 4 no code page is stored and 932 is used; from 4 on the stored value is used
    // when the reader accepts it, while 437 and a value past 32 bits fall back to 932.
    const Case cases[] = {{3, 1252, 932},    {4, 1252, 1252}, {4, 437, 932},
                          {5, 65001, 65001}, {6, 1252, 1252}, {6, (1ull << 32) | 1252, 932}};
    for (const Case& c : cases) {
        MemoryArchive a(ab::Build(ab::Dir{"", {{"x", {1}, false}}, {}}, {c.version, c.stored, false}));
        ASSERT_EQ(a.result, 0) << c.version;
        EXPECT_EQ(a.state.codePage, c.effective) << c.version << " " << c.stored;
    }
    // An empty version-6 tree whose version field is changed to 7 must be refused.
    std::vector<uint8_t> v7 = ab::Build(ab::Dir{}, {6, 932, false});
    ArchiveKey key;
    BuildArchiveKey(nullptr, &key);
    XorWithArchiveKey(v7.data(), 4, key, 0);
    v7[2] = 7;
    XorWithArchiveKey(v7.data(), 4, key, 0);
    MemoryArchive rejected(v7);
    EXPECT_EQ(rejected.result, -1);
}

TEST(ArchiveFormat, SearchNames) {
    ArchiveSearchName n3, n4, mixed, upper;
    // The return is how many path bytes the name used; three bytes take one unit and four take
    // two, as in the builder's name record.
    EXPECT_EQ(MakeArchiveSearchName(932, Text("abc"), 3, &n3), 3);
    EXPECT_EQ(n3.lengthUnits, 1);
    EXPECT_EQ(MakeArchiveSearchName(932, Text("abcd/x"), 6, &n4), 4) << "stops at the separator";
    EXPECT_EQ(n4.lengthUnits, 2);
    // The upper copy is padded with zeros to fill its units.
    EXPECT_EQ(std::vector<uint8_t>(n4.upper, n4.upper + 8), std::vector<uint8_t>({'A', 'B', 'C', 'D', 0, 0, 0, 0}));
    MakeArchiveSearchName(932, Text("MiXed.Png"), 9, &mixed);
    MakeArchiveSearchName(932, Text("MIXED.PNG"), 9, &upper);
    // Mixed-case and upper-case input give the same stored name and the same parity.
    EXPECT_TRUE(ArcNamesEqual(mixed.ref(), upper.ref()));
    EXPECT_EQ(mixed.parity, upper.parity);
    // 0x83 0x61 is one code page 932 character; its trail byte is not upper-cased and the 0x5C trail
    // byte of 0x95 0x5C is no separator.
    const std::string sjis = "\x83\x61\x95\x5C";
    ArchiveSearchName dbcs;
    EXPECT_EQ(MakeArchiveSearchName(932, Text(sjis), 4, &dbcs), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dbcs.upper), 4), sjis);
    // The parity is the plain byte sum of the upper copy, here its four bytes unchanged.
    EXPECT_EQ(dbcs.parity, (0x83 + 0x61 + 0x95 + 0x5C));
}

TEST(ArchiveReader, Code932NamesFoundFromWideText) {
    const std::string sjisName = "\x83\x65\x83\x58\x83\x67.png";  // テスト.png
    // A version-3 archive stores no code page, so the reader uses 932 for this name.
    MemoryArchive a(ab::Build(ab::Dir{"", {{sjisName, ab::Bytes("pixels"), true}}, {}}, {3, 932, false}));
    ASSERT_EQ(a.result, 0);
    char member[64];
    size_t written = 0;
    const std::u16string wide = u"テスト.PNG";
    // The wide lookup text is converted to code page 932 and differs from the stored name only in
    // the case of the extension, which the lookup ignores.
    ASSERT_TRUE(ConvertCodePage(wide.data(), wide.size() * 2, kWideCodePage, member, sizeof member, 932, &written));
    std::vector<uint8_t> got;
    EXPECT_TRUE(ReadMember(&a.state, std::string(member, written), &got) && got == ab::Bytes("pixels"));
    FindData found;
    ArchiveFindState* f = FindFirstInArchive(&a.state, Text("*"), 1, &found);
    ASSERT_NE(f, nullptr);
    // A search reports the name as written, not its upper copy, converted back to wide text.
    EXPECT_EQ(std::u16string(found.name), u"テスト.png") << "the name as written, in wide text";
    FindCloseInArchive(f);
}

TEST(ArchiveReader, DirectoryWalks) {
    MemoryArchive a(ab::Build(SampleTree(false), {5, 932, false}));
    ASSERT_EQ(a.result, 0);
    ArchiveState* s = &a.state;
    ArcFileEntry e;
    EXPECT_TRUE(FindArchiveEntry(s, Text("\\Sub\\Deep.wav"), 13, &e)) << "a leading separator walks from the root";
    EXPECT_TRUE(FindArchiveEntry(s, Text("Sub\\\\abc"), 8, &e)) << "two separators return to the root";
    EXPECT_FALSE(FindArchiveEntry(s, Text("abc\\x"), 5, &e)) << "a file is no directory";
    // Unlike a lookup, ChangeArchiveDirectory keeps the directory it moves to.
    EXPECT_EQ(ChangeArchiveDirectory(s, Text("Sub/Inner"), 9, 1, nullptr), 0);
    EXPECT_TRUE(FindArchiveEntry(s, Text("x.bin"), 5, &e)) << "relative to the current directory";
    EXPECT_TRUE(FindArchiveEntry(s, Text("x.bin"), 5, &e)) << "a lookup leaves the current directory";
    EXPECT_EQ(ChangeArchiveDirectory(s, Text(".."), 2, 1, nullptr), 0);
    EXPECT_TRUE(FindArchiveEntry(s, Text("Deep.wav"), 8, &e));
    EXPECT_EQ(ChangeArchiveDirectory(s, Text("/"), 1, 1, nullptr), 0);
    // Back at the root, .. has nowhere to go and fails.
    EXPECT_EQ(ChangeArchiveDirectory(s, Text(".."), 2, 1, nullptr), -1) << "the root has no parent";
    EXPECT_EQ(s->currentDirectory, 0u);
    // The walk enters Sub and then fails, and the current directory goes back to where it started,
    // 0 for the root.
    EXPECT_EQ(ChangeArchiveDirectory(s, Text("Sub/Nope"), 8, 1, nullptr), -1);
    EXPECT_EQ(s->currentDirectory, 0u) << "restored after a failed walk";
}

TEST(ArchiveReader, MemberLookupCorners) {
    // The root holds a file and a directory both named Same; Same holds x.bin and, again, a file and a
    // directory both named Both.
    ab::Dir same{
        "Same", {{"x.bin", ab::Bytes("x in Same")}, {"Both", ab::Bytes("file Both")}}, {ab::Dir{"Both", {}, {}}}};
    ab::Dir root{"", {{"abc", ab::Bytes("file abc")}, {"Same", ab::Bytes("file Same")}}, {same}};
    root.dirs.push_back(ab::Dir{"Sub", {{"Deep.wav", ab::Bytes("deep")}}, {}});
    // Versions 5 and 6 cover the 4-byte and 8-byte field layouts.
    for (int version : {5, 6}) {
        MemoryArchive a(ab::Build(root, {version, 932, false}));
        ASSERT_EQ(a.result, 0);
        struct Case {
            const char* path;
            const char* member;  // nullptr: no member
            const char* why;
        };
        const Case cases[] = {
            {"abc", "file abc", "a name without separator is a file of the current directory"},
            {"Same", "file Same", "a lone name looks at files only, so the file beside the directory"},
            {"Same\\x.bin", "x in Same", "a leading component walks into the directory of that name"},
            {"Same\\Both", nullptr, "every component names a directory, so the path names a directory"},
            {"Sub", nullptr, "a directory is no member"},
            {"Sub\\", nullptr, "every component names a directory"},
            {"\\", nullptr, "the root"},
            // The walk stops at a file in the middle of the path; that file is not what the path names.
            {"abc\\x", nullptr, "a file named as a middle component"},
            {"Sub\\Deep.wav\\more", nullptr, "a file named as a middle component"},
            {"Sub\\Deep.wav\\", nullptr, "a file before a closing separator"},
            {"Missing\\abc", nullptr, "no directory of that name"},
            {"\\Sub\\Deep.wav", "deep", "a leading separator walks from the root"},
            {"Sub\\\\abc", "file abc", "an empty component returns to the root"},
            {"sub/deep.WAV", "deep", "slashes and any case"},
            {"", nullptr, "an empty path"},
        };
        // ReadMember must succeed exactly when a member is expected, return its bytes and leave
        // the current directory at the root.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.path) + ": " + c.why + " (version " + std::to_string(version) + ")");
            std::vector<uint8_t> got;
            const bool found = ReadMember(&a.state, c.path, &got);
            EXPECT_EQ(found, c.member != nullptr);
            if (c.member) {
                EXPECT_EQ(got, ab::Bytes(c.member));
            }
            EXPECT_EQ(a.state.currentDirectory, 0u) << "a lookup puts the current directory back";
        }
    }
}

TEST(ArchiveReader, SearchesYieldEntriesThenDots) {
    MemoryArchive a(ab::Build(SampleTree(false), {6, 932, false}));
    ASSERT_EQ(a.result, 0);
    // Collects the names a search reports, in order, or nothing when the search cannot start.
    auto names = [&](const std::string& pattern) {
        std::vector<std::u16string> out;
        FindData d;
        ArchiveFindState* f = FindFirstInArchive(&a.state, Text(pattern), pattern.size(), &d);
        if (!f) return out;
        do out.push_back(d.name);
        while (FindNextInArchive(f, &d) == 0);
        FindCloseInArchive(f);
        return out;
    };
    // Entries come in stored order, with files before subdirectories as the builder writes them,
    // then . and ..; the root gives only . because it has no parent.
    EXPECT_EQ(names("Sub\\*"), (std::vector<std::u16string>{u"Deep.wav", u"Inner", u".", u".."}));
    EXPECT_EQ(names("*"), (std::vector<std::u16string>{u"Title.png", u"abc", u"abcd", u"Sub", u"."}));
    // Matching stops where the name ends, so "." also answers "*.png".
    EXPECT_EQ(names("*.png"), (std::vector<std::u16string>{u"Title.png", u"."}));
    EXPECT_TRUE(names("Nope\\*").empty());
    FindData d;
    // A pattern with no wildcard finds the one entry and reports its decoded size and that it is
    // not a directory.
    ArchiveFindState* f = FindFirstInArchive(&a.state, Text("sub/deep.wav"), 12, &d);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d.size, 70000u);
    EXPECT_EQ(d.isDirectory, 0u);
    FindCloseInArchive(f);
}

TEST(ArchiveReader, WildcardRules) {
    MemoryArchive a(ab::Build(ab::Dir{}, {5, 932, false}));
    ASSERT_EQ(a.result, 0);
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // Matching stops at the end of the shorter text, so ABC matches AB, AB matches ABC and X.PNGA
    // matches *.PNG; ? takes any one byte, and ** acts as *.
    const Case cases[] = {{"ABC", "AB", true},       {"AB", "ABC", true},       {"X.PNG", "*.PNG", true},
                          {"X.PNGA", "*.PNG", true}, {"X.WAV", "*.PNG", false}, {"ABC", "A?C", true},
                          {"ABC", "A?D", false},     {"ABC", "**C", true},      {"ABC", "*", true}};
    for (const Case& c : cases)
        EXPECT_EQ(
            MatchWildcard(&a.state, Text(c.name), std::strlen(c.name), Text(c.pattern), std::strlen(c.pattern)) == 0,
            c.match)
            << c.name << " ~ " << c.pattern;
}

TEST(ArchiveReader, MemoryModeLeavesTheCallersBytes) {
    // A version-4 archive with compressed members, opened from the caller's buffer, which must
    // compare equal to its copy after release.
    std::vector<uint8_t> bytes = ab::Build(SampleTree(true), {4, 932, false});
    const std::vector<uint8_t> before = bytes;
    ArchiveState s;
    ASSERT_EQ(OpenArchiveFromMemory(&s, bytes.data(), bytes.size(), 0, nullptr, nullptr), 0);
    std::vector<uint8_t> got;
    EXPECT_TRUE(ReadMember(&s, "Sub/Deep.wav", &got) && got == Pattern(70000, 4));
    ReleaseArchiveState(&s);
    EXPECT_EQ(bytes, before);
}

}  // namespace
