// The tools' and benchmarks' first look at their arguments: --help answers with the usage, an
// unknown option is refused, and neither is taken for a folder or a file. The check itself over a
// table of argument lists, then every tool and benchmark built beside this test program, each run
// in an empty folder with --help and with an option it does not know.
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/CommandLine.h"

namespace fs = std::filesystem;

TEST(CommandLineTest, HelpAndUnknownOptionsAreFoundWhereverTheyStand) {
    const std::vector<KnownOption> known = {{"--force"}, {"--frames", true}, {"-o", true}, {"--only="}};
    struct Case {
        std::vector<std::string> args;
        OptionCheck::Outcome outcome;
        std::string refused;
    };
    const Case cases[] = {
        {{}, OptionCheck::Go, ""},
        {{"root"}, OptionCheck::Go, ""},
        {{"root", "--force"}, OptionCheck::Go, ""},
        {{"--frames", "10", "-o", "out.png", "--only=saucer"}, OptionCheck::Go, ""},
        {{"--help"}, OptionCheck::Help, ""},
        {{"-h"}, OptionCheck::Help, ""},
        {{"root", "--force", "--help"}, OptionCheck::Help, ""},
        {{"--bogus", "--help"}, OptionCheck::Unknown, "--bogus"},  // the first one found answers
        {{"root", "--forse"}, OptionCheck::Unknown, "--forse"},
        {{"-x"}, OptionCheck::Unknown, "-x"},
        {{"--only"}, OptionCheck::Unknown, "--only"},  // the prefix form needs its '='
        {{"--force=1"}, OptionCheck::Unknown, "--force=1"},
        // A value is not looked at, whatever it looks like.
        {{"--frames", "--help"}, OptionCheck::Go, ""},
        {{"-o", "-weird.png"}, OptionCheck::Go, ""},
        // Negative numbers and "-" alone are arguments, not options.
        {{"3", "-100", "-0.5", "-.5", "-"}, OptionCheck::Go, ""},
        // A trailing option that takes a value is left to the program to refuse.
        {{"--frames"}, OptionCheck::Go, ""},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const OptionCheck check = checkOptions(c.args, known);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.refused, c.refused);
    }
}

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int status = -1;
    std::string out, err;
    bool folderEmpty = false;  // nothing was made in the folder it ran in
};

// Runs the program with one argument in a fresh empty folder.
Outcome runIn(const fs::path& program, const std::string& argument) {
    char pattern[] = "/tmp/talvrin-options-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    const fs::path outFile = folder.parent_path() / (folder.filename().string() + ".out");
    const fs::path errFile = folder.parent_path() / (folder.filename().string() + ".err");
    const std::string command = "cd '" + folder.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                program.string() + "' '" + argument + "' >'" + outFile.string() + "' 2>'" +
                                errFile.string() + "' </dev/null";
    Outcome o;
    const int raw = std::system(command.c_str());
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    o.out = readFile(outFile);
    o.err = readFile(errFile);
    o.folderEmpty = fs::is_empty(folder);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove(outFile, ignored);
    fs::remove(errFile, ignored);
    return o;
}

}  // namespace

TEST(CommandLineTest, EveryToolAndBenchmarkAnswersHelpAndRefusesAnUnknownOption) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::vector<fs::path> programs;
    for (const auto& [folder, prefix] : {std::pair{"tools", "talvrin-"}, std::pair{"bench", "bench_"}}) {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(build / folder, missing)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.rfind(prefix, 0) == 0) programs.push_back(entry.path());
        }
    }
    // The tools are built with the tests (the benchmarks only where they are switched on).
    const bool hasGenerator =
        std::find(programs.begin(), programs.end(), build / "tools" / "talvrin-datagen") != programs.end();
    ASSERT_TRUE(hasGenerator) << "no talvrin-datagen in " << (build / "tools") << ": build the tools";
    for (const fs::path& program : programs) {
        SCOPED_TRACE(program.filename().string());
        const Outcome help = runIn(program, "--help");
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_EQ(help.out.rfind("usage: " + program.filename().string(), 0), 0u) << help.out;
        EXPECT_TRUE(help.folderEmpty);

        const Outcome bogus = runIn(program, "--no-such-option");
        EXPECT_NE(bogus.status, 0);
        EXPECT_NE(bogus.err.find("unknown option --no-such-option"), std::string::npos) << bogus.err;
        EXPECT_TRUE(bogus.folderEmpty);
    }
}
