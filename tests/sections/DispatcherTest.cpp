// The section dispatcher over every checkpoint: the standing rules at the head of the list, the
// counter one past the checkpoint, the waves of the spawn table, and a section played through to
// the exit (each wave defeated at once, the player sent to the door) with the stage, difficulty,
// HUD and entry changes of its checkpoint.
#include <climits>
#include <string>

#include "core/Properties.h"
#include "events/EventDataDetails_Flow.h"
#include "tests/sections/SectionsTestSupport.h"

namespace {

struct SectionRun {
    bool reachedExit = false;
    bool doorPlaced = false;
    int stageRequest = 0;  // the last stage change the section asked for
};

// Plays the built section: every frame the runner updates, every enemy but a stage door is
// defeated (taken off the list) and the player steps onto the door once it stands.
SectionRun playSection(ScriptScene& s, int exitCount, int maxFrames = 3000) {
    SectionRun run;
    for (int f = 0; f < maxFrames && !run.reachedExit; ++f) {
        run.reachedExit = s.ev.update() == exitCount;
        if (const int n = s.ev.getVariable(15); n > 0) {
            run.stageRequest = n;
            s.ev.setVariable(15, 0);
        }
        for (auto it = s.enemies.begin(); it != s.enemies.end();) {
            if ((*it)->getType() != KindStageDoor) {
                it = s.enemies.erase(it);
                continue;
            }
            run.doorPlaced = true;
            s.player().setPosition((*it)->getPosition());
            ++it;
        }
    }
    return run;
}

class DispatcherTest : public ::testing::Test {
protected:
    ScopedProperties battleKeys{battleProperties,
                                {{"Event_Skip", 1}, {"Sound_On", 0}, {"Music_On", 0}, {"debug_EventCount", 0}}};
    ScopedProperties enemyKeys{enemyProperties, {{"EnemySpawn_Ground", 850}, {"EnemySpawn_Air", 500}}};
};

}  // namespace

TEST_F(DispatcherTest, EveryCheckpointBuildsItsSectionAndPlaysThroughToTheNext) {
    struct Case {
        int checkpoint;
        int stage;       // stage change requested (0: none)
        int difficulty;  // after the section (0: left alone)
        int entryFromWhite;
        int hideHud;
        bool playable = true;  // the final section holds its card, door and exit back
    };
    std::vector<Case> cases;
    for (int c = 0; c <= 3100; c += 100) cases.push_back({c, 0, 0, 1, 0});
    const auto at = [&](int c) -> Case& { return cases[static_cast<size_t>(c / 100)]; };
    at(0).stage = 2;
    at(0).difficulty = 1;
    at(100).stage = 4;
    at(1000).stage = 6;
    at(1800) = {1800, 1, 2, 0, 0};
    at(2200) = {2200, 3, 0, 0, 0};
    at(2500) = {2500, 9, 3, 0, 0};
    at(3000).stage = 2;
    at(3100).playable = false;
    at(3100).entryFromWhite = 0;  // the final section's entry always wipes its curtain away
    cases.push_back({5000, 10, 0, 0, 1});
    cases.push_back({150, 0, 0, 1, 0});    // not a multiple of 100: the section of index 1
    cases.push_back({-250, 0, 0, 1, 0});   // negative: no section index, no waves
    cases.push_back({99900, 0, 0, 1, 0});  // far past the table: no waves

    for (const Case& c : cases) {
        SCOPED_TRACE("checkpoint " + std::to_string(c.checkpoint));
        ScopedProperties start{battleProperties, {{"debug_EventCount", c.checkpoint}}};
        ScriptScene s;
        s.ev.difficulty = 0;
        s.player().soul = 37;
        s.script->buildStageEvents();

        EXPECT_EQ(s.ev.eventCounter, c.checkpoint + 1);
        EXPECT_EQ(s.ev.checkpoint, c.checkpoint);
        EXPECT_EQ(s.ev.checkpointSoul, 37);
        EXPECT_EQ(s.script->entryFromWhite, c.entryFromWhite);

        // The standing rules head the list: game over, the nine pause-menu events, the one-up rule.
        const auto events = s.events();
        ASSERT_GT(events.size(), 11u);
        EXPECT_NE(firstTrigger<EventDataInitiation_PlayerLife>(events[0]), nullptr);
        EXPECT_TRUE(events[1]->triggers.empty());
        for (int i = 2; i <= 10; ++i) EXPECT_NE(dynamic_cast<EventData_Endless*>(events[i]), nullptr) << i;
        EXPECT_NE(firstTrigger<EventDataInitiation_VariableCheck>(events[10]), nullptr);

        // The waves: one event per wave of the section, one AddEnemy per spawn point, in order.
        const int k = c.checkpoint / 100;
        const SpawnSection* section = c.checkpoint >= 0 ? s.script->spawnTable->section(k) : nullptr;
        std::vector<EventData*> waves;
        for (EventData* e : events)
            if (isWaveEvent(e)) waves.push_back(e);
        ASSERT_EQ(waves.size(), section ? section->waves.size() : 0u);
        for (size_t w = 0; w < waves.size(); ++w) {
            const Wave& wave = *section->waves[w];
            const auto adds = actionsOf<EventDataDetails_AddEnemy>(waves[w]);
            ASSERT_EQ(adds.size(), wave.points.size()) << "wave " << w;
            for (size_t p = 0; p < adds.size(); ++p) {
                EXPECT_EQ(adds[p]->id, wave.points[p]->factoryId);
                EXPECT_EQ(adds[p]->x, static_cast<int>(wave.points[p]->position.x1));
                EXPECT_EQ(adds[p]->y, static_cast<int>(wave.points[p]->position.y1));
            }
        }

        if (!c.playable) continue;
        // Past the final section the door leads back to the title, never into an empty section.
        const SectionRun run = playSection(s, c.checkpoint > 3100 ? EventCount::Quit : c.checkpoint + 100);
        EXPECT_TRUE(run.reachedExit);
        EXPECT_TRUE(run.doorPlaced);
        EXPECT_EQ(run.stageRequest, c.stage);
        EXPECT_EQ(s.ev.difficulty, c.difficulty);
        EXPECT_EQ(s.ev.getVariable(22), c.hideHud);
    }
}

TEST_F(DispatcherTest, LaterBuildsKeepTheCounterAndTheDebugStartIsReadOnce) {
    ScopedProperties start{battleProperties, {{"debug_EventCount", 700}}};
    ScriptScene s;
    s.script->buildStageEvents();
    EXPECT_EQ(s.ev.eventCounter, 701);
    s.ev.eventCounter = 800;  // the exit of section 7
    s.script->buildStageEvents();
    EXPECT_EQ(s.ev.checkpoint, 800);
    EXPECT_EQ(s.ev.eventCounter, 801);

    // A missing key starts at checkpoint 0.
    battleProperties.erase("debug_EventCount");
    ScriptScene fresh;
    fresh.ev.eventCounter = 555;
    fresh.script->buildStageEvents();
    EXPECT_EQ(fresh.ev.checkpoint, 0);
}

TEST_F(DispatcherTest, ADebugStartAtTheEndsOfTheIntRangeBuildsWithoutWavesOrOverflow) {
    for (const int start : {INT_MAX, INT_MIN, -100, -1}) {
        SCOPED_TRACE(start);
        ScopedProperties key{battleProperties, {{"debug_EventCount", start}}};
        ScriptScene s;
        s.script->buildStageEvents();
        for (EventData* e : s.events()) EXPECT_FALSE(isWaveEvent(e));
        EXPECT_EQ(s.ev.eventCounter, s.ev.checkpoint + 1);
        EXPECT_EQ(s.ev.checkpoint > 0, start > 0);
        const SectionRun run = playSection(s, s.ev.checkpoint > 3100 ? EventCount::Quit : s.ev.checkpoint + 100);
        EXPECT_TRUE(run.reachedExit);
    }
}

TEST_F(DispatcherTest, TheGameOverRuleTakesALifeAndStartsTheContinueStep) {
    ScriptScene s;
    s.script->buildStageEvents();
    s.ev.setVariable(10, 3);
    s.ev.update();
    EXPECT_EQ(s.ev.getVariable(18), 0);
    s.player().life = 0;
    s.ev.update();
    EXPECT_EQ(s.control, 999);
    EXPECT_EQ(s.ev.getVariable(10), 2);
    EXPECT_EQ(s.ev.getVariable(18), 1);
    s.ev.update();  // a once-event: it does not take a second life
    EXPECT_EQ(s.ev.getVariable(10), 2);
}

TEST_F(DispatcherTest, TheRealPropertiesHoldTheKeysTheSectionsRead) {
    loadIntProperties(ProjectRoot() + "/Properties/Battle.properties");
    for (const char* key : {"debug_EventCount", "debug_AutoStageChange", "Event_Skip"})
        EXPECT_EQ(loadedIntProperties.count(key), 1u) << key;
    loadIntProperties(ProjectRoot() + "/Properties/Enemy.properties");
    for (const char* key : {"EnemySpawn_Ground", "EnemySpawn_Air"})
        EXPECT_EQ(loadedIntProperties.count(key), 1u) << key;
}
