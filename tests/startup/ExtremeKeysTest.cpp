// The game with every number key at the ends of the int range: the battle is built and plays its
// first frames without an overflow, an endless loop or an allocation the size of a key.
#include "tests/startup/LimitGame.h"

#include "player/skills/SkillData.h"

namespace {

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
