// Each start of the game begins Log.txt afresh and keeps the last start's log beside it as
// Log.old.txt, so the reason for a refused save file is still there after the next start.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DeveloperLog.h"
#include "tests/saves/SavesTestSupport.h"

namespace {

// One start, made by startOnce below in a program of its own: the platform starts (which writes the
// first line of the log), this names the start in the log, and the platform shuts down.
TEST(PreviousLog, DISABLED_OneStart) { logForDevelopers("start %s", std::getenv("TALVRIN_SAVES_START_NAME")); }

// Starts this test program for DISABLED_OneStart in the current folder; true when it ended well.
bool startOnce(const std::string& name) {
    const std::string folder = std::filesystem::current_path().string();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv(kStartInFolder, folder.c_str(), 1);
        setenv("TALVRIN_SAVES_START_NAME", name.c_str(), 1);
        const int out = open("start-output.txt", O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        execl("/proc/self/exe", "test_saves", "--gtest_filter=PreviousLog.DISABLED_OneStart",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string text(const std::string& path) {
    const std::vector<uint8_t> bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(PreviousLog, EachStartKeepsTheLastStartsLogAsLogOld) {
    TempGameDir dir(false);
    ASSERT_TRUE(startOnce("one"));
    const std::string first = text("Log.txt");
    EXPECT_NE(first.find("start one"), std::string::npos) << first;
    EXPECT_FALSE(std::filesystem::exists("Log.old.txt"));

    ASSERT_TRUE(startOnce("two"));
    const std::string second = text("Log.txt");
    EXPECT_NE(second.find("start two"), std::string::npos) << second;
    EXPECT_EQ(second.find("start one"), std::string::npos) << second;
    EXPECT_EQ(text("Log.old.txt"), first);

    // Only the one before is kept.
    ASSERT_TRUE(startOnce("three"));
    EXPECT_EQ(text("Log.old.txt"), second);
    EXPECT_NE(text("Log.txt").find("start three"), std::string::npos) << text("Log.txt");

    // When the last log cannot be kept (a folder stands where Log.old.txt goes), it is not emptied:
    // this start's lines follow it, after a line that says why.
    const std::string third = text("Log.txt");
    std::filesystem::remove("Log.old.txt");
    std::filesystem::create_directory("Log.old.txt");
    writeBytes("Log.old.txt/inside", {1});
    ASSERT_TRUE(startOnce("four"));
    const std::string fourth = text("Log.txt");
    EXPECT_EQ(fourth.substr(0, third.size()), third);
    EXPECT_NE(fourth.find("The last start's log cannot be kept as Log.old.txt (", third.size()), std::string::npos)
        << fourth;
    EXPECT_NE(fourth.find("start four", third.size()), std::string::npos) << fourth;
    EXPECT_EQ(readBytes("Log.old.txt/inside"), std::vector<uint8_t>{1});
}

}  // namespace
