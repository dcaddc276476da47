// A picture file whose header claims a large picture but whose data stops after one row fails
// without the decoder first filling the whole claimed size.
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

// An RGBA picture of side x side pixels whose image data holds its first row only (side <= 16383).
std::vector<uint8_t> shortPng(uint32_t side) {
    return pngWithData(side, side, zlibStored(std::vector<uint8_t>(1 + side * 4, 0)));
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
    const std::vector<uint8_t> png = shortPng(8000);  // 256 MB of pixels claimed, 32 KB given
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
