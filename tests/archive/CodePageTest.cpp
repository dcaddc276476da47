// Archives whose names are stored in each code page the format names, read and searched through the
// file layer, and conversions between more code pages than the host keeps converters open for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/FileLayer.h"
#include "platform/host/KitHost.h"
#include "tests/archive/ArchiveLayerTest.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/support/TestEnv.h"

namespace ab = archive_builder;

namespace {

const int kCodePages[] = {932, 936, 949, 950, 1252, 1200, 1201, 65001, 32764, 32766, 32767};

// ASCII text in the units of a code page, written out by hand.
std::string AsciiIn(int codePage, const std::string& ascii) {
    const size_t unit = codePage == 1200 || codePage == 1201 ? 2 : codePage == 32766 || codePage == 32767 ? 4 : 1;
    const bool bigEndian = codePage == 1201 || codePage == 32767;
    std::string out;
    for (char c : ascii) {
        std::string u(unit, '\0');
        u[bigEndian ? unit - 1 : 0] = c;
        out += u;
    }
    return out;
}

TEST(CodePages, EveryPairConvertsTwiceOver) {
    // 110 ordered pairs, far more than the converters kept open; the second lap finds the first lap's
    // converters closed again.
    for (int lap = 0; lap < 2; ++lap) {
        for (int from : kCodePages) {
            for (int to : kCodePages) {
                SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
                const std::string source = AsciiIn(from, "Abc.png");
                std::string out(64, '\0');
                size_t written = 0;
                ASSERT_TRUE(ConvertCodePage(source.data(), source.size(), from, out.data(), out.size(), to, &written));
                EXPECT_EQ(out.substr(0, written), AsciiIn(to, "Abc.png"));
            }
        }
    }
}

// A name of each code page: letters of its own script where it has them, and a lower-case letter.
struct Named {
    int codePage;
    std::string file;  // UTF-8
};
const Named kNames[] = {{932, "テストa.png"},   {936, "测试a.png"},     {949, "테스트a.png"}, {950, "測試a.png"},
                        {1252, "Cafèa.png"},    {1200, "テストa.png"},  {1201, "Ωmegaa.png"}, {65001, "Żółwa.png"},
                        {32764, "Garçona.png"}, {32766, "テストa.png"}, {32767, "Δέλταa.png"}};

using CodePageArchives = ArchiveLayerTest;

TEST_F(CodePageArchives, SearchOpenAndReadInEveryCodePage) {
    // Each code page's archive covers its own folder; every archive is written before any is read,
    // so the layer converts paths and names for all of them in turn, twice over.
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const Named& n = kNames[i];
        ab::Dir tree{"",
                     {{n.file, ab::Bytes("top " + n.file)}, {"plain.bin", ab::Bytes("plain")}},
                     {ab::Dir{"Sub", {{"in" + n.file, ab::Bytes("inner " + n.file)}}, {}}}};
        const int version = 4 + static_cast<int>(i % 3);
        ab::WriteFile(dir.file("Cp" + std::to_string(n.codePage) + ".dat"),
                      ab::Build(ab::Encoded(tree, n.codePage), {version, static_cast<uint64_t>(n.codePage), false}));
    }
    for (int lap = 0; lap < 2; ++lap) {
        for (const Named& n : kNames) {
            SCOPED_TRACE(std::to_string(n.codePage) + " " + n.file);
            const std::u16string folder = u"./Cp" + Utf8ToWide(std::to_string(n.codePage)) + u"/";
            const std::u16string written = Utf8ToWide(n.file);
            const std::u16string upper = Utf8ToWide(ab::UpperAscii(n.file));
            EXPECT_EQ(Read(folder + upper), "top " + n.file) << "looked up in capitals";
            EXPECT_EQ(Read(folder + u"Sub\\in" + written), "inner " + n.file);
            EXPECT_EQ(Read(folder + u"PLAIN.BIN"), "plain");
            EXPECT_EQ(Names(folder + u"*.PNG"), (std::vector<std::u16string>{written, u"."}));
            EXPECT_EQ(Names(folder + u"sub/?*"), (std::vector<std::u16string>{u"in" + written, u".", u".."}));
            EXPECT_EQ(Names(folder + written.substr(0, 1) + u"*.png"), (std::vector<std::u16string>{written}))
                << "a pattern with the code page's own letters";
            EXPECT_EQ(Names(folder + u"*.bin"), (std::vector<std::u16string>{u"plain.bin", u"."}));
            EXPECT_TRUE(Names(folder + u"nothing*").empty());
        }
    }
}

}  // namespace
