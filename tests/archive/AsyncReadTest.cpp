// The disk reader's read-ahead and asynchronous modes and the asynchronous member reads: the same
// bytes as synchronous reads, the idle test, and the operations that complete a pending read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "archive/FileLayer.h"
#include "platform/host/HostFiles.h"
#include "platform/host/StreamTable.h"
#include "tests/archive/ArchiveLayerTest.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/support/TestEnv.h"

using namespace archive_test;
namespace ab = archive_builder;

namespace {

// Releases the reader threads at the end of a scope, whatever the test did.
struct HeldReaders {
    // Holding the disk readers keeps a queued asynchronous read pending. The tests can then see
    // the state between the call that returns a count and the work that fills the buffer. The
    // destructor lets the readers go even when an assertion leaves the test early.
    HeldReaders() { HoldDiskReadersForTest(true); }
    ~HeldReaders() { HoldDiskReadersForTest(false); }
};

// Polls the given idle test once a millisecond until it reports exactly 1. Any other value keeps
// it looping, so a stream that never turns idle hangs the test rather than failing it.
void WaitIdle(const std::function<int()>& idle) {
    while (idle() != 1) SleepMilliseconds(1);
}

// Holds the read-ahead and asynchronous flags passed to OpenDiskFile. kModes covers all four
// combinations, and the second test picks the asynchronous ones by index 2 and 3, so the order of
// kModes matters.
struct Mode {
    const char* name;
    int readAhead;
    int async;
};
const Mode kModes[] = {
    {"plain", 0, 0}, {"read-ahead", 1, 0}, {"asynchronous", 0, 1}, {"read-ahead, asynchronous", 1, 1}};

// A 300 KB file: more than two read-ahead caches.
class DiskReaderModes : public ::testing::Test {
protected:
    // Writes the pattern to data.bin in the temporary folder, which the tests then open by a
    // relative name.
    void SetUp() override {
        std::ofstream(dir.file("data.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    TempGameDir dir{false};
    const std::vector<uint8_t> data = Pattern(300 * 1024, 7);
};

TEST_F(DiskReaderModes, EveryModeReadsTheSameBytes) {
    struct Step {
        int64_t seek;  // -1: no seek
        int origin;
        size_t elementSize, count;
    };
    // Each step optionally seeks, then reads count elements of elementSize; seek -1 with origin 0
    // means read on from the current position. Example with 307200 bytes: the seek of -5 from the
    // end (origin 2) lands at 307195, where 5 / 4 gives one whole element. The position becomes
    // 307199, and the final step then finds no whole element and reads nothing.
    std::vector<Step> steps;
    for (int i = 0; i < 20; ++i) steps.push_back({-1, 0, 1, 4096});  // small reads in a row: from the cache
    steps.push_back({-1, 0, 1, 200 * 1024});                         // larger than the cache
    steps.push_back({1000, 0, 1, 10});                               // back again
    steps.push_back({131070, 0, 4, 3});                              // across the end of a cache
    steps.push_back({-5, 2, 4, 3});                                  // one whole element before the end
    steps.push_back({-1, 0, 4, 3});                                  // at the end
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        DiskFileStream* s = OpenDiskFile(u"data.bin", mode.readAhead, 1, mode.async);
        ASSERT_NE(s, nullptr);
        uint64_t position = 0;
        for (const Step& step : steps) {
            // After a seek the expected position is taken from TellDiskFile, not computed, so
            // later checks compare the reads against what the reader itself reports.
            if (step.seek != -1 || step.origin != 0) {
                ASSERT_EQ(SeekDiskFile(s, step.seek, step.origin), 0);
                position = static_cast<uint64_t>(TellDiskFile(s));
            }
            const uint64_t left = data.size() - position;
            // Only complete elements before the end are counted; a trailing partial element limits
            // both the expected return value and the bytes compared.
            const size_t whole = std::min<uint64_t>(step.count, left / step.elementSize);
            // The 0xEE fill makes bytes the reader never wrote stand out in the comparison.
            std::vector<uint8_t> buffer(step.elementSize * step.count, 0xEE);
            ASSERT_EQ(ReadDiskFile(buffer.data(), step.elementSize, step.count, s), static_cast<int64_t>(whole));
            // In the asynchronous modes the count comes back before the bytes land, so the buffer
            // is compared only once the stream reports idle.
            WaitIdle([s] { return DiskFileIdle(s); });
            const auto from = data.begin() + static_cast<long>(position);
            ASSERT_TRUE(std::equal(from, from + static_cast<long>(whole * step.elementSize), buffer.begin()))
                << "at " << position;
            position += whole * step.elementSize;
            ASSERT_EQ(TellDiskFile(s), static_cast<int64_t>(position));
        }
        EXPECT_EQ(DiskFileAtEnd(s), -1);
        EXPECT_EQ(CloseDiskFile(s), 0);
    }
}

TEST_F(DiskReaderModes, AnAsynchronousReadRunsUntilIdleAndTheNextOperationWaitsForIt) {
    // Only the two asynchronous modes are tried, since a plain read finishes before it returns and
    // could not be caught pending.
    for (const Mode& mode : {kModes[2], kModes[3]}) {
        SCOPED_TRACE(mode.name);
        DiskFileStream* s = OpenDiskFile(u"data.bin", mode.readAhead, 1, mode.async);
        ASSERT_NE(s, nullptr);
        std::vector<uint8_t> first(5000, 0xEE), second(10, 0xEE);
        {
            HeldReaders hold;
            // With the readers held, the call still returns the full count, while the idle test
            // gives 0 and the buffer keeps its fill.
            EXPECT_EQ(ReadDiskFile(first.data(), 1, first.size(), s), 5000) << "the count comes at once";
            EXPECT_EQ(DiskFileIdle(s), 0);
            EXPECT_EQ(first, std::vector<uint8_t>(5000, 0xEE)) << "nothing is read while the readers are held";
        }
        // The next read waits for the first before it starts; closing waits for the second.
        EXPECT_EQ(ReadDiskFile(second.data(), 1, second.size(), s), 10);
        // The first buffer is checked only after the second read has returned, relying on that
        // read having waited for the first.
        EXPECT_TRUE(std::equal(first.begin(), first.end(), data.begin()));
        EXPECT_EQ(CloseDiskFile(s), 0);
        // The second read starts at byte 5000 because the first one moved the position there. It
        // is checked only after closing, which waits for it.
        EXPECT_TRUE(std::equal(second.begin(), second.end(), data.begin() + 5000));
    }
}

// Streamed archives with a plain and a compressed member, in a version keyed by file offset and one
// keyed by member.
class AsyncMembers : public ::testing::Test {
protected:
    TempGameDir dir{false};
    const std::vector<uint8_t> data = Pattern(70000, 3);

    // Opens member "m" of a streamed archive written in `version`.
    void openArchive(int version, bool compress) {
        // The 13-byte "pad" member comes before "m", so m does not begin at the archive's first
        // data byte. The second option is the code page, as in the other archive tests.
        ab::WriteFile(dir.file("a.dat"), ab::Build(ab::Dir{"", {{"pad", Pattern(13, 1)}, {"m", data, compress}}, {}},
                                                   {version, 932, false}));
        // Each case opens the archive into the same state; the loops release it before the next
        // case opens it.
        ASSERT_EQ(OpenArchiveStreamed(&archive, u"a.dat", nullptr), 0);
    }
    void TearDown() override { ReleaseArchiveState(&archive); }

    ArchiveState archive;
};

struct MemberCase {
    int version;
    bool compress;
};
const MemberCase kMemberCases[] = {{4, false}, {4, true}, {6, false}, {6, true}};

TEST_F(AsyncMembers, AsynchronousReadsGiveTheSynchronousBytes) {
    for (const MemberCase& c : kMemberCases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.compress ? " compressed" : " plain"));
        openArchive(c.version, c.compress);
        ArchiveMemberStream m;
        // The last argument is 1 here, as in every asynchronous test, where ReadMember in the
        // support header passes 0.
        ASSERT_EQ(OpenArchiveMember(&m, &archive, Text("m"), 1, 1), 0);
        std::vector<uint8_t> got;
        std::vector<uint8_t> chunk(777);
        // From offset 7 the member has 69993 bytes left: 90 full chunks of 777 bytes, then 63,
        // then a read returning 0 ends the loop.
        SeekArchiveMember(&m, 7, 0);  // reads start in the middle of a key run
        uint64_t n;
        while ((n = ReadArchiveMember(&m, chunk.data(), chunk.size())) > 0) {
            WaitIdle([&m] { return ArchiveMemberIdle(&m); });
            got.insert(got.end(), chunk.begin(), chunk.begin() + static_cast<long>(n));
        }
        EXPECT_TRUE(std::equal(got.begin(), got.end(), data.begin() + 7) && got.size() == data.size() - 7);
        EXPECT_EQ(ArchiveMemberAtEnd(&m), -1);
        CloseArchiveMember(&m);
        ReleaseArchiveState(&archive);
    }
}

TEST_F(AsyncMembers, TheIdleTestCompletesAFinishedRead) {
    for (const MemberCase& c : kMemberCases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.compress ? " compressed" : " plain"));
        openArchive(c.version, c.compress);
        ArchiveMemberStream m;
        {
            HeldReaders hold;
            ASSERT_EQ(OpenArchiveMember(&m, &archive, Text("m"), 1, 1), 0);
            // A compressed member queues the read of its stored bytes during the open, leaving one
            // read pending and the member busy. A plain member opens with nothing pending.
            EXPECT_EQ(m.pending, c.compress ? 1u : 0u) << "a compressed member's stored bytes are read at open";
            EXPECT_EQ(ArchiveMemberIdle(&m), c.compress ? 0 : 1);
        }
        WaitIdle([&m] { return ArchiveMemberIdle(&m); });
        EXPECT_EQ(m.pending, 0u);
        SeekArchiveMember(&m, 7, 0);
        std::vector<uint8_t> buffer(100, 0xEE);
        {
            HeldReaders hold;
            EXPECT_EQ(ReadArchiveMember(&m, buffer.data(), 100), 100u);
            // Once a compressed member is decoded, its reads leave nothing pending; a plain
            // member's read leaves pending at 2 until completed.
            EXPECT_EQ(m.pending, c.compress ? 0u : 2u) << "a decoded member is served from memory";
            EXPECT_EQ(ArchiveMemberIdle(&m), c.compress ? 1 : 0);
        }
        WaitIdle([&m] { return ArchiveMemberIdle(&m); });
        // The bytes are compared only after idle, because a pending read's data is unscrambled
        // when it completes.
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), data.begin() + 7)) << "unscrambled when completed";
        CloseArchiveMember(&m);
        ReleaseArchiveState(&archive);
    }
}

TEST_F(AsyncMembers, EveryOtherOperationCompletesAPendingRead) {
    struct Operation {
        const char* name;
        std::function<void(ArchiveMemberStream*)> run;
    };
    uint8_t scratch[4];
    // Each operation meets a fresh stream whose 100-byte read at offset 7 is still pending. Tell
    // therefore expects 7 + 100 = 107, seek moves 0 from the current position, and at-end expects
    // 0 because 107 is short of 70000.
    const Operation operations[] = {
        {"tell", [](ArchiveMemberStream* m) { EXPECT_EQ(TellArchiveMember(m), 107u); }},
        {"seek", [](ArchiveMemberStream* m) { SeekArchiveMember(m, 0, 1); }},
        {"at-end", [](ArchiveMemberStream* m) { EXPECT_EQ(ArchiveMemberAtEnd(m), 0); }},
        {"read", [&scratch](ArchiveMemberStream* m) { EXPECT_EQ(ReadArchiveMember(m, scratch, 4), 4u); }},
        {"close", [](ArchiveMemberStream* m) { CloseArchiveMember(m); }},
    };
    // Only plain members are used, since a compressed member serves reads from memory and leaves
    // no read pending to complete.
    for (int version : {4, 6}) {
        openArchive(version, false);
        for (const Operation& op : operations) {
            SCOPED_TRACE(std::to_string(version) + " " + op.name);
            ArchiveMemberStream m;
            ASSERT_EQ(OpenArchiveMember(&m, &archive, Text("m"), 1, 1), 0);
            SeekArchiveMember(&m, 7, 0);
            std::vector<uint8_t> buffer(100, 0xEE);
            {
                HeldReaders hold;
                ASSERT_EQ(ReadArchiveMember(&m, buffer.data(), 100), 100u);
            }
            op.run(&m);  // waits for the read and unscrambles it
            EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), data.begin() + 7));
            CloseArchiveMember(&m);
        }
        ReleaseArchiveState(&archive);
    }
}

using AsyncFileLayer = ArchiveLayerTest;

TEST_F(AsyncFileLayer, LooseFilesAndMembersReadAsynchronouslyThroughTheTable) {
    const std::vector<uint8_t> data = Pattern(200000, 5);
    std::filesystem::create_directory(dir.file("Loose"));
    ab::WriteFile(dir.file("Loose/L.bin"), data);
    ab::WriteFile(dir.file("Packed.dat"), ab::Build(ab::Dir{"", {{"P.bin", data, true}}, {}}, {6, 932, false}));
    // Each path is read with and without read-ahead. The loose file comes from disk; the packed
    // one is found through Packed.dat covering the Packed folder.
    for (const char16_t* path : {u"./Loose/L.bin", u"./Packed/P.bin"}) {
        for (int readAhead : {0, 1}) {
            SCOPED_TRACE(WideToUtf8(path) + (readAhead ? " read-ahead" : ""));
            StreamHandle h = StreamOpen(path, readAhead, 1, 1);
            ASSERT_NE(h, 0u);
            std::vector<uint8_t> got(data.size() + 10, 0xEE);
            size_t filled = 0;
            int64_t n;
            // 200000 bytes arrive as three 65536-byte reads and one of 3392. Each count is added
            // only after the stream is idle, and a return of 0 or -1 ends the loop.
            while ((n = StreamRead(got.data() + filled, 1, 65536, h)) > 0) {
                WaitIdle([h] { return StreamIdle(h); });
                filled += static_cast<size_t>(n);
            }
            EXPECT_EQ(filled, data.size());
            EXPECT_TRUE(std::equal(data.begin(), data.end(), got.begin()));
            EXPECT_EQ(StreamClose(h), 0);
        }
    }
}

TEST_F(AsyncFileLayer, ThreadsReadThroughTheLayerAtOnce) {
    const std::vector<uint8_t> data = Pattern(40000, 9);
    std::filesystem::create_directory(dir.file("Loose"));
    ab::WriteFile(dir.file("Loose/L.bin"), data);
    ab::WriteFile(dir.file("Packed.dat"),
                  ab::Build(ab::Dir{"", {{"P.bin", data, true}, {"Q.bin", data, false}}, {}}, {5, 932, false}));
    const char16_t* const paths[] = {u"./Loose/L.bin", u"./Packed/P.bin", u"./Packed/Q.bin"};
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    // Four threads each make 30 opens, varying path, read-ahead and asynchronous mode by the loop
    // counters. Each thread counts failures in its own slot, so no counter is shared between
    // threads.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 30; ++i) {
                const int async = (i + t) % 2;
                // `i % 3 == 0` turns read-ahead on for i = 0, 3, …, 27: ten of each thread's
                // thirty opens.
                StreamHandle h = StreamOpen(paths[(i + t) % 3], i % 3 == 0, 1, async);
                std::vector<uint8_t> got(data.size());
                size_t filled = 0;
                int64_t n;
                while (h && (n = StreamRead(got.data() + filled, 1, 3000, h)) > 0) {
                    while (StreamIdle(h) != 1) SleepMilliseconds(1);
                    filled += static_cast<size_t>(n);
                }
                // A failed open, a short read or wrong bytes each count as one failure for that
                // open.
                if (!h || filled != data.size() || got != data) ++failures[static_cast<size_t>(t)];
                if (h) StreamClose(h);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
