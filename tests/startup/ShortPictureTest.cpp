// A picture file whose header claims a large picture but whose data stops after a few rows fails
// without the decoder first filling the whole claimed size. The file holds enough data to pass the
// check of the data's size against the header's (which refuses a file that could never hold its
// picture before anything is decoded), so the decoder itself meets the short data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/startup/PngFixture.h"
#include "tests/support/TestEnv.h"

namespace {

// An RGBA picture of side x side pixels whose image data is `dataBytes` of stored (uncompressed)
// blocks, which decode to as many bytes, and then stops.
std::vector<uint8_t> shortPng(uint32_t side, size_t dataBytes) {
    return pngWithData(side, side, zlibCutShort(dataBytes));
}

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Loads short.png in the current folder; run in a fresh process by the test below, whose peak memory
// is its own. Exits 0 when the load failed without raising the peak by 64 MB, 1 when it failed after
// touching more, 2 when it did not fail.
TEST(ShortPicture, DISABLED_LoadHere) {
    ASSERT_EQ(InitializeLibrary(), 0);
    const long before = peakResidentKb();
    const int handle = LoadImageFile("short.png", 0);
    const long grown = peakResidentKb() - before;
    ShutdownLibrary();
    std::exit(handle != -1 ? 2 : grown < 64 * 1024 ? 0 : 1);
}

TEST(ShortPicture, FailsWithoutFillingTheClaimedSize) {
    TempGameDir dir(false);
    // 256 MB of pixels claimed; 300 KB given, more than the 248 KB that deflate could grow to 256 MB,
    // and nine rows when decoded.
    const std::vector<uint8_t> png = shortPng(8000, 300 * 1024);
    std::ofstream("short.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "test_startup", "--gtest_filter=ShortPicture.DISABLED_LoadHere",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the claimed size was filled; 2: the picture loaded";
}

}  // namespace
