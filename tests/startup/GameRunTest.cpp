// The whole start-up and frame loop, headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Entry.h"
#include "app/Game.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/TestEnv.h"

namespace {

const char* const kFiles[] = {"Game",  "Battle",      "Player",   "PlayerAttack", "SkillCommander",
                              "Enemy", "EnemyAttack", "SkillMST", "Others"};

// Writes the nine properties files into ./Properties, leaving out `skip`.
void writePropertiesFolder(int startScene, const std::string& skip = "") {
    std::filesystem::create_directory("Properties");
    for (const char* name : kFiles) {
        if (skip == name) continue;
        std::ofstream out(std::string("Properties/") + name + ".properties", std::ios::binary);
        out << "# " << name << "\n";
        if (std::string(name) == "Game") out << "startScene=" << startScene << "\n";
        if (std::string(name) == "Battle") out << "debug_LogPrint=0\n";  // the switch every log line reads
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Presses F9 during its update of frame `stopAt`.
class F9Scene : public Scene {
public:
    explicit F9Scene(int stopAt) : stopAt_(stopAt) {}
    int8_t update() override {
        if (++frames == stopAt_) TestSetKey(0x43, true);
        return 0;
    }
    int frames = 0;

private:
    int stopAt_;
};

class GameRun : public testing::Test {
protected:
    void SetUp() override {
        TestReleaseAllInput();
        dir_ = std::make_unique<TempGameDir>(false);
        ASSERT_EQ(InitializeLibrary(), 0);
    }
    void TearDown() override {
        ShutdownLibrary();
        TestReleaseAllInput();
        dir_.reset();
    }
    std::unique_ptr<TempGameDir> dir_;  // keeps the platform's Log.txt out of the project folder
};

TEST_F(GameRun, StartSceneMinusOneEndsAfterOneFrame) {
    writePropertiesFolder(-1);
    Game game;
    EXPECT_EQ(game.run(), 0);
    EXPECT_EQ(game.frameCount, 1u);
    EXPECT_EQ(game.sceneId, -1);
    EXPECT_EQ(game.current, nullptr);
    EXPECT_EQ(getProperty(gameProperties, "startScene"), -1);
}

TEST_F(GameRun, F9EndsTheRunAtTheEndOfThatFrame) {
    Game game;
    game.sceneId = 100;
    game.current = new F9Scene(5);
    game.runLoop();
    EXPECT_EQ(game.frameCount, 5u);
    EXPECT_EQ(game.current, nullptr);
}

// Runs the whole program in the current folder; started as a process of its own by the test below.
TEST(GameStart, DISABLED_RunProgramHere) { std::exit(runTalvrin()); }

// Runs this test program again for DISABLED_RunProgramHere in the current folder, with standard error
// going to stderr.txt there; returns the exit status (-1 when it did not exit normally).
int runProgramInFreshProcess() {
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        execl("/proc/self/exe", "test_startup", "--gtest_filter=GameStart.DISABLED_RunProgramHere",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(GameStart, MissingPropertiesFileIsReportedAndEndsWithAnError) {
    struct Case {
        std::string missing;
        std::string path;
        bool folder;  // a folder stands where the file should be
    } cases[] = {{"Game", "./Properties/Game.properties", false},
                 {"Others", "./Properties/Others.properties", false},
                 {"Battle", "./Properties/Battle.properties", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TempGameDir dir(false);
        writePropertiesFolder(-1, c.missing);
        if (c.folder) std::filesystem::create_directory(c.path);
        std::string expected = "Can't open file: " + c.path;
        EXPECT_EQ(runProgramInFreshProcess(), 1);
        EXPECT_NE(readFile("stderr.txt").find(expected), std::string::npos) << readFile("stderr.txt");
        EXPECT_NE(readFile("Log.txt").find(expected), std::string::npos) << readFile("Log.txt");
    }
}

TEST(GameStart, FullStartWithoutCursorFileRunsAndEnds) {
    TempGameDir dir(false);
    writePropertiesFolder(-1);  // no G_Cursor.cur: the system cursor stays
    EXPECT_EQ(runTalvrin(), 0);
}

// A save killed before its rename leaves "<name>.tmp" behind: the next start removes it, names it in
// Log.txt and leaves the save files themselves alone. The line is written once the properties are
// loaded, so it finds the log's own switch there.
TEST(GameStart, TemporaryFilesOfInterruptedSavesAreRemovedAtTheStart) {
    TempGameDir dir(false);
    writePropertiesFolder(-1);
    for (const char* name : {"Settings.sav.tmp", "Others.sav.tmp", "Skill.sav.tmp", "Settings.sav", "Other.tmp"})
        std::ofstream(name) << "half written";
    EXPECT_EQ(runProgramInFreshProcess(), 0);  // Log.txt opens in this folder
    const std::string log = readFile("Log.txt");
    for (const char* name : {"Settings.sav.tmp", "Others.sav.tmp", "Skill.sav.tmp"}) {
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
        EXPECT_NE(log.find(std::string(name) + " was left by an interrupted save; removed"), std::string::npos) << log;
    }
    EXPECT_EQ(log.find("is missing"), std::string::npos) << log;
    EXPECT_EQ(readFile("Settings.sav"), "half written");
    EXPECT_TRUE(std::filesystem::exists("Other.tmp"));
}

}  // namespace
