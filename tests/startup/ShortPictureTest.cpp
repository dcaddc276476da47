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
#include "tests/support/TestEnv.h"

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// A zlib stream of one stored block (at most 65535 bytes).
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out = {0x78, 0x01, 0x01};
    const auto n = static_cast<uint16_t>(data.size());
    out.insert(out.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                           static_cast<uint8_t>(~n >> 8)});
    out.insert(out.end(), data.begin(), data.end());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, b << 16 | a);
    return out;
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// An RGBA picture of side x side pixels whose image data holds its first row only (side <= 16383).
std::vector<uint8_t> shortPng(uint32_t side) {
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    put32(header, side);
    put32(header, side);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", zlibStored(std::vector<uint8_t>(1 + side * 4, 0)));
    chunk(file, "IEND", {});
    return file;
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
