// The continue flow, the request variables the scripts post, the counter values that end the battle
// and the teardown order.
#include <memory>
#include <typeinfo>

#include "core/SettingRecord.h"
#include "scenes/Continue.h"
#include "screen/Hud.h"
#include "tests/battle/BattleTestSupport.h"

TEST_F(BattleTest, ContinueFlow) {
    struct Case {
        const char* name;
        int gameOver;        // variable 18 before the frame
        int continueAnswer;  // the continue screen's counter: 11 continue, 12 give up, 0 undecided
        int8_t result;
        int gameOverAfter;
        bool penalised;
    };
    const Case cases[] = {
        {"no game over: the screen is not run", 0, 11, 0, 0, false},
        {"game over starts the screen", 1, 0, 0, 2, false},
        {"undecided", 2, 0, 0, 2, false},
        {"continue", 2, 11, 0, 0, true},
        {"give up", 2, 12, -1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto e = addTarget(600, 500);
        e->maxSoul = 30;
        player().life = 1;
        player().soul = 7;
        battle->score->score = 1000;
        event().checkpoint = 300;
        event().checkpointSoul = 40;
        event().setVariable(EventVar::Lives, 2);
        event().setVariable(EventVar::GameOver, c.gameOver);
        Continue* screen = battle->continueScreen;
        if (c.gameOver == 2) screen->state = 0;  // the screen has been running (its script built)
        screen->event->eventCounter = c.continueAnswer;
        othersValues.assign(3, 0);

        ++frame;
        EXPECT_EQ(battle->update(), c.result);
        EXPECT_EQ(event().getVariable(EventVar::GameOver), c.gameOverAfter);
        if (c.gameOver == 1) {
            EXPECT_EQ(screen->event->getVariable(EventVar::Lives), 2);
        }
        if (c.result == -1) {
            EXPECT_EQ(othersValues[1], 1000);  // giving up keeps the best score
            continue;
        }
        if (c.penalised) {
            EXPECT_EQ(battle->score->score, 500);
            EXPECT_NE(battle->continueScreen, nullptr);
            EXPECT_EQ(battle->continueScreen->state, -1);  // a fresh screen
            EXPECT_EQ(player().life, player().maxLife);
            EXPECT_EQ(player().soul, 40);
            // The section of the checkpoint is built again; the enemies vanish without souls (what
            // the list holds now is the rebuilt section's own: its introduction's enemy).
            EXPECT_GE(event().eventCounter, 300);
            for (const auto& left : battle->enemies) {
                EXPECT_NE(left, e);  // e is still held here, so its address is its own
                EXPECT_NE(left->getType(), KindEnemySoul);
            }
        } else {
            EXPECT_EQ(battle->score->score, 1000);
            EXPECT_EQ(battle->continueScreen, screen);
            EXPECT_EQ(battle->enemies.size(), 1u);
        }
    }
}

TEST_F(BattleTest, RequestVariablesAreActedOnAndCleared) {
    struct Case {
        const char* name;
        int variable, value;
        int after;  // the variable after the frame
    };
    const Case cases[] = {
        {"stage change", EventVar::StageChange, 3, 0},
        {"stage change -1 is ignored", EventVar::StageChange, -1, -1},
        {"skill release", EventVar::SkillRelease, 5, 0},
        {"sky mode", EventVar::SkyMode, 1, 0},
        {"save skills", EventVar::SaveSkills, 1, 0},
        {"load skills", EventVar::LoadSkills, 1, 0},
        {"zero asks for nothing", EventVar::SkyMode, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Objects are told apart by their class and by ownership, never by address: a freed
        // object's address can come back for its replacement.
        const std::type_info& stageClass = typeid(*battle->stage);
        const std::weak_ptr<Player> first = battle->players.front();
        camera.stageWidth = camera.stageHeight = 0;
        event().setVariable(c.variable, c.value);
        run();
        EXPECT_EQ(event().getVariable(c.variable), c.after);

        const bool stageChanged = c.variable == EventVar::StageChange && c.value > 0;
        EXPECT_EQ(typeid(*battle->stage) != stageClass, stageChanged);
        if (stageChanged) {
            EXPECT_EQ(camera.stageWidth, battle->stage->width);
        }
        EXPECT_EQ(battle->stageNumber, 0);  // only setStage(-1) counts

        const bool sky = c.variable == EventVar::SkyMode && c.value > 0;
        ASSERT_EQ(battle->players.size(), 1u);
        EXPECT_EQ(first.expired() || battle->players.front() != first.lock(), sky);
        EXPECT_EQ(camera.followObject, battle->players.front().get());
        EXPECT_EQ(battle->statusGauge->lifeValue, &player().life);
        EXPECT_EQ(player().input, battle->input);
        EXPECT_EQ(player().skillUses, &battle->skillUses);
        EXPECT_TRUE(player().getTargets().refersTo(&battle->enemies));
    }
}

TEST_F(BattleTest, SetStageMinusOneStepsThroughTheFirstFiveStages) {
    struct Case {
        int8_t from, to;
    };
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{5, 1}, Case{7, 1}, Case{-3, -2}}) {
        battle->stageNumber = c.from;
        battle->setStage(-1);
        EXPECT_EQ(battle->stageNumber, c.to) << int(c.from);
    }
}

TEST_F(BattleTest, CounterValuesEndTheBattle) {
    struct Case {
        int counter;
        int8_t result;
        int best;  // othersValues[1] after the frame, from 500 before, with a score of 900
    };
    for (const Case c : {Case{-999, -1, 500}, Case{-1001, -1, 900}, Case{-1000, 0, 500}}) {
        SetUp();
        othersValues.assign(3, 0);
        othersValues[1] = 500;
        battle->score->score = 900;
        event().eventCounter = c.counter;
        event().active = 0;  // the counter stays as set
        EXPECT_EQ(battle->update(), c.result) << c.counter;
        EXPECT_EQ(othersValues[1], c.best) << c.counter;
    }
    // The best score only grows.
    SetUp();
    othersValues.assign(3, 0);
    othersValues[1] = 5000;
    event().eventCounter = -1001;
    event().active = 0;
    EXPECT_EQ(battle->update(), -1);
    EXPECT_EQ(othersValues[1], 5000);
}

TEST_F(BattleTest, TheCounterRebuildsTheSectionOnMultiplesOfOneHundredOnly) {
    struct Case {
        int counter;
        bool active;
        int autoKey;
        bool rebuilt;
    };
    const Case cases[] = {{200, true, 1, true},  {0, true, 1, true},    {-100, true, 1, true},
                          {250, true, 1, false}, {200, true, 0, false}, {200, false, 1, false}};
    for (const Case& c : cases) {
        SetUp();
        ScopedProperties key{battleProperties, {{"debug_AutoStageChange", c.autoKey}}};
        event().eventCounter = c.counter;
        event().active = c.active ? 1 : 0;
        run();
        // A section build always moves the counter past the multiple it was built at.
        EXPECT_EQ(event().eventCounter != c.counter, c.rebuilt) << c.counter << " " << c.active << " " << c.autoKey;
    }
}

TEST_F(BattleTest, TeardownLetsGoOfTheObjectsBeforeWhatTheyPointAt) {
    std::weak_ptr<Player> first = battle->players.front();
    battle.reset();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(camera.followTarget, nullptr);
    EXPECT_EQ(camera.followObject, nullptr);
}

TEST_F(BattleTest, TheHudCanBeHiddenAndTheBossGaugeFollowsTheFirstEnemy) {
    auto boss = addTarget(600, 500);
    boss->life = 40;
    boss->maxLife = 80;
    event().setVariable(EventVar::BossGauge, 1);
    event().setVariable(EventVar::HideHud, 1);
    run();
    EXPECT_EQ(battle->enemyLifeGauge->value, 40);
    EXPECT_EQ(battle->enemyLifeGauge->max, 80);
    battle->enemies.clear();
    boss.reset();
    run();  // no enemy: the gauge keeps its last values and is not drawn
    EXPECT_EQ(battle->enemyLifeGauge->value, 40);
}
