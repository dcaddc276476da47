// Replays the fuzz corpora (the seeds in fuzz/corpus and what tools/fuzz.sh has added in build/fuzz/corpus)
// through the fuzz targets' bodies, under this build's sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzTargets.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

size_t Replay(const std::string& target, int (*body)(const uint8_t*, size_t)) {
    size_t inputs = 0;
    for (const fs::path& folder :
         {fs::path(ProjectRoot()) / "fuzz/corpus" / target, fs::path(ProjectRoot()) / "build/fuzz/corpus" / target}) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& file : fs::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(file.path().string());
            body(bytes.data(), bytes.size());
            ++inputs;
        }
    }
    return inputs;
}

TEST(FuzzCorpus, ArchiveInputsReplayCleanly) { EXPECT_GT(Replay("archive", fuzz_targets::Archive), 0u); }
TEST(FuzzCorpus, LzInputsReplayCleanly) { EXPECT_GT(Replay("lz", fuzz_targets::Lz), 0u); }

}  // namespace
