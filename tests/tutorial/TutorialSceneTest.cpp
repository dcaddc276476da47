// The tutorial's own frame, with its script cleared so that the tests set the counter: the skill
// commander opens only at counter 8 and closes only when it asks to while the counter is 14; the
// script's pictures lie under the objects before counter 10 and over everything from 10; Escape
// leaves at once; hits are tested every frame.
#include <memory>
#include <vector>

#include "player/commander/SkillCommander.h"
#include "tests/commander/CommanderTestSupport.h"  // solidImage
#include "tests/tutorial/TutorialTestSupport.h"
#include "events/EventDataDetails_Pict.h"

namespace {

class TutorialScene : public TrainingSceneTest {
public:
    ScopedProperties commanderKeys{skillCommanderProperties, {{"NotTabAcceptedTime", 3}}};
    std::unique_ptr<Tutorial> scene;

    void SetUp() override {
        TrainingSceneTest::SetUp();
        scene = std::make_unique<Tutorial>();
        scene->event->clearEvents();
    }
    void TearDown() override {
        scene.reset();
        TrainingSceneTest::TearDown();
    }
    int frame() { return step(*scene); }
    void at(int counter) { scene->event->eventCounter = counter; }
};

// An enemy that paints a red square on the screen where it is drawn.
class PaintedTarget : public TargetEnemy {
public:
    void draw() override { DrawRectangle(350, 400, 450, 500, MakeColorValue(255, 0, 0), 1); }
};

TEST_F(TutorialScene, TheCommanderOpensOnlyAtEightAndClosesOnlyWhenItAsksToAtFourteen) {
    // Tab held at any other counter does nothing.
    for (int counter : {5, 7, 9, 14}) {
        at(counter);
        TestSetKey(kTabKey, true);
        frame();
        EXPECT_EQ(scene->commanderOpen, 0) << counter;
        EXPECT_EQ(scene->freezeFlag, 0) << counter;
        EXPECT_EQ(scene->event->getVariable(EventVar::TutorialCommanderOpened), 0) << counter;
    }

    // At 8 it opens over the frozen world and tells the script.
    at(EventCount::TutorialCommanderOpens);
    frame();
    ASSERT_EQ(scene->commanderOpen, 1);
    EXPECT_EQ(scene->freezeFlag, 1);
    EXPECT_EQ(scene->event->getVariable(EventVar::TutorialCommanderOpened), 1);

    // Tab held: the commander asks to close on every frame; before 14 it stays open.
    for (int counter = 8; counter <= 13; ++counter) {
        at(counter);
        frame();
        EXPECT_EQ(scene->commanderOpen, 1) << counter;
    }
    // At 14 it stays open until it asks to close.
    TestSetKey(kTabKey, false);
    at(EventCount::TutorialCommanderCloses);
    frame();
    EXPECT_EQ(scene->commanderOpen, 1);
    TestSetKey(kTabKey, true);
    frame();
    EXPECT_EQ(scene->commanderOpen, 0);
    EXPECT_EQ(scene->freezeFlag, 0);
    EXPECT_EQ(scene->tabCooldown, 3);
    EXPECT_EQ(scene->skillCommander->tabCooldown, 3);
    EXPECT_EQ(scene->event->getVariable(EventVar::TutorialCommanderOpened), 1) << "the script resets it";
}

TEST_F(TutorialScene, ScriptPicturesLieUnderTheObjectsBeforeTenAndOverEverythingFromTen) {
    const uint32_t red = 0xFF0000, green = 0x00FF00;
    auto target = std::make_shared<PaintedTarget>();
    target->noGravityTimer = 100000;
    target->setPosition(FloatRect{700, 300, 700, 300});
    target->setTargets(OpponentList(&scene->players));
    scene->enemies.push_back(target);
    EventDataDetails_PictReg green60(1, 10, solidImage(60, 60, 0, 255, 0), 400, 450, 100, 0, 255, 1, 0, scene->event);
    green60.run();

    struct Case {
        int counter;
        bool commander;
        bool pictureOnTop;
    };
    const Case cases[] = {{9, false, false}, {10, false, true}, {9, true, false}, {13, true, true}};
    for (const Case& c : cases) {
        if (c.commander && !scene->commanderOpen) {
            at(EventCount::TutorialCommanderOpens);
            tap(*scene, kTabKey);
            ASSERT_EQ(scene->commanderOpen, 1);
        }
        at(c.counter);
        frame();
        const uint32_t pixel = TestReadPixel(400, 450) & 0xFFFFFF;
        if (c.pictureOnTop) {
            EXPECT_EQ(pixel, green) << c.counter << (c.commander ? " commander" : "");
        } else {
            EXPECT_NE(pixel, green) << c.counter << (c.commander ? " commander" : "");
            if (!c.commander) {
                EXPECT_EQ(pixel, red) << c.counter;
            }
        }
    }
}

TEST_F(TutorialScene, EscapeLeavesAtOnceAlsoWithTheCommanderOpen) {
    for (bool commanderOpen : {false, true}) {
        SCOPED_TRACE(commanderOpen);
        TearDown();
        SetUp();
        if (commanderOpen) {
            at(EventCount::TutorialCommanderOpens);
            tap(*scene, kTabKey);
            ASSERT_EQ(scene->commanderOpen, 1);
        }
        frame();
        const int heroFrames = scene->players.front()->frameCount;
        const float phase = scene->skillCommander->selectPhase;
        EXPECT_EQ(tap(*scene, kEscapeKey), -1);
        EXPECT_EQ(scene->players.front()->frameCount, heroFrames) << "nothing else runs in that frame";
        EXPECT_EQ(scene->skillCommander->selectPhase, phase);
    }
}

TEST_F(TutorialScene, HitsAreTestedOnEveryFrame) {
    int clock = 0;
    auto target = std::make_shared<TargetEnemy>();
    target->noGravityTimer = 100000;
    target->frameClock = &clock;
    target->setPosition(FloatRect{700, 300, 700, 300});
    target->setTargets(OpponentList(&scene->players));
    scene->enemies.push_back(target);
    auto* attack = new TestAttack(1, 30);
    attack->setPosition(FloatRect{700, 300, 700, 300});
    scene->players.front()->attacks.push_back(attack);
    for (clock = 1; clock <= 6; ++clock) frame();
    EXPECT_EQ(target->hitFrames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
