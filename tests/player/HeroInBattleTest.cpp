// The hero inside a running battle, headless: it lands on the stage's chips, walks on them, and the
// frame shows it where it stands. With TALVRIN_SHOT_DIR set, the frame is also saved there as
// hero_in_battle.png.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "HeroTestSupport.h"
#include "scenes/Battle.h"
#include "stages/Stage.h"
#include "tests/enemies/FightScript.h"

namespace {

// Every second pixel of a screen box, row by row.
std::vector<uint32_t> readBox(int x1, int y1, int x2, int y2) {
    std::vector<uint32_t> pixels;
    for (int y = std::max(y1, 0); y < std::min(y2, 600); y += 2) {
        for (int x = std::max(x1, 0); x < std::min(x2, 800); x += 2) pixels.push_back(TestReadPixel(x, y));
    }
    return pixels;
}

TEST(HeroInBattle, StandsOnTheStageChipsAndIsDrawnWhereItStands) {
    DataFileKeys properties;  // the data files' keys, put back afterwards
    ScopedProperties quiet(battleProperties, {{"debug_Stage", 0},
                                              {"Event_Skip", 1},
                                              {"Sound_On", 0},
                                              {"Music_On", 0},
                                              {"Load_Skill", 0},
                                              {"Camera_DrawCharacter", 1},
                                              {"Camera_DrawMapChip", 1}});
    TestReleaseAllInput();
    auto battle = std::make_unique<Battle>();
    Player& hero = *battle->players.front();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ClearRenderTarget(nullptr);
            ASSERT_EQ(battle->update(), 0);
        }
    };

    frames(90);  // falls from its start onto the floor
    ASSERT_EQ(hero.onGround, 1);
    const FloatRect standing = hero.getRect();
    // Its feet rest just above a solid chip's top edge, with empty chips around its body.
    ASSERT_NE(battle->stage, nullptr);
    EXPECT_EQ(static_cast<int>(standing.y2) % 25, 24);
    EXPECT_EQ(battle->stage->chipAt(hero.position.x1, standing.y2 + 1), 1);
    EXPECT_EQ(battle->stage->chipAt(hero.position.x1, standing.y2 - 1), 0);

    TestSetKey(KeyD, true);
    frames(30);
    TestSetKey(KeyD, false);
    frames(30);  // friction stops it
    EXPECT_GT(hero.position.x1, standing.x1 + hero.extentLeft + 50);
    EXPECT_EQ(hero.onGround, 1);
    EXPECT_EQ(hero.getRect().y2, standing.y2);

    // The frame shows the hero around its screen position, and not when it is hidden.
    const int sx = static_cast<int>(camera.toScreenX(hero.position.x1));
    const int sy = static_cast<int>(camera.toScreenY(hero.position.y1));
    const std::vector<uint32_t> shown = readBox(sx - 40, sy - 90, sx + 40, sy + 110);
    EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/hero_in_battle.png").c_str()), 0);
    hero.setNonDraw(1);
    frames(1);
    const std::vector<uint32_t> hidden = readBox(sx - 40, sy - 90, sx + 40, sy + 110);
    // The share of the box that differs from the frame without the hero.
    auto heroShare = [&](const std::vector<uint32_t>& box) {
        EXPECT_EQ(box.size(), hidden.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < box.size() && i < hidden.size(); ++i) differing += box[i] != hidden[i];
        return static_cast<double>(differing) / static_cast<double>(hidden.size());
    };
    EXPECT_GT(heroShare(shown), 0.05);

    // After a perfect dodge the hero is hidden while its timer runs, then shown again.
    hero.setNonDraw(0);
    hero.dodgeHideTimer = 3;
    frames(2);
    EXPECT_EQ(heroShare(readBox(sx - 40, sy - 90, sx + 40, sy + 110)), 0.0);
    frames(1);
    EXPECT_GT(heroShare(readBox(sx - 40, sy - 90, sx + 40, sy + 110)), 0.05);

    battle.reset();
}

}  // namespace
