// LzDecode throughput on about 50 MB of mixed data, beside memcpy and beside liblz4 decompressing the
// same data, all in one run. Each figure is the best of several passes, in MB/s of decoded output.
#include <lz4.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "archive/ArchiveFormat.h"
#include "tests/archive/ArchiveBuilder.h"
#include "tools/CommandLine.h"

namespace {

// Text, picture-like rows, runs, structured records and noise, in blocks of varied sizes.
std::vector<uint8_t> MixedData(size_t total) {
    // The fixed seed makes the data, and so both compressed sizes, the same on every run.
    std::mt19937 rng(12345);
    const char* words[] = {"the ",   "archive ", "stream ", "member ", "of ", "player ", "enemy ", "stage ",
                           "sound ", "picture ", "and ",    "with ",   "\n",  "a ",      "skill ", "event "};
    std::vector<uint8_t> out;
    out.reserve(total);
    while (out.size() < total) {
        // Blocks run from 4096 to 69631 bytes.
        size_t block = 4096 + rng() % 65536;
        // Cases 0 to 3 (four in ten) are text, 4 to 6 picture rows, 7 a run, 8 records and 9
        // noise.
        switch (rng() % 10) {
            case 0:
            case 1:
            case 2:
            case 3:  // text
                while (block > 0) {
                    const char* w = words[rng() % 16];
                    size_t n = std::strlen(w);
                    out.insert(out.end(), w, w + n);
                    // The last word may overshoot the block; the clamp ends the loop, and the
                    // final resize trims any overshoot at the end of the data.
                    block = block > n ? block - n : 0;
                }
                break;
            case 4:
            case 5:
            case 6: {  // picture rows: gradients with a little noise
                int width = 64 + static_cast<int>(rng() % 256);
                for (size_t i = 0; i < block; ++i) {
                    // x is the byte's place in a row of width * 4 bytes, so each 4 bytes share the
                    // value x / 4; about one byte in 16 gets 0 to 3 added.
                    int x = static_cast<int>(i % static_cast<size_t>(width * 4));
                    out.push_back(static_cast<uint8_t>(x / 4 + ((rng() % 16) == 0 ? rng() % 4 : 0)));
                }
                break;
            }
            case 7:
                out.insert(out.end(), block, static_cast<uint8_t>(rng()));  // a run
                break;
            case 8:  // records: a counter among fixed fields
                // This writes block / 16 records of 16 bytes, stopping early at total; the counter
                // goes in at offset 4 in the machine's byte order.
                for (uint32_t i = 0; out.size() < total && i < block / 16; ++i) {
                    uint8_t rec[16] = {0x44, 0x58, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
                    std::memcpy(rec + 4, &i, 4);
                    out.insert(out.end(), rec, rec + 16);
                }
                break;
            default:  // noise
                for (size_t i = 0; i < block; ++i) out.push_back(static_cast<uint8_t>(rng()));
        }
    }
    // The last block usually runs past total and is cut back to exactly total bytes.
    out.resize(total);
    return out;
}

template <typename F> double BestMegabytesPerSecond(size_t bytes, int passes, F&& run) {
    // The fastest pass counts. MB/s uses 1e6 bytes, so 52,428,800 bytes decoded in 10 ms gives
    // about 5243 MB/s.
    double best = 1e30;
    for (int i = 0; i < passes; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds < best) best = seconds;
    }
    return static_cast<double>(bytes) / 1e6 / best;
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_archive_lz\n"
    "LzDecode throughput on about 50 MB of mixed data, beside memcpy and liblz4, in MB/s.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_archive_lz", argc, argv, {}, kUsage); status >= 0) return status;
    // 50 << 20 is 52,428,800 bytes.
    const size_t size = 50u << 20;
    const std::vector<uint8_t> data = MixedData(size);
    const std::vector<uint8_t> ours = archive_builder::LzEncode(data);
    // LZ4_compressBound gives the worst-case compressed size, so the buffer always has room.
    std::vector<char> lz4(static_cast<size_t>(LZ4_compressBound(static_cast<int>(size))));
    const int lz4Size = LZ4_compress_default(reinterpret_cast<const char*>(data.data()), lz4.data(),
                                             static_cast<int>(size), static_cast<int>(lz4.size()));
    std::vector<uint8_t> out(size);
    const int passes = 10;

    double copy = BestMegabytesPerSecond(size, passes, [&] { std::memcpy(out.data(), data.data(), size); });
    bool ok = true;
    double lz = BestMegabytesPerSecond(size, passes, [&] {
        // Once a pass decodes a size other than the full input, ok stays false and the && skips
        // LzDecode in the remaining passes.
        ok = ok && LzDecode(ours.data(), ours.size(), out.data(), out.size()) == static_cast<int64_t>(size);
    });
    // The output is compared before the liblz4 passes overwrite it, so each decoder's result is
    // checked on its own.
    ok = ok && out == data;
    double four = BestMegabytesPerSecond(size, passes, [&] {
        ok = ok && LZ4_decompress_safe(lz4.data(), reinterpret_cast<char*>(out.data()), lz4Size,
                                       static_cast<int>(size)) == static_cast<int>(size);
    });
    ok = ok && out == data;

    std::printf("data: %.1f MB mixed; LzDecode stream %.1f MB (%.1f%%), lz4 %.1f MB (%.1f%%)\n", size / 1e6,
                ours.size() / 1e6, 100.0 * static_cast<double>(ours.size()) / static_cast<double>(size), lz4Size / 1e6,
                100.0 * lz4Size / static_cast<double>(size));
    std::printf("memcpy     %8.0f MB/s\n", copy);
    std::printf("LzDecode   %8.0f MB/s\n", lz);
    std::printf("liblz4     %8.0f MB/s\n", four);
    // The ratio compares the two decoders' best throughputs; any failed size or content check
    // appends the mismatch note and makes the exit status 1.
    std::printf("LzDecode / liblz4 = %.2f (target at least 0.33)%s\n", lz / four, ok ? "" : "  DECODE MISMATCH");
    return ok ? 0 : 1;
}
