// The limit tests' game folder: the project's pictures, sounds and music, and a Properties folder of
// its own whose number files a test writes.
#pragma once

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
#include "scenes/Battle.h"
#include "tests/support/TestEnv.h"

inline const char* const kNumberFiles[] = {"Game",           "Battle", "Player",     "PlayerAttack",
                                           "SkillCommander", "Enemy",  "EnemyAttack"};

// The project folder, taken before a test moves into its own folder.
inline const std::string& projectRoot() {
    static const std::string root = ProjectRoot();
    return root;
}

// The keys of one of the project's properties files, in file order.
inline std::vector<std::string> projectKeys(const std::string& name) {
    std::ifstream in(projectRoot() + "/Properties/" + name + ".properties", std::ios::binary);
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.find('=') == std::string::npos) continue;
        keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game folder with the project's pictures, sounds and music and a Properties folder of its own.
class LimitGame : public ::testing::Test {
public:
    void SetUp() override {
        TestReleaseAllInput();
        for (const char* data : {"Graphics", "Sounds", "Musics"})
            std::filesystem::create_directory_symlink(std::filesystem::path(projectRoot()) / data,
                                                      std::filesystem::path(dir.path()) / data);
        std::filesystem::create_directory("Properties");
        for (const char* text : {"SkillMST", "Others"})
            std::filesystem::copy_file(projectRoot() + "/Properties/" + text + ".properties",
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
