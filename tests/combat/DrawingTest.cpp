// What moving objects, effects and attacks put on screen, through the camera's world-space draws.
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfEnemies.h"
#include "core/FloatPoint.h"
#include "combat/ShotAttack.h"
#include "core/Camera.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

constexpr uint32_t kRed = 0xFF0000u, kGrey = 0x404040u;

// The world on screen, and a 10 x 10 red picture standing in for the sheets.
class CombatDrawing : public WorldOnScreen {
protected:
    void SetUp() override {
        WorldOnScreen::SetUp();
        picture = CreateRenderTargetImage(10, 10, 1);
        ASSERT_GT(picture, 0);
        SelectDrawTarget(picture);
        DrawRectangle(0, 0, 10, 10, MakeColorValue(255, 0, 0), 1);
        SelectDrawTarget(screen);
    }
    int picture = -1;
};

}  // namespace

TEST_F(CombatDrawing, CharacterPictureFillsItsBoxUnlessHidden) {
    TestObject hero;
    hero.image = picture;
    hero.setPosition(pointAt(200, 200));
    hero.draw();
    EXPECT_EQ(at(200, 200), kRed);
    EXPECT_EQ(at(60, 60), kRed);    // stretched over 300 x 300 around the position
    EXPECT_EQ(at(40, 200), kGrey);  // and no further

    TestObject hidden;
    hidden.image = picture;
    hidden.noDraw = 1;
    hidden.setPosition(pointAt(600, 400));
    effectGraphs.graphSlash02[6] = picture;
    hidden.addEffect(new Effect_Bite(pointAt(650, 450), true));
    hidden.draw();
    EXPECT_EQ(at(600, 400), kGrey);  // the picture is hidden...
    EXPECT_EQ(at(650, 450), kRed);   // ...its effects are not
}

TEST_F(CombatDrawing, HitRectangleOutlinesShowTheState) {
    ScopedProperties debug(battleProperties, {{"Camera_DrawCharacter", 0}, {"Camera_DrawObjectHitRect", 1}});
    TestObject o;
    o.extentLeft = o.extentRight = o.extentUp = o.extentDown = 20;
    o.setPosition(pointAt(300, 300));
    o.draw();
    EXPECT_EQ(at(280, 300), 0x00FF00u);  // green while free
    o.motionTimer = 5;
    o.criticalTimer = 5;
    o.draw();
    EXPECT_EQ(at(280, 300), 0x969696u);  // grey while an action or stun runs
    EXPECT_EQ(at(279, 300), 0x0000FFu);  // blue one pixel outside while critical
    EXPECT_EQ(at(300, 300), kGrey);      // outlines only
}

TEST_F(CombatDrawing, ShotShowsItsPictureUntilItStopsHitting) {
    effectGraphs.graphSlash02[2] = picture;
    ShotAttack_E03 shot(0.0);
    shot.setPosition(pointAt(500, 100));
    shot.draw();
    EXPECT_EQ(at(500, 100), kRed);
    shot.finished = 1;
    shot.setPosition(pointAt(100, 500));
    shot.draw();
    EXPECT_EQ(at(100, 500), kGrey);
}

TEST_F(CombatDrawing, FadingEffectBlendsByItsFrame) {
    effectGraphs.graphSlash02[6] = picture;
    Effect_Bite bite(pointAt(400, 300), true);
    for (int i = 0; i < 20; ++i) bite.update();  // blend 255 - 10 x 20 = 55
    bite.draw(FloatRect(), true);
    const uint32_t c = at(400, 300);
    const int red = static_cast<int>((c >> 16) & 0xFF);
    EXPECT_GT(red, 0x40);
    EXPECT_LT(red, 0xFF);
}
