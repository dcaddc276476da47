// A short soak of every listed start: the game's frame loop on seeded random input, run by the soak
// tool in a process of its own, so that a sanitizer report, a leak or a crash fails the test. The
// same seed must replay the same run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/TestEnv.h"
#include "tools/soak/SoakScenes.h"

namespace {

constexpr int kShortSoakFrames = 300;

struct ToolRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string output;
};

// Starts talvrin-soak (built beside this program) with the arguments; finish() waits for it.
class SoakToolRun {
public:
    explicit SoakToolRun(const std::string& arguments) {
        const std::filesystem::path tool =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "talvrin-soak";
        std::string command = "'";
        command.append(tool.string()).append("' --root '").append(ProjectRoot()).append("' ").append(arguments);
        pipe_ = popen(command.c_str(), "r");
    }
    ~SoakToolRun() { finish(); }
    SoakToolRun(const SoakToolRun&) = delete;
    SoakToolRun& operator=(const SoakToolRun&) = delete;

    const ToolRun& finish() {
        if (!pipe_) return run_;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe_)) run_.output += buffer;
        const int wait = pclose(pipe_);
        pipe_ = nullptr;
        if (WIFEXITED(wait)) run_.status = WEXITSTATUS(wait);
        return run_;
    }

private:
    FILE* pipe_ = nullptr;
    ToolRun run_;
};

ToolRun runSoakTool(const std::string& arguments) { return SoakToolRun(arguments).finish(); }

std::string fingerprintOf(const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex("fingerprint ([0-9a-f]+)")) ? m[1].str() : std::string();
}

class SoakEveryStart : public ::testing::TestWithParam<SoakStart> {};

TEST_P(SoakEveryStart, RunsItsFramesCleanly) {
    const SoakStart& start = GetParam();
    const ToolRun run = runSoakTool("--scene " + std::string(start.name) + " --frames " +
                                    std::to_string(kShortSoakFrames) + " --seed 7");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(": " + std::to_string(kShortSoakFrames) + " frames,"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Listed, SoakEveryStart, ::testing::ValuesIn(kSoakStarts),
                         [](const ::testing::TestParamInfo<SoakStart>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(Soak, TheSameSeedReplaysTheSameRun) {
    // The three runs go side by side, in a plain section: its input is live from the title card on
    // (the opening keeps it off for its whole story).
    const std::string arguments = "--scene 1@200 --frames 150 --seed ";
    SoakToolRun firstRun(arguments + "11"), againRun(arguments + "11"), otherRun(arguments + "12");
    const ToolRun first = firstRun.finish();
    const ToolRun again = againRun.finish();
    const ToolRun other = otherRun.finish();
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_FALSE(fingerprintOf(first.output).empty()) << first.output;
    EXPECT_EQ(fingerprintOf(again.output), fingerprintOf(first.output));
    EXPECT_NE(fingerprintOf(other.output), fingerprintOf(first.output));
}

TEST(Soak, RefusesWhatItCannotRun) {
    for (const char* arguments : {"--scene nowhere", "--frames 0", "--scene 1@x", "--bogus"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(runSoakTool(arguments).status, 2);
    }
}

}  // namespace
