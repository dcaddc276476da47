// The game with every number key at the ends of the int range: the battle is built and plays its
// first frames without an overflow, an endless loop or an allocation the size of a key.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Properties.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"
#include "scenes/Battle.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

const char* const kNumberFiles[] = {"Game", "Battle", "Player", "PlayerAttack", "SkillCommander", "Enemy",
                                    "EnemyAttack"};

// The project folder, taken before a test moves into its own folder.
const std::string& projectRoot() {
    static const std::string root = ProjectRoot();
    return root;
}

// The keys of one of the project's properties files, in file order.
std::vector<std::string> projectKeys(const std::string& name) {
    std::ifstream in(projectRoot() + "/Properties/" + name + ".properties", std::ios::binary);
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.find('=') == std::string::npos) continue;
        keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game folder with the project's pictures, sounds and music and a Properties folder of its own.
class LimitGame : public ::testing::Test {
protected:
    void SetUp() override {
        TestReleaseAllInput();
        for (const char* data : {"Graphics", "Sounds", "Musics"})
            fs::create_directory_symlink(fs::path(projectRoot()) / data, fs::path(dir.path()) / data);
        fs::create_directory("Properties");
        for (const char* text : {"SkillMST", "Others"})
            fs::copy_file(projectRoot() + "/Properties/" + text + ".properties",
                          std::string("Properties/") + text + ".properties");
        plat::closeLogFile();  // Log.txt opens afresh in this folder
        EnableLogFile(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        SetColorKey(255, 103, 139);
        SelectDrawTarget(-2);
    }
    void TearDown() override {
        DeleteAllSounds();
        ShutdownLibrary();
        EnableLogFile(0);
        plat::closeLogFile();
        TestReleaseAllInput();
    }

    // Writes the seven number files: those named in `atLimit` with every key of the project's file,
    // and every key of `extra` ("File.properties:key") of that file, at `value`; the others as the
    // project has them. `overrides` ("File.properties:key", value) come first in their file, and the
    // first of two equal keys wins.
    static void writeNumberFiles(const std::string& value, const std::set<std::string>& atLimit,
                                 const std::set<std::string>& extra,
                                 const std::vector<std::pair<std::string, std::string>>& overrides) {
        for (const char* name : kNumberFiles) {
            std::ofstream out(std::string("Properties/") + name + ".properties", std::ios::binary);
            const std::string prefix = std::string(name) + ".properties:";
            for (const auto& [key, v] : overrides)
                if (key.rfind(prefix, 0) == 0) out << key.substr(prefix.size()) << "=" << v << "\n";
            if (atLimit.count(name) == 0) {
                out << std::ifstream(projectRoot() + "/Properties/" + name + ".properties", std::ios::binary).rdbuf();
                continue;
            }
            for (const std::string& key : projectKeys(name)) out << key << "=" << value << "\n";
            for (const std::string& key : extra)
                if (key.rfind(prefix, 0) == 0) out << key.substr(prefix.size()) << "=" << value << "\n";
        }
    }

    // Loads the properties, builds the start scene (the battle: each run names it) and runs `frames` frames without the frame floor,
    // the hero walking right, jumping, attacking and turning the skill sets.
    static void playFrames(Game& game, int frames) {
        loadAllProperties();
        game.sceneId = SceneId(getProperty(gameProperties, "startScene"));
        game.changeScene(game.sceneId);
        ASSERT_NE(dynamic_cast<Battle*>(game.current), nullptr);
        TestSetKey(KeyD, true);
        for (int i = 0; i < frames && game.sceneId != -1; ++i) {
            TestSetMouseButtons(i % 8 < 4 ? MouseLeft : 0);
            TestSetKey(KeyW, i % 30 == 0);
            TestSetKey(KeySpace, i % 50 == 0);
            if (i % 40 == 20) TestAddWheelNotches(1);
            ClearRenderTarget(nullptr);
            game.update();
            PresentFrame();
        }
        TestReleaseAllInput();
    }

    const std::string& root = projectRoot();  // before the test moves into its folder
    TempGameDir dir{false};
};

TEST_F(LimitGame, EveryKeyAtTheIntLimitsReachesTheBattle) {
    // The keys the battle reads that the project's files leave out are set too.
    std::set<std::string> missing;
    {
        writeNumberFiles("", {}, {}, {{"Game.properties:startScene", "1"}});
        startRecordingMissingKeys();
        Game game;
        playFrames(game, 60);
        stopRecordingMissingKeys();
        for (const std::string& key : recordedMissingKeys()) missing.insert(key);
    }
    // All seven files at once, then each file alone beside the project's others. The stories are
    // skipped and the battle starts at the second section, whose new enemy comes in at once.
    // startScene stays 1: the scene id is a byte, so the limits themselves would name other scenes.
    std::vector<std::set<std::string>> runs{std::set<std::string>(std::begin(kNumberFiles), std::end(kNumberFiles))};
    for (const char* name : kNumberFiles) runs.push_back({name});
    for (const char* value : {"2147483647", "-2147483648"}) {
        for (const std::set<std::string>& atLimit : runs) {
            SCOPED_TRACE(std::string(value) + (atLimit.size() == 1 ? " in " + *atLimit.begin() : " in every file"));
            writeNumberFiles(value, atLimit, missing,
                             {{"Game.properties:startScene", "1"},
                              {"Battle.properties:Event_Skip", "1"},
                              {"Battle.properties:debug_EventCount", "100"}});
            Game game;
            playFrames(game, 120);
        }
    }
}

TEST_F(LimitGame, GridSizeKeysOutOfRangeLeaveAnEmptyGridAndALogLine) {
    struct Case {
        const char* sets;
        const char* streams;
        std::vector<std::string> logged;  // the keys named in Log.txt
    };
    const Case cases[] = {
        {"2147483647", "8", {"MaxSkillSet=2147483647"}},
        {"3", "2147483647", {"MaxSkillStream=2147483647"}},
        {"200", "200", {"MaxSkillSet=200", "MaxSkillStream=200"}},  // each fits, the product does not
        {"0", "8", {"MaxSkillSet=0"}},
        {"3", "-5", {"MaxSkillStream=-5"}},
        {"-2147483648", "-2147483648", {"MaxSkillSet=-2147483648", "MaxSkillStream=-2147483648"}},
        {"32", "8", {}},  // 256 cells, the most a grid holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sets) + " x " + c.streams);
        writeNumberFiles("", {}, {},
                         {{"Game.properties:startScene", "1"},
                          {"SkillCommander.properties:MaxSkillSet", c.sets},
                          {"SkillCommander.properties:MaxSkillStream", c.streams},
                          {"Battle.properties:Load_Skill", "0"}});
        plat::closeLogFile();
        std::filesystem::remove("Log.txt");
        Game game;
        playFrames(game, 3);
        auto* battle = dynamic_cast<Battle*>(game.current);
        ASSERT_NE(battle, nullptr);
        ASSERT_EQ(battle->skillData->grid.size(), 1u);
        EXPECT_EQ(battle->skillData->grid[0].size(), c.logged.empty() ? 256u : 0u);
        const std::string log = readFile("Log.txt");
        for (const std::string& key : c.logged) {
            EXPECT_NE(log.find("SkillCommander.properties: " + key + " is out of range"), std::string::npos) << log;
        }
        if (c.logged.empty()) {
            EXPECT_EQ(log.find("MaxSkill"), std::string::npos) << log;
        }
    }
}

}  // namespace
