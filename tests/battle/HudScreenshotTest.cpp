// The HUD over a running battle with the data files' pictures and keys: the life gauge's fill reads
// through its frame at full, half and low life, its empty part shows dark, and the soul gauge's fill
// shows through its frame. The three frames are saved as out/hud_life_full.png, out/hud_life_half.png
// and out/hud_life_low.png.
#include <filesystem>
#include <memory>
#include <string>

#include "enemies/Enemy01.h"
#include "screen/Hud.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

struct Colour {
    int r, g, b;
};
Colour At(int x, int y) {
    const uint32_t p = TestReadPixel(x, y);
    return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
}
int Brightest(Colour c) { return std::max(c.r, std::max(c.g, c.b)); }
int Key(const char* name) { return getProperty(battleProperties, name); }

class HudScreenshot : public ::testing::Test {
protected:
    ScopedProperties keys{battleProperties,
                          {{"debug_Stage", 9},
                           {"Sound_On", 0},
                           {"Music_On", 0},
                           {"Load_Skill", 0},
                           {"Camera_DrawObjectHitRect", 0},
                           {"Camera_DrawCharacter", 1}}};
    const std::string root = ProjectRoot();

    void shoot(Battle& battle, const std::string& name) {
        battle.drawFrame();
        EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0);
    }
};

}  // namespace

TEST_F(HudScreenshot, TheLifeGaugeReadsAtFullHalfAndLowLife) {
    TestReleaseAllInput();
    TestSeedRandom(34);
    Battle battle;
    battle.autoStageChange = 0;
    battle.event->clearEvents();
    Player& hero = *battle.players.front();
    auto enemy = std::make_shared<Enemy01>(FloatRect{800, 700, 800, 700});
    enemy->setTargets(&battle.players);
    battle.enemies.push_back(enemy);
    for (int f = 0; f < 150; ++f) ASSERT_EQ(battle.stepFrame(), 0);  // the hero lands, the knight appears
    hero.soul = hero.maxSoul * 3 / 4;

    const int x0 = Key("LifeGage_Pos_X"), y0 = Key("LifeGage_Pos_Y");
    const int up = Key("LifeGage_Graphic_UpBlank"), down = Key("LifeGage_Graphic_DownBlank");
    const int length = Key("LifeGage_Graphic_Length");
    const int middleX = x0 + 50;
    // Rows of the gauge's inside, counted from its top (full) to its bottom (empty).
    auto row = [&](float fromTop) { return y0 + up + int(float(length - up - down) * fromTop); };

    struct Case {
        const char* file;
        int percent;
        float filledRow, emptyRow;  // -1: no row of that kind to test
    };
    for (const Case& c : {Case{"hud_life_full.png", 100, 0.05f, -1}, Case{"hud_life_half.png", 50, 0.75f, 0.25f},
                          Case{"hud_life_low.png", 15, 0.95f, 0.5f}}) {
        SCOPED_TRACE(c.file);
        // The low states pulse: wait for a bright moment of the pulse, as a player sees it.
        for (int f = 0; f < 90 && !(battle.statusGauge->decoAngle > 80 && battle.statusGauge->decoAngle < 100); ++f) {
            hero.life = hero.maxLife * c.percent / 100;
            hero.invincibleTimer = 10;
            ASSERT_EQ(battle.stepFrame(), 0);
        }
        hero.life = hero.maxLife * c.percent / 100;
        shoot(battle, c.file);
        const Colour filled = At(middleX, row(c.filledRow));
        EXPECT_GE(Brightest(filled), 150) << "the fill shows at full strength through the frame";
        if (c.emptyRow >= 0) {
            const Colour empty = At(middleX, row(c.emptyRow));
            EXPECT_LE(Brightest(empty), 60) << "the emptied part of the gauge is dark";
        }
    }
    // The soul gauge: three quarters filled; its fill shows through the frame's inside.
    const int soulX = Key("SoulGage_Pos_X"), soulY = Key("SoulGage_Pos_Y");
    const int soulW = Key("SoulGage_Graphic_Width"), soulH = Key("SoulGage_Graphic_Height");
    EXPECT_GE(Brightest(At(soulX + soulW / 3, soulY + soulH / 2)), 150);
    EXPECT_LT(Brightest(At(soulX + soulW * 7 / 8, soulY + soulH / 2)),
              Brightest(At(soulX + soulW / 3, soulY + soulH / 2)));
}
