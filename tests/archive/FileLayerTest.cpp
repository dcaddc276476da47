/*
 * Checks the layer that serves a game path from an archive named after its folder, or else from
 * the disk. The fixture writes Graphics.dat, holding a compressed A.png and Sub/C.png, beside a
 * loose Graphics folder with A.png and B.png. It then lets ArchiveLayerTest set up the layer,
 * whose Read and Names helpers the tests use. The tests cover lookup order and path forms, archive
 * reference counts and caching, the open-stream limit, invalid handles, the archive extension
 * setting, the game-folder boundary, path lengths and searches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "archive/FileLayer.h"
#include "archive/FullPath.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/archive/ArchiveLayerTest.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/support/TestEnv.h"

namespace ab = archive_builder;
namespace fs = std::filesystem;

namespace {

// A game folder with Graphics.dat (member A.png) beside a loose Graphics/ folder.
class FileLayer : public ArchiveLayerTest {
protected:
    void SetUp() override {
        fs::create_directory(dir.file("Graphics"));
        loose("Graphics/A.png", "loose A");
        loose("Graphics/B.png", "loose B");
        ab::Dir root{
            "", {{"A.png", ab::Bytes("archived A"), true}}, {ab::Dir{"Sub", {{"C.png", ab::Bytes("archived C")}}, {}}}};
        ab::WriteFile(dir.file("Graphics.dat"), ab::Build(root, {5, 932, false}));
        // The base SetUp runs only after every file is written, so the layer starts with both the
        // archive and the loose folder on disk.
        ArchiveLayerTest::SetUp();
    }

    void loose(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }

    // Looks up the archive covering A.png and drops the reference the lookup took, so the count
    // reported afterwards reflects open streams alone. Returns -1 when no archive is found.
    static int ArchiveIndex() {
        int index = -1;
        if (FindArchiveForPath(u"./Graphics/A.png", &index, nullptr, 0) != 0) return -1;
        ReleaseArchiveReference(index);
        return index;
    }
};

TEST_F(FileLayer, ArchiveFirstThenLooseFile) {
    EXPECT_EQ(Read(u"./Graphics/A.png"), "archived A");
    const int index = ArchiveIndex();
    ASSERT_GE(index, 0);
    // B.png is missing from Graphics.dat, so it is read from disk.
    EXPECT_EQ(Read(u"./Graphics/B.png"), "loose B") << "a member the archive lacks comes from the disk";
    // Finished reads leave no reference on the archive behind.
    EXPECT_EQ(ArchiveReferenceCount(index), 0);
    EXPECT_EQ(Read(u"./Graphics/Sub/C.png"), "archived C");
    EXPECT_EQ(Read(u"./Graphics/None.png"), "<none>");
}

TEST_F(FileLayer, PathFormsFindTheSameMember) {
    // Lower case, backslashes, "." and ".." segments, and doubled slashes all reach the archived
    // A.png, as does the absolute path below.
    for (const char16_t* path :
         {u"./graphics/a.png", u".\\GRAPHICS\\A.PNG", u"Graphics/../Graphics/./A.png", u"Graphics//A.png"}) {
        EXPECT_EQ(Read(path), "archived A") << WideToUtf8(path);
    }
    std::u16string absolute = Utf8ToWide(dir.path()) + u"/Graphics/A.png";
    EXPECT_EQ(Read(absolute.c_str()), "archived A");
}

TEST_F(FileLayer, ArchivesAreCachedAndReleasedByReference) {
    StreamHandle a = StreamOpen(u"./Graphics/A.png", 0, 1, 0);
    StreamHandle c = StreamOpen(u"./Graphics/Sub/C.png", 0, 1, 0);
    ASSERT_NE(a, 0u);
    ASSERT_NE(c, 0u);
    // Handles to archive members carry the top four bits 0xF0000000.
    EXPECT_EQ(a & 0xF0000000u, 0xF0000000u);
    const int index = ArchiveIndex();
    EXPECT_EQ(ArchiveReferenceCount(index), 2);
    StreamClose(a);
    StreamClose(c);
    EXPECT_EQ(ArchiveReferenceCount(index), 0);
    // Once both streams are closed the count drops to 0, but the archive stays loaded until
    // FreeUnusedArchives.
    EXPECT_EQ(LiveArchiveCount(), 1) << "an unreferenced archive stays cached";
    FreeUnusedArchives();
    EXPECT_EQ(LiveArchiveCount(), 0);
    EXPECT_EQ(Read(u"./Graphics/A.png"), "archived A") << "reopened after being freed";
}

TEST_F(FileLayer, SlotLimit) {
    // The log is closed so that it opens again as Log.txt in the temporary folder.
    plat::closeLogFile();  // the log opens afresh in this folder
    EnableLogFile(1);
    std::vector<StreamHandle> open;
    for (int i = 0; i < kMaxOpenPathFiles; ++i) {
        StreamHandle h = StreamOpen(u"./Graphics/Sub/C.png", 0, 1, 0);
        ASSERT_NE(h, 0u) << i;
        open.push_back(h);
    }
    // Once kMaxOpenPathFiles streams are open, another open returns 0 and writes the limit message
    // to the log. Closing one stream frees a slot for the next open.
    EXPECT_EQ(StreamOpen(u"./Graphics/Sub/C.png", 0, 1, 0), 0u);
    std::stringstream log;
    log << std::ifstream(dir.file("Log.txt")).rdbuf();
    EXPECT_NE(log.str().find("同時に開けるファイルの数が限界を超えました"), std::string::npos);
    StreamClose(open.back());
    open.pop_back();
    StreamHandle again = StreamOpen(u"./Graphics/Sub/C.png", 0, 1, 0);
    EXPECT_NE(again, 0u);
    open.push_back(again);
    for (StreamHandle h : open) StreamClose(h);
    EnableLogFile(0);
    plat::closeLogFile();
}

TEST_F(FileLayer, BadHandlesFail) {
    StreamHandle closed = StreamOpen(u"./Graphics/A.png", 0, 1, 0);
    StreamClose(closed);
    char buf[4];
    for (StreamHandle h :
         {StreamHandle{0}, StreamHandle{1}, StreamHandle{0xF0000000u | 40000u}, closed, StreamHandle{0x0FFFFFFFu}}) {
        EXPECT_EQ(StreamRead(buf, 1, 4, h), -1);
        EXPECT_EQ(StreamSeek(h, 0, 0), -1);
        EXPECT_EQ(StreamTell(h), -1);
        EXPECT_EQ(StreamAtEnd(h), -1);
        EXPECT_EQ(StreamIdle(h), -1);
        EXPECT_EQ(StreamClose(h), -1);
    }
    StreamHandle h = StreamOpen(u"./Graphics/A.png", 0, 1, 0);
    EXPECT_EQ(StreamRead(buf, 0, 4, h), 0) << "element size 0";
    // SIZE_MAX / 2 times 4 does not fit in size_t, so the read is refused rather than sized by a
    // wrapped product.
    EXPECT_EQ(StreamRead(buf, SIZE_MAX / 2, 4, h), -1) << "size times count overflows";
    EXPECT_EQ(StreamRead(buf, 4, 1, h), 1);
    EXPECT_EQ(StreamTell(h), 4);
    StreamClose(h);
}

TEST_F(FileLayer, ExtensionRules) {
    loose("Graphics/D.png", "loose D");
    ab::WriteFile(dir.file("Graphics.ARC"), ab::Build(ab::Dir{"", {{"D.png", ab::Bytes("arc D")}}, {}}));
    // With the extension "dat", Graphics.ARC is not used and the loose D.png is read.
    EXPECT_EQ(Read(u"./Graphics/D.png"), "loose D");
    SetArchiveExtension(std::string(64, 'x').c_str());
    EXPECT_EQ(Read(u"./Graphics/D.png"), "arc D") << "64 characters clear the extension";
    SetArchiveExtension(std::string(63, 'x').c_str());
    EXPECT_EQ(Read(u"./Graphics/D.png"), "loose D") << "63 characters are kept";
    // Sets the extension back to "dat", so the tests that follow find Graphics.dat.
    SetArchiveExtension("dat");
}

TEST_F(FileLayer, ArchiveNameMatchedWithoutCase) {
    fs::rename(dir.file("Graphics.dat"), dir.file("graphics.DAT"));
    EXPECT_EQ(Read(u"./Graphics/A.png"), "archived A");
}

TEST_F(FileLayer, ArchivesAboveTheGameFolderAreIgnored) {
    // The game runs in <tmp>/game; <tmp>/game.dat would cover every path of it.
    fs::create_directories(dir.file("game/Graphics"));
    std::ofstream(dir.file("game/Graphics/A.png")) << "game A";
    // game.dat in the parent folder holds a Graphics/A.png that would shadow the game's own file
    // if it were used.
    ab::Dir outer{"", {}, {ab::Dir{"Graphics", {{"A.png", ab::Bytes("planted")}}, {}}}};
    ab::WriteFile(dir.file("game.dat"), ab::Build(outer));
    // The layer is shut down before the working folder changes and started again afterwards, so it
    // takes game as its folder.
    TermArchiveDirectoryLayer();
    fs::current_path(dir.file("game"));
    ASSERT_EQ(InitArchiveDirectoryLayer(), 0);
    EXPECT_EQ(Read(u"./Graphics/A.png"), "game A");
    EXPECT_EQ(Read((Utf8ToWide(dir.path()) + u"/game/Graphics/A.png").c_str()), "game A");
}

TEST_F(FileLayer, OverlongPathsFail) {
    // A 1535-character file name is refused at open.
    std::u16string longName(1535, u'a');
    EXPECT_EQ(StreamOpen((u"./Graphics/" + longName).c_str(), 0, 1, 0), 0u);
    std::u16string deep = u"./Graphics";
    while (deep.size() < 1600) deep += u"/abcdefgh";
    char16_t out[kFullPathRoom / 2];
    // A path grown past 1600 characters does not fit, so -1 is returned.
    EXPECT_EQ(MakeFullPath(deep.c_str(), out, sizeof out, u"/base"), -1);
    EXPECT_EQ(MakeFullPath(u"./x/../y", out, sizeof out, u"/base"), 0);
    EXPECT_EQ(std::u16string(out), u"/base/y");
    // 8 bytes hold only four char16_t units, too few for "/base/a".
    EXPECT_EQ(MakeFullPath(u"a", out, 8, u"/base"), -1) << "no room for the result";
    EXPECT_EQ(MakeArchiveFullPath(u"/opt/game/./Graphics/a.png", out, sizeof out), 0);
    // The archive form drops "." segments and turns ASCII letters to capitals.
    EXPECT_EQ(std::u16string(out), u"/OPT/GAME/GRAPHICS/A.PNG");
}

TEST_F(FileLayer, SearchesInArchivesAndOnDisk) {
    // With Graphics.dat covering the folder, the search lists only the archive's A.png; the loose
    // B.png does not appear.
    EXPECT_EQ(Names(u"./Graphics/*.png"), (std::vector<std::u16string>{u"A.png", u"."}));
    EXPECT_EQ(Names(u"./Graphics/Sub/*"), (std::vector<std::u16string>{u"C.png", u".", u".."}));
    EXPECT_EQ(ArchiveReferenceCount(ArchiveIndex()), 0);
    // A search at the top level lists the archive file itself from the disk.
    EXPECT_EQ(Names(u"./*.dat"), (std::vector<std::u16string>{u"Graphics.dat"}));
}

}  // namespace
