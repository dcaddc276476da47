// The camera's zoom in a running headless battle is held to the same cap whoever asks for it: the
// falling stars (skill 22) zoom by their own key, and a key above the cap would leave the view less
// than one world pixel tall, so every drawn picture would stretch past what a coordinate holds. Each
// frame is drawn, so a stretch too large to draw shows here.
#include <algorithm>
#include <string>

#include "core/Properties.h"
#include "tests/skills/SkillBattle.h"

namespace {

TEST_F(SkillBattle, TheFallingStarsZoomNoFurtherThanTheCap) {
    struct Case {
        int zoomKey;  // "attack22_SlideCameraMagniValue"
        int shown;    // the magnification once the zoom has run
    };
    const Case cases[] = {{60000, 60000}, {65536, 60000}, {1000000, 60000}, {80, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom key " + std::to_string(c.zoomKey));
        ScopedProperties zoom{playerAttackProperties, {{"attack22_SlideCameraMagniValue", c.zoomKey}}};
        begin(22, 150, true);
        const int frames = getProperty(playerAttackProperties, "attack22_SlideCameraFrame");
        TestSetMouseButtons(MouseLeft);
        step();
        TestSetMouseButtons(0);
        ASSERT_EQ(hero->currentAction, &Player::attack22);
        int most = 0;
        for (int f = 0; f < frames; ++f) {
            step();
            most = std::max(most, camera.magnification);
            EXPECT_GE(camera.viewSize.x1, 1);
            EXPECT_GE(camera.viewSize.y1, 1);
        }
        ASSERT_EQ(hero->currentAction, &Player::attack22);
        EXPECT_LE(most, Camera::kMaxMagnification);
        EXPECT_EQ(camera.magnification, c.shown) << "once the zoom has run";
        // The attack ends with the camera going back to the battle's zoom.
        for (int f = 0; f < 300 && hero->currentAction == &Player::attack22; ++f) step();
        for (int f = 0; f < 40; ++f) step();
        EXPECT_EQ(camera.magnification, camera.baseMagnification);
    }
}

}  // namespace
