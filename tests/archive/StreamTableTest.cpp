/*
 * Tests the host file layer: memory-stream and disk-file reads that count whole elements, their
 * seeks and end flags, name lookup on disk whatever the case, the function table's preference for
 * the sized directory query, and registration and teardown of the file handle type. The table test
 * restores the table it replaced, so later tests see the usual one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/host/Handles.h"
#include "platform/host/StreamTable.h"
#include "tests/support/TestEnv.h"

namespace {

TEST(MemoryStream, ElementReadsSeeksAndEnd) {
    const uint8_t data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MemoryStream* s = OpenMemoryStream(data, 10);
    ASSERT_NE(s, nullptr);
    auto h = reinterpret_cast<StreamHandle>(s);
    const FileStreamFunctions* f = GetMemoryStreamFunctions();
    uint8_t buf[12] = {};
    // With 4-byte elements and 3 asked for, 8 of the 10 bytes fit as whole elements, so 2 are
    // reported and the position moves to 8.
    EXPECT_EQ(f->read(buf, 4, 3, h), 2);
    EXPECT_EQ(f->read(buf, 4, 3, h), 1) << "the last two bytes count as one element";
    EXPECT_EQ(buf[0], 8);
    EXPECT_EQ(buf[1], 9);
    // Reaching position 10 does not set the end flag; only a read that finds nothing does, and the
    // seek below clears it again.
    EXPECT_EQ(f->atEnd(h), 0);
    EXPECT_EQ(f->read(buf, 4, 3, h), 0);
    EXPECT_EQ(f->atEnd(h), 1);
    EXPECT_EQ(f->seek(h, 7, 0, 7), 0);
    EXPECT_EQ(f->tell(h), 0) << "an unknown origin lands at the start";
    EXPECT_EQ(f->seek(h, 50, 0, 1), 0);
    EXPECT_EQ(f->tell(h), 10);
    EXPECT_EQ(f->atEnd(h), 0);
    f->seek(h, 0, 0, 0);
    EXPECT_EQ(f->read(buf, 0, 3, h), 0) << "element size 0";
    EXPECT_EQ(f->read(buf, SIZE_MAX / 2, 4, h), 1) << "an overflowing size copies only what is there";
    EXPECT_EQ(f->tell(h), 10);
    EXPECT_EQ(f->idle(h), 1);
    EXPECT_EQ(f->close(h), 0);
}

TEST(DiskFile, WholeElementsOnlyAndSeeks) {
    TempGameDir dir(false);
    std::ofstream(dir.file("ten.bin"), std::ios::binary).write("0123456789", 10);
    DiskFileStream* s = OpenDiskFile(u"ten.bin", 0, 1, 0);
    ASSERT_NE(s, nullptr);
    char buf[12] = {};
    EXPECT_EQ(ReadDiskFile(buf, 4, 3, s), 2);
    EXPECT_EQ(std::string(buf, 8), "01234567");
    EXPECT_EQ(ReadDiskFile(buf, 4, 3, s), 0) << "the last two bytes are never delivered as an element";
    EXPECT_EQ(DiskFileAtEnd(s), -1);
    // Unlike the memory stream, an unknown origin here is refused with -1.
    EXPECT_EQ(SeekDiskFile(s, 0, 7), -1);
    EXPECT_EQ(SeekDiskFile(s, 100, 0), 0);
    EXPECT_EQ(TellDiskFile(s), 10);
    EXPECT_EQ(DiskFileAtEnd(s), 0);
    // Offset -3 from origin 2 lands at 7, so a read of 1-byte elements returns the last 3 bytes.
    EXPECT_EQ(SeekDiskFile(s, -3, 2), 0);
    EXPECT_EQ(ReadDiskFile(buf, 1, 5, s), 3);
    EXPECT_EQ(ReadDiskFile(buf, 0, 5, s), 0);
    EXPECT_EQ(CloseDiskFile(s), 0);
    EXPECT_EQ(OpenDiskFile(u"missing.bin", 0, 1, 0), nullptr);
}

TEST(DiskFile, NamesAreFoundWhateverTheirCase) {
    TempGameDir dir(false);
    std::filesystem::create_directory(dir.file("Graphics"));
    std::ofstream(dir.file("Graphics/Ev_Opening01.png")) << "x";
    // The request has a ./ prefix, a backslash and different case, yet it opens
    // Graphics/Ev_Opening01.png, whose single byte gives fileSize 1.
    DiskFileStream* s = OpenDiskFile(u"./graphics\\EV_OPENING01.PNG", 0, 1, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fileSize, 1u);
    CloseDiskFile(s);
    FindData d;
    // The directory part of the pattern also matches whatever its case, and the name comes back as
    // it is on disk; only one file matches, so FindNext reports -1.
    SearchHandle search = FindFirstDiskFile(u"GRAPHICS/*.png", &d);
    ASSERT_NE(search, -1);
    EXPECT_EQ(std::u16string(d.name), u"Ev_Opening01.png");
    EXPECT_EQ(FindNextDiskFile(search, &d), -1);
    EXPECT_EQ(FindCloseDiskFile(search), 0);
}

TEST(StreamTable, GetDirectoryPrefersTheSizedQuery) {
    StreamFunctionTable custom = *GetStreamFunctionTable();
    // Static so that the captureless lambda, which converts to a plain function pointer, can count
    // its calls.
    static int sizedCalls = 0;
    custom.getDirectorySized = [](char16_t* buffer, size_t) {
        ++sizedCalls;
        buffer[0] = 0;
        return 0;
    };
    custom.getDirectory = [](char16_t*) { return -1; };
    const StreamFunctionTable saved = *GetStreamFunctionTable();
    InstallFileAccessFunctions(&custom);
    char16_t buffer[8];
    // Both queries are installed; the 0 coming back and the count of 1 show that the sized query
    // was used.
    EXPECT_EQ(StreamGetDirectory(buffer, sizeof buffer), 0);
    EXPECT_EQ(sizedCalls, 1);
    InstallFileAccessFunctions(&saved);
}

TEST(FileHandleType, RegistersOnceAndClosesWhatItsHandlesHoldWhenTornDown) {
    TempGameDir dir(false);
    std::ofstream(dir.file("held.bin"), std::ios::binary) << "held";
    InstallFileAccessFunctions(nullptr);
    // Counting live blocks first lets the last check show that teardown freed everything allocated
    // since.
    const size_t blocksBefore = KitLiveBlocks();
    ASSERT_EQ(RegisterFileHandleType(), 0);
    EXPECT_EQ(RegisterFileHandleType(), -1) << "registered already";

    // One handle holds a stream of the table, one a source with its own close, one a buffer.
    static void* closedWith = nullptr;
    int sourceTag = 0;
    const int streamHandle = CreateHandle(kFileHandleType);
    const int sourceHandle = CreateHandle(kFileHandleType);
    const int bufferHandle = CreateHandle(kFileHandleType);
    ASSERT_GT(streamHandle, 0);
    auto record = [](int h) { return static_cast<FileHandleRecord*>(HandleRecord(kFileHandleType, h)); };
    record(streamHandle)->stream = StreamOpen(u"held.bin", 0, 1, 0);
    ASSERT_NE(record(streamHandle)->stream, 0u);
    record(sourceHandle)->sourceClose = [](void* argument) {
        closedWith = argument;
        return 0;
    };
    record(sourceHandle)->sourceArgument = &sourceTag;
    record(bufferHandle)->ownedBuffer = KitAlloc(1000);

    // Only the source handle is deleted by hand; the stream and buffer handles are left to
    // TermFileHandleType.
    EXPECT_EQ(DeleteHandle(kFileHandleType, sourceHandle), 0);
    EXPECT_EQ(closedWith, &sourceTag) << "deleting a handle closes its source";
    EXPECT_EQ(TermFileHandleType(), 0);
    EXPECT_EQ(TermFileHandleType(), -1) << "not registered any more";
    EXPECT_EQ(KitLiveBlocks(), blocksBefore) << "the stream, the buffer and the records are all freed";
    EXPECT_EQ(CreateHandle(kFileHandleType), -1);
}

}  // namespace
