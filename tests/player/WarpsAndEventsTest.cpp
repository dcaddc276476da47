// The three warps and the scripted event methods, started the way a click and a script start them.
#include <cmath>
#include <memory>

#include "HeroTestSupport.h"
#include "effects/EffectsOfGround.h"

namespace {

// Sets every warp timing key for each test. The fixture also owns the foe list whose address the
// hero holds as its targets.
class Warps : public HeroTest {
public:
    // Each warp has three timed phases. For the normal warp, 4 + 9 + 6 = 19 frames, which is also
    // its invincibility.
    ScopedProperties warpKeys{playerAttackProperties,
                              {{"normalwarp_0", 4},
                               {"normalwarp_1", 9},
                               {"normalwarp_2", 6},
                               {"shortwarp_0", 3},
                               {"shortwarp_1", 8},
                               {"shortwarp_2", 6},
                               {"shortwarp_MoveScalar", 30},
                               {"shortwarp_Hover", 12},
                               {"exwarp_0", 4},
                               {"exwarp_1", 9},
                               {"exwarp_2", 8},
                               {"exwarp_DelayTime", 30},
                               {"exwarp_X_Correction", 80}}};
    // The hero keeps only the list's address, so the list lives in the fixture for the whole test.
    std::list<std::shared_ptr<TestObject>> foes;

    // The base SetUp runs first; only then is the hero given the foe list.
    void SetUp() override {
        HeroTest::SetUp();
        hero->setTargets(&foes);
    }
    // Clicks the warp of a skill id with the mouse at a screen point; runs until the warp ends.
    int warp(int skillId, int mouseX, int mouseY) {
        // Puts the skill in the first cell of set 0, so that the click fires it.
        skills.grid[0][0] = skillId;
        TestSetMousePosition(mouseX, mouseY);
        click(MouseLeft);
        // The click's own frame counts as the first. The cap of 500 stops a warp that never ends
        // from hanging the test.
        int frames = 1;
        while (hero->motionTimer > 0 && frames < 500) {
            frame();
            ++frames;
        }
        return frames;
    }
    // An extent of 20 on each side gives a 40 × 40 box centred on the point.
    void addFoe(float x, float y) {
        auto foe = std::make_shared<TestObject>();
        foe->extentLeft = foe->extentRight = foe->extentUp = foe->extentDown = 20;
        foe->setPosition(pointAt(x, y));
        foes.push_back(foe);
    }
};

// The hero starts at x 400. Once phase 1 ends, it moves a tenth of the distance each frame: a
// target at x 800 gives a speed of 40.
TEST_F(Warps, NormalWarpTravelsATenthOfTheWayAFrameToTheCursor) {
    skills.grid[0][0] = 32;
    const IntRect target = camera.screenToWorld(IntRect{700, 200, 700, 200});
    TestSetMousePosition(700, 200);
    click(MouseLeft);
    EXPECT_TRUE(runs(&Player::normalWarp));
    EXPECT_EQ(hero->invincibleTimer, 4 + 9 + 6);  // the three timed phases
    frame(5);                                     // phase 1 runs out after normalwarp_0 frames
    EXPECT_FLOAT_EQ(hero->velocity.x1, (target.x1 - 400.0f) / 10);
    EXPECT_EQ(hero->noGravityTimer, 20);
    while (hero->actionPhase == 2) frame();
    // After phase 2, the hero is thrown up at −5 and lands within 60 pixels of the target.
    EXPECT_FLOAT_EQ(hero->velocity.y1, -5);
    EXPECT_NEAR(hero->position.x1, static_cast<float>(target.x1), 60);
    // The use is recorded only when the warp ends: none during it, exactly one after.
    EXPECT_TRUE(uses.empty());
    while (hero->motionTimer > 0) frame();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses.back().skillNumber, 32);
    EXPECT_EQ(uses.back().attackId, 0);
    EXPECT_EQ(uses.back().hits, 1);
    EXPECT_EQ(uses.back().state, 3);
}

// Starting at (400, 300) with the cursor at (700, 0), the angle is atan2(−300, 300) = −45°. The
// speed of 30 then gives about 21.21 across and −21.21 down.
TEST_F(Warps, ShortWarpDashesTowardTheCursorAtItsSpeed) {
    hero->setPosition(pointAt(400, 300));  // in the air, so that the floor does not stop the dash
    hero->onGround = 0;
    skills.grid[0][0] = 31;
    TestSetMousePosition(700, 0);
    click(MouseLeft);
    frame(4);
    const double angle = std::atan2(0.0 - 300, 700.0 - 400);
    EXPECT_NEAR(hero->velocity.x1, 30 * std::cos(angle), 1e-3);
    EXPECT_NEAR(hero->velocity.y1, 30 * std::sin(angle), 1e-3);
    EXPECT_EQ(hero->noGravityTimer, 12);
    while (hero->motionTimer > 0) frame();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses.back().skillNumber, 31);
}

// The hero lands exwarp_X_Correction (80) short of the nearest foe, on the hero's side. A foe at
// 700 gives 620. A foe at 250 wins over one at 900 and gives 330. A foe at 2600, 2200 away, is
// beyond the 2000 reach, so the hero stays at 400.
TEST_F(Warps, ExWarpLandsShortOfTheNearestFoeOnItsOwnSide) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> foes;
        float expectedX;
    };
    const std::vector<Case> cases = {
        {"a foe on the right", {{700, 500}, {1500, 500}}, 700 - 80},
        {"a foe on the left, a farther one on the right", {{250, 500}, {900, 500}}, 250 + 80},
        {"nothing within 2000 pixels: stays", {{2600, 500}}, 400},
        {"no foes at all: stays", {}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foes.clear();
        for (auto [x, y] : c.foes) addFoe(x, y);
        // A fresh hero per case, so that the last landing point does not carry over; its targets
        // must be set again.
        hero = makeHero<Player>();
        hero->setTargets(&foes);
        uses.clear();
        // Resets the cursor, so that the click fires cell 0 again.
        skills.streamIndex = 0;
        warp(33, 400, 300);
        EXPECT_NEAR(hero->position.x1, c.expectedX, 1.0f);
        EXPECT_EQ(camera.followMode, 0);
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_EQ(uses.back().skillNumber, 33);
    }
}

// A right click 3 frames in zeroes the motion timer. Even 60 frames later no use is recorded,
// because only a finished warp records one.
TEST_F(Warps, ACancelledWarpRecordsNothing) {
    skills.grid[0][0] = 32;
    TestSetMousePosition(600, 300);
    click(MouseLeft);
    frame(3);
    click(MouseRight);
    EXPECT_EQ(hero->motionTimer, 0);
    frame(60);
    EXPECT_TRUE(uses.empty());
}

using EventMethods = HeroTest;

// Runs a scripted method the way the scripts start it, until it ends or the limit is reached.
int runScripted(HeroTest& t, int id, int limit) {
    // A scripted start sets the motion timer to 5. The do-while runs at least one frame, and the
    // limit stops methods that never end.
    t.hero->setAction(Player::getAttackMethod(id));
    EXPECT_EQ(t.hero->motionTimer, 5);
    int frames = 0;
    do {
        t.frame();
        ++frames;
    } while (t.hero->motionTimer > 0 && frames < limit);
    return frames;
}

TEST_F(EventMethods, TheLandingDropsTheHeroAndKneelsBeforeItStands) {
    // The hero hovers at 200 above the floor for the first 61 frames. Falling at 100 a frame, it
    // reaches the floor in 2 frames and the landing effect appears on the next.
    lift(200);
    hero->setAction(Player::getAttackMethod(201));
    frame();
    EXPECT_EQ(hero->noGravityTimer, 200);  // hovers 60 frames first
    EXPECT_EQ(hero->image, sheetCell(SheetAttack06, 6));
    frame(60);
    EXPECT_EQ(hero->position.y1, FloorY - 200);
    frame(2);  // then falls at 100 a frame
    EXPECT_EQ(hero->onGround, 1);
    frame(1);
    EXPECT_EQ(countOf<Effect_Landing>(hero->effects), 1);
    // The kneel holds cell 6 for 241 more frames and turns to cell 7 on the next.
    frame(241);
    EXPECT_EQ(hero->image, sheetCell(SheetAttack06, 6));
    frame(1);
    EXPECT_EQ(hero->image, sheetCell(SheetAttack06, 7));
    frame(60);
    EXPECT_GT(hero->motionTimer, 0);
    frame(1);
    EXPECT_EQ(hero->motionTimer, 0);
    frame(1);
    EXPECT_FALSE(runs(&Player::eventMethod201));
}

TEST_F(EventMethods, TheWaitingPoseRunsItsStepsAndTurnsRightNearTheEnd) {
    hero->setAction(Player::getAttackMethod(202));
    frame();
    EXPECT_EQ(hero->facing, 0);
    EXPECT_EQ(hero->image, sheetCell(SheetCrouch, 5));
    frame(61);  // steps 1 and 2
    EXPECT_EQ(hero->image, sheetCell(SheetCrouch, 4));
    // That is 6 × 81 − 62 + 150 = 574 frames, which ends just before the turn to the right.
    frame(6 * 81 - 62 + 150);  // the six repeats and step 19
    EXPECT_EQ(hero->facing, 0);
    frame(2);
    EXPECT_EQ(hero->facing, 1);
    EXPECT_EQ(hero->image, sheetCell(SheetCrouch, 6));
    int more = 0;
    while (hero->motionTimer > 0 && more < 1000) {
        frame();
        ++more;
    }
    // After the turn, exactly 420 more frames run before the method ends.
    EXPECT_EQ(more, 420);
}

TEST_F(EventMethods, TheAscensionEndsRisingForEver) {
    hero->stageCollision = 0;  // the test floor has no friction to stop the first step's slide
    // The limit is the summed lengths of the steps before step 23: 8054 frames. The method does
    // not end, so the limit is what stops the run.
    runScripted(*this, 203, 5670 + 1 + 540 + 120 + 240 + 120 + 1 + 400 + 120 + 1 + 120 + 60 + 1 + 120 + 540);
    EXPECT_EQ(camera.flashMode, 0);
    frame();  // step 23: the red flash
    EXPECT_EQ(camera.flashMode, 2);
    EXPECT_EQ(camera.flashFrames, 180);
    frame(360);
    EXPECT_EQ(hero->image, hero->wingPictures[1]);
    frame(2 + 60 + 100);
    EXPECT_FLOAT_EQ(hero->velocity.y1, -30 + Gravity);  // the last step repeats, gravity acts after it
    EXPECT_LT(hero->position.y1, FloorY - 1000);
    EXPECT_EQ(hero->image, sheetCell(SheetToTheSky, 2));
    EXPECT_GT(hero->motionTimer, 290000);
}

TEST_F(EventMethods, TheRiseHoversThenLiftsTheHeroAndEnds) {
    // The hero stands on the floor for 300 frames with gravity held off. In the next 30 it rises
    // 10 a frame to 300 above the floor and drifts 0.25 a frame to x 407.5.
    hero->setAction(Player::getAttackMethod(204));
    frame(300);
    EXPECT_EQ(hero->position.y1, FloorY);
    EXPECT_EQ(hero->noGravityTimer, 999);
    frame(30);
    EXPECT_FLOAT_EQ(hero->position.y1, FloorY - 300);
    EXPECT_FLOAT_EQ(hero->position.x1, 400 + 30 * 0.25f);
    frame(30 + 80 + 810);
    EXPECT_GT(hero->motionTimer, 0);
    // After the 920 frames of the later steps, 2 more end the method.
    frame(2);
    EXPECT_EQ(hero->motionTimer, 0);
    EXPECT_FALSE(runs(&Player::eventMethod204));
}

}  // namespace
