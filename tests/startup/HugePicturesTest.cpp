// Every picture of the game replaced by one whose header declares a huge size that its data cannot
// fill: the game starts, the title comes in within its usual frames, the process's memory stays far
// below the declared sizes, and Log.txt names every picture the start asked for. A picture whose data
// is too short for its size gets no handle, as it gets none outside a batch, so the start screen
// has nothing for its click to land on; a picture found damaged once decoded keeps its handle as a
// transparent stand-in of its size, which takes the click, and the menu comes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Entry.h"
#include "app/Game.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Title.h"
#include "tests/startup/PngFixture.h"
#include "tests/support/TestEnv.h"

namespace {

// How far the start in the child process came; its exit status.
enum Reached { NoTitle = 0, StartScreen = 1, Menu = 2 };

// Frames the title takes as the game ships: its start screen is up after 40 frames, and after the
// start click the menu is in within 120.
constexpr int kStartScreenFrames = 40;
constexpr int kMenuFrames = 120;

// A memory figure ("VmRSS", "VmHWM") of a process's status file, in kB; 0 when it cannot be read.
long statusKb(const std::string& status, const std::string& field) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return 0;
}

// The start as the game makes it, in the current folder, up to the title's menu; the paths of the
// pictures it asked for are written to asked.txt, and its peak memory (of this program alone, not
// of the process it was started from) to peak.txt. Run in a process of its own by the test below.
TEST(HugePictures, DISABLED_StartHere) {
    ASSERT_TRUE(startPlatformForTool("Talvrin Murvex"));
    TestRecordCosts(1);
    Reached reached = NoTitle;
    {
        Game game;
        game.frameFloorMicroseconds = 0;
        game.start();
        auto* title = dynamic_cast<Title*>(game.current);
        const auto frames = [&](int n, auto done) {
            for (int i = 0; i < n && !done(); ++i) game.runFrame();
            return done();
        };
        TestSetMousePosition(400, 300);
        if (title && (frames(kStartScreenFrames, [] { return false; }),
                      title->event->eventCounter == EventCount::TitleStartScreen)) {
            reached = StartScreen;
            TestSetMouseButtons(1);
            game.runFrame();
            TestSetMouseButtons(0);
            if (frames(kMenuFrames, [&] { return title->event->getVariable(EventVar::MenuState) == 1; }))
                reached = Menu;
        }
    }
    {
        std::ofstream asked("asked.txt");  // closed before the exit, which leaves the scope unwound
        for (const TestCost& cost : TestTakeCosts())
            if (cost.load) asked << cost.path << "\n";
    }
    TestRecordCosts(0);
    ShutdownLibrary();
    std::ofstream("peak.txt") << statusKb("/proc/self/status", "VmHWM") << "\n" << std::flush;
    std::exit(reached);
}

struct ChildRun {
    int status = -1;  // the exit status; -1 when it did not exit on its own
    long peakKb = 0;  // its peak resident memory
};

// Runs DISABLED_StartHere in the current folder. A child that goes past `limitKb` of memory is ended
// there, so that a fault does not take the machine's memory; its peak is then the most it was seen
// to hold.
ChildRun startInChild(long limitKb) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "test_startup", "--gtest_filter=HugePictures.DISABLED_StartHere",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    const std::string childStatus = "/proc/" + std::to_string(pid) + "/status";
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return run;
        run.peakKb = std::max(run.peakKb, statusKb(childStatus, "VmHWM"));
        if (statusKb(childStatus, "VmRSS") > limitKb) kill(pid, SIGKILL);
        usleep(10000);
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (long written = 0; std::ifstream("peak.txt") >> written) run.peakKb = written;
    return run;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HugePictures, TheTitleComesInWithLittleMemoryAndLogNamesThePictures) {
    const std::string root = ProjectRoot();
    ASSERT_TRUE(std::filesystem::is_directory(root + "/Graphics")) << "the game's pictures are needed";
    constexpr long kMemoryBoundKb = 500 * 1024;
    struct Case {
        const char* name;
        uint32_t side;       // 0: the project's own pictures, as they are
        size_t dataBytes;    // the image data each picture holds
        Reached reached;     // how far the start comes
        const char* reason;  // part of the Log.txt line of each picture
    } cases[] = {
        {"the project's pictures", 0, 0, Menu, ""},
        {"8192 x 8192 declared, 100 bytes of data", 8192, 100, StartScreen, "cannot hold"},
        {"4096 x 4096 declared, 100 bytes of data", 4096, 100, StartScreen, "cannot hold"},
        {"8000 x 8000 declared, 100 bytes of data", 8000, 100, StartScreen, "cannot hold"},
        // Enough data that it might hold the picture; it stops short once decoded.
        {"4096 x 4096 declared, data cut short at 80,000 bytes", 4096, 80000, Menu, "damaged or truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempGameDir dir(false);
        for (const char* data : {"Sounds", "Musics", "Properties"})
            std::filesystem::create_directory_symlink(std::filesystem::path(root) / data, data);
        if (c.side == 0) {
            std::filesystem::create_directory_symlink(std::filesystem::path(root) / "Graphics", "Graphics");
        } else {
            const std::vector<uint8_t> png = pngWithData(c.side, c.side, zlibCutShort(c.dataBytes));
            std::filesystem::create_directory("Graphics");
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/Graphics")) {
                const auto to = "Graphics" / std::filesystem::relative(entry.path(), root + "/Graphics");
                if (entry.is_directory()) std::filesystem::create_directories(to);
                else if (entry.path().extension() == ".png")
                    std::ofstream(to, std::ios::binary)
                        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
                else std::filesystem::copy_file(entry.path(), to);
            }
        }
        const ChildRun run = startInChild(4 * kMemoryBoundKb);
        std::printf("%s: exit %d, peak %ld MB\n", c.name, run.status, run.peakKb / 1024);
        EXPECT_EQ(run.status, c.reached) << "0: no title; 1: the start screen; 2: the menu; -1: ended";
        EXPECT_LT(run.peakKb, kMemoryBoundKb);
        if (c.side == 0) continue;
        const std::string log = fileText("Log.txt");
        std::set<std::string> asked;
        std::istringstream lines(fileText("asked.txt"));
        for (std::string path; std::getline(lines, path);) asked.insert(path);
        EXPECT_GT(asked.size(), 3u);
        for (const std::string& path : asked) {
            const size_t at = log.find("\"" + path + "\": ");
            ASSERT_NE(at, std::string::npos) << path << "\n" << log;
            EXPECT_NE(log.substr(at, log.find('\n', at) - at).find(c.reason), std::string::npos)
                << log.substr(at, log.find('\n', at) - at);
        }
    }
}

}  // namespace
