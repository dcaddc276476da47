// The battle controls, fed through the platform's input seam: one row per control.
#include <functional>
#include <string>

#include "HeroTestSupport.h"

namespace {

// One table row. setUp adjusts the fresh hero, script feeds input frame by frame and may assert
// along the way, and check asserts the final state.
struct ControlCase {
    std::string name;
    std::function<void(HeroTest&)> setUp;  // may be empty
    std::function<void(HeroTest&)> script;
    std::function<void(HeroTest&)> check;
};

// The timings in these rows follow heroPlayerKeys. For example, the speed limit of 7 is
// Player_Max_Sp and the 8 thrust frames are Player_Flying_Count.
std::vector<ControlCase> controlRows() {
    using T = HeroTest;
    return {
        {"A walks left",
         {},
         [](T& t) { t.hold({KeyA}, 5); },
         [](T& t) {
             // In these rows facing 0 goes with A, while facing 1 and pressedDirection 2 go with
             // D.
             EXPECT_EQ(t.hero->facing, 0);
             EXPECT_LT(t.hero->velocity.x1, 0);
             // makeHero places the hero at x 400, so any step to the left puts it below 400.
             EXPECT_LT(t.hero->position.x1, 400);
             EXPECT_TRUE(t.runs(&Player::walkCycle));
         }},
        {"D walks right up to the speed limit",
         {},
         [](T& t) { t.hold({KeyD}, 20); },
         [](T& t) {
             EXPECT_EQ(t.hero->facing, 1);
             // After 20 frames of D the velocity has reached the limit of 7 and stays there.
             EXPECT_FLOAT_EQ(t.hero->velocity.x1, 7);
             EXPECT_EQ(t.hero->pressedDirection, 2);
         }},
        {"A and D together: D wins",
         {},
         [](T& t) {
             t.hold({KeyA, KeyD}, 3);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->facing, 1);
             EXPECT_EQ(t.hero->pressedDirection, 2);
             EXPECT_TRUE(t.runs(&Player::walkCycle));
         }},
        {"W thrusts for Player_Flying_Count frames",
         {},
         [](T& t) { t.hold({KeyW}, 12); },
         [](T& t) {
             // W is held for 12 frames, but the thrust count stops at 8.
             EXPECT_EQ(t.hero->jumpCount, 8);
             EXPECT_EQ(t.hero->jumpState, 1);
             EXPECT_EQ(t.hero->onGround, 0);
             // The hero must be more than 50 pixels above the floor at 500, so y1 must be below
             // 450.
             EXPECT_LT(t.hero->position.y1, T::FloorY - 50);
         }},
        {"W again in the air: second jump from a standstill, a third press does nothing",
         {},
         [](T& t) {
             // Eight held frames use up the first thrust, then 2 released frames come before the
             // second press.
             t.hold({KeyW}, 8);
             t.frame(2);
             t.hold({KeyW}, 1);
             EXPECT_EQ(t.hero->jumpState, 3);
             EXPECT_EQ(t.hero->jumpCount, 0);
             EXPECT_FLOAT_EQ(t.hero->velocity.y1, T::Gravity);  // zeroed, then one frame of gravity
             // These 3 held frames, plus the 1-frame press that follows, bring the second thrust's
             // count from 0 to 4.
             t.hold({KeyW}, 3);
             t.frame(1);
             t.hold({KeyW}, 1);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->jumpState, 3);
             EXPECT_EQ(t.hero->jumpCount, 4);  // the third press only continues the second thrust
         }},
        {"walking off a ledge leaves one air jump", [](T& t) { t.lift(200); }, [](T& t) { t.frame(1); },
         [](T& t) {
             EXPECT_EQ(t.hero->jumpState, 2);
             EXPECT_TRUE(t.runs(&Player::jumpPose));
         }},
        {"S crouches: smaller box after Player_Crouch_1 frames, standing box once released",
         {},
         [](T& t) {
             t.hold({KeyS}, 6);
             EXPECT_TRUE(t.runs(&Player::crouch));
             // After 6 held frames, past Player_Crouch_1 = 3, the upward extent is
             // Player_Crouch_Size_Y = 70. Once released, it returns to Player_Size_Y = 100.
             EXPECT_EQ(t.hero->extentUp, 70);
             EXPECT_EQ(t.hero->image, t.sheetCell(SheetCrouch, 1));
             t.frame(1);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->extentUp, 100);
             EXPECT_EQ(t.hero->motionTimer, 0);
         }},
        {"D, 3 frames off, D: a dash at 35 a frame, invincible, that ends facing back",
         {},
         [](T& t) {
             // tap presses D for one frame and then releases it for 3. Pressing again within that
             // gap starts the dash, while the 6-frame gap in the next row does not.
             t.tap(KeyD, 3);
             TestSetKey(KeyD, true);
             t.frame(1);
             EXPECT_TRUE(t.runs(&Player::quickDash));
             // 12 is Player_Quick_Invincible_Count.
             EXPECT_EQ(t.hero->invincibleTimer, 12);
             t.frame(1);
             EXPECT_FLOAT_EQ(t.hero->velocity.x1, 35);
             // One frame plus 8 frames at 35 make 9 moving dash frames, hence the bound of 400 + 9
             // * 35 = 715 in the check.
             t.frame(8);
             EXPECT_FLOAT_EQ(t.hero->velocity.x1, 35);
             t.frame(1);
             EXPECT_FLOAT_EQ(t.hero->velocity.x1, 0);
             t.frame(8);
             EXPECT_EQ(t.hero->facing, 1);
             t.frame(1);  // the dash's last frame turns the hero round
             TestSetKey(KeyD, false);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->facing, 0);
             EXPECT_GT(t.hero->position.x1, 400 + 9 * 35);  // the tenth dash frame stops the hero
         }},
        {"D, 6 frames off, D: no dash",
         {},
         [](T& t) {
             t.tap(KeyD, 6);
             t.hold({KeyD}, 2);
         },
         [](T& t) { EXPECT_TRUE(t.runs(&Player::walkCycle)); }},
        {"D held: no dash", {}, [](T& t) { t.hold({KeyD}, 12); }, [](T& t) { EXPECT_EQ(t.hero->motionTimer, 0); }},
        {"S, S in the air: a dive straight down that zooms in until the landing", [](T& t) { t.lift(300); },
         [](T& t) {
             t.tap(KeyS, 2);
             TestSetKey(KeyS, true);
             // The second S press is held for 2 frames while the hero is still in the air.
             t.frame(2);
             TestSetKey(KeyS, false);
         },
         [](T& t) {
             EXPECT_TRUE(t.runs(&Player::quickDash));
             EXPECT_FLOAT_EQ(t.hero->dashVelocity.y1, 1000);
             EXPECT_EQ(t.hero->onGround, 1);
             EXPECT_EQ(t.hero->image, t.sheetCell(SheetAttack06, 6));
             EXPECT_EQ(camera.zoomTween.target, 150);
         }},
        {"S, S on the ground: no dive",
         {},
         [](T& t) {
             t.tap(KeyS, 2);
             t.hold({KeyS}, 2);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->dashVelocity.y1, 0);
             EXPECT_EQ(t.hero->position.y1, T::FloorY);
         }},
        {"right button cancels a running action and rewinds the stream",
         {},
         [](T& t) {
             // The stream index is set above zero so that the rewind to 0 can be seen.
             t.skills.streamIndex = 2;
             t.hero->setAction(&Player::eventMethod204);
             t.frame(3);
             t.click(MouseRight);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->motionTimer, 0);
             EXPECT_EQ(t.skills.streamIndex, 0);
             EXPECT_EQ(t.hero->noGravityTimer, 0);
             EXPECT_TRUE(t.runs(&Player::idleAction));
         }},
        {"Space selects the next set from stream 0; at the last set it stays",
         {},
         [](T& t) {
             // Starting at stream 3 shows that Space resets the stream to 0 as well as moving to
             // set 1.
             t.skills.streamIndex = 3;
             t.hold({KeySpace}, 1);
             EXPECT_EQ(t.skills.setIndex, 1);
             EXPECT_EQ(t.skills.streamIndex, 0);
             t.frame(1);
             // The second press reaches set 2, the last with MaxSkillSet 3; the third press leaves
             // it there.
             t.hold({KeySpace}, 1);
             t.frame(1);
             t.hold({KeySpace}, 1);
         },
         [](T& t) { EXPECT_EQ(t.skills.setIndex, 2); }},
        {"the wheel moves the set: forward lower, clamped to the grid",
         {},
         [](T& t) {
             t.skills.setIndex = 2;
             t.skills.streamIndex = 1;
             // One notch forward lowers the set from 2 to 1 and resets the stream. Five more
             // notches clamp at 0, and -9 notches clamp at 2.
             TestAddWheelNotches(1);
             t.frame(1);
             EXPECT_EQ(t.skills.setIndex, 1);
             EXPECT_EQ(t.skills.streamIndex, 0);
             TestAddWheelNotches(5);
             t.frame(1);
             EXPECT_EQ(t.skills.setIndex, 0);
             TestAddWheelNotches(-9);
             t.frame(1);
         },
         [](T& t) { EXPECT_EQ(t.skills.setIndex, 2); }},
        {"LShift turns 10 soul into 1 life every 3 frames",
         [](T& t) {
             t.hero->life = 50;
             t.hero->soul = 100;
         },
         [](T& t) { t.hold({KeyLShift}, 30); },
         [](T& t) {
             // Thirty frames at one conversion per 3 frames give 10 conversions: life goes from 50
             // to 60 and soul from 100 to 0.
             EXPECT_EQ(t.hero->life, 60);
             EXPECT_EQ(t.hero->soul, 0);
         }},
        {"LShift never takes the soul below 0: a conversion it cannot pay is not made",
         [](T& t) {
             t.hero->life = 50;
             t.hero->soul = 26;
         },
         [](T& t) { t.hold({KeyLShift}, 30); },
         [](T& t) {
             // A soul of 26 pays for 2 conversions of 10 and leaves 6. The third conversion is
             // refused, so life stops at 52.
             EXPECT_EQ(t.hero->life, 52);
             EXPECT_EQ(t.hero->soul, 6);
         }},
        {"LCtrl turns 1 life into 10 soul every 3 frames, never below 1 life", [](T& t) { t.hero->life = 4; },
         [](T& t) { t.hold({KeyLCtrl}, 30); },
         [](T& t) {
             // Starting from life 4, 3 conversions reach the floor of 1 life and 30 soul; later
             // frames convert nothing.
             EXPECT_EQ(t.hero->life, 1);
             EXPECT_EQ(t.hero->soul, 30);
         }},
        {"LShift and LCtrl together: only soul into life",
         [](T& t) {
             t.hero->life = 50;
             t.hero->soul = 30;
         },
         [](T& t) {
             t.hold({KeyLShift, KeyLCtrl}, 9);
         },
         [](T& t) {
             // Nine frames give 3 soul-to-life conversions: life goes from 50 to 53 and soul from
             // 30 to 0. LCtrl has no effect while LShift is held.
             EXPECT_EQ(t.hero->life, 53);
             EXPECT_EQ(t.hero->soul, 0);
         }},
        {"keys switched off: nothing moves", [](T& t) { t.input.keysEnabled = 0; },
         [](T& t) {
             t.hold({KeyD, KeyW}, 5);
         },
         [](T& t) {
             EXPECT_EQ(t.hero->velocity.x1, 0);
             EXPECT_EQ(t.hero->position.y1, T::FloorY);
         }},
    };
}

}  // namespace

TEST_F(HeroTest, EachControlDoesWhatItShould) {
    for (const ControlCase& c : controlRows()) {
        SCOPED_TRACE(c.name);
        // Every row shares this one fixture, so keys, camera, input, skill indices and the hero
        // are rebuilt for each row. Otherwise keysEnabled = 0 or a changed setIndex would leak
        // into the next row.
        TestReleaseAllInput();
        resetCamera();
        input = InputState{};
        skills.streamIndex = skills.setIndex = 0;
        hero = makeHero<Player>();
        // setUp runs after the fresh hero exists, so makeHero cannot overwrite the life and soul
        // values it sets.
        if (c.setUp) c.setUp(*this);
        c.script(*this);
        c.check(*this);
    }
}

// Keys the hero divides by read as 1 when they are 0 or below: no division by zero, one step a frame.
TEST_F(HeroTest, DivisorKeysBelowOneActEveryFrame) {
    ScopedProperties zero(
        playerProperties,
        {{"Player_ShiftCure_Rapid", 0}, {"Player_LifeCtrl_Rapid", -2}, {"Player_Croucn_Animation_Rapid", 0}});
    hero->life = 50;
    hero->soul = 40;
    hold({KeyLShift}, 4);
    // With the rate read as 1, each of the 4 frames converts: life goes from 50 to 54 and soul
    // from 40 to 0.
    EXPECT_EQ(hero->life, 54);
    hold({KeyLCtrl}, 3);
    // A rate of -2 reads as 1, so 3 frames take 3 life, from 54 down to 51.
    EXPECT_EQ(hero->life, 51);
    frame(2);
    hold({KeyS}, 10);
    EXPECT_TRUE(runs(&Player::crouch));
    // With the animation rate read as 1, the crouch picture index must stay within 1 to 3 after 10
    // frames.
    EXPECT_GE(hero->actionImage, 1);
    EXPECT_LE(hero->actionImage, 3);
}
