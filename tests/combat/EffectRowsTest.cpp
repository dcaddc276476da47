// The effects of skills, bosses and events as a player sees them: each drawn with the generated
// sheets over a sky and ground at eight moments of its life, most of which must show it. (The
// contact sheets of talvrin-effectsheet show the same effects by eye.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSkills.h"

namespace {

constexpr int kMoments = 8;
const FloatRect kAt = pointAt(400, 330);  // in the sky

struct Row {
    std::string name;
    std::function<Effect*()> make;
    int lastFrame;                 // the moments are spread evenly up to this update
    bool drawnEveryFrame = false;  // its draw changes it (the cursed trail puffs when drawn)
};

// The world seen 800 x 600 from (0, 0): a light sky above y 380 and dark ground below.
void drawBackdrop() {
    for (int y = 0; y < 380; y += 20) {
        const int k = y / 20;
        DrawRectangle(0, y, 800, y + 20, MakeColorValue(110 + 4 * k, 150 + 3 * k, 200 + 2 * k), 1);
    }
    DrawRectangle(0, 380, 800, 600, MakeColorValue(60, 70, 50), 1);
}

// How many of a grid of points, 4 pixels apart, differ from the backdrop by more than 24 in a channel.
int changedPoints(int world, int backdrop) {
    int changed = 0;
    for (int y = 0; y < 600; y += 4) {
        for (int x = 0; x < 800; x += 4) {
            const uint32_t a = TestReadImagePixel(world, x, y), b = TestReadImagePixel(backdrop, x, y);
            for (int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

class EffectRows : public WorldOnScreen {
protected:
    void SetUp() override {
        WorldOnScreen::SetUp();
        loadEffectGraphs();
        ASSERT_NE(effectGraphs.graphSaber[0], -1) << "run from the project root with the data generated";
        world = CreateRenderTargetImage(800, 600, 0);
        backdrop = CreateRenderTargetImage(800, 600, 0);
        ASSERT_GT(world, 0);
        ASSERT_GT(backdrop, 0);
        SelectDrawTarget(backdrop);
        drawBackdrop();
        TestSeedRandom(5);
    }

    // Steps each effect to its eight moments, drawing it over the backdrop as its owner would. An
    // effect shows at a moment that changes at least 20 points of the grid; each must show in four
    // of its first seven moments (it may fade in and out, and the last moment may find it gone).
    void checkRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            std::unique_ptr<Effect> e(row.make());
            int frame = 0, shown = 0;
            for (int m = 0; m < kMoments - 1; ++m) {
                const int until = std::max(1, row.lastFrame * (m + 1) / kMoments);
                while (frame < until) {
                    ASSERT_FALSE(e->update()) << row.name << " ended at update " << frame + 1;
                    ++frame;
                    if (row.drawnEveryFrame || frame == until) {
                        SelectDrawTarget(world);
                        DrawImageAt(0, 0, backdrop, 0);
                        e->draw(kAt, true);
                    }
                }
                shown += changedPoints(world, backdrop) >= 20;
            }
            EXPECT_GE(shown, 4) << row.name;
        }
        SelectDrawTarget(screen);
    }

    int world = -1, backdrop = -1;
};

}  // namespace

TEST_F(EffectRows, SkillEffectsShowOverTheirLives) {
    const FloatRect at = kAt;
    checkRows({{"Force2", [&] { return new Effect_Force2(true, pointAt(at.x1 - 100, at.y1 - 50)); }, 40},
               {"Vector", [&] { return new Effect_Vector(at, 130, 3, 1, 0.6f); }, 120},
               {"Saber", [&] { return new Effect_Saber(at, true); }, 60},
               {"Saber2", [&] { return new Effect_Saber2(at, true); }, 30},
               {"Capture1", [&] { return new Effect_Capture1(at); }, 180},
               {"Capture2", [&] { return new Effect_Capture2(at, true); }, 600},
               {"ScrewAttack", [] { return new Effect_ScrewAttack(1); }, 30}});
    checkRows({{"TalvrinDodge 0", [&] { return new Effect_TalvrinDodge(at, true, 0); }, 30},
               {"TalvrinDodge 3", [&] { return new Effect_TalvrinDodge(at, true, 3); }, 45},
               {"TalvrinDodge 8", [&] { return new Effect_TalvrinDodge(at, true, 8); }, 45},
               {"TalvrinDodgeEye", [&] { return new Effect_TalvrinDodgeEye(at, true); }, 8},
               {"SoulAbsorb", [] { return new Effect_SoulAbsorb(); }, 30},
               {"CurseShot", [] { return new Effect_CurseShot(0.3); }, 48, true}});
}

TEST_F(EffectRows, DarknessBossAndEnemyEffectsShowOverTheirLives) {
    const FloatRect at = kAt;
    checkRows({{"Murvex01", [&] { return new Effect_Murvex01(at, true); }, 1800},
               {"Murvex02", [&] { return new Effect_Murvex02(at, true); }, 1800},
               {"Murvex03", [&] { return new Effect_Murvex03(0, at); }, 300},
               {"Murvex04", [&] { return new Effect_Murvex04(pointAt(at.x1 + 100, at.y1), 0); }, 240},
               {"Murvex05", [] { return new Effect_Murvex05(120, 200); }, 260},
               {"WhiteOut", [] { return new Effect_WhiteOut(); }, 360}});
    checkRows({{"TakeshiWarp in", [&] { return new Effect_TakeshiWarp(at, 1, true); }, 30},
               {"TakeshiWarp out", [&] { return new Effect_TakeshiWarp(at, 0, false); }, 30},
               {"TakeshiAdvent", [&] { return new Effect_TakeshiAdvent(at, false); }, 1200},
               {"StarCall", [&] { return new Effect_StarCall(at, true); }, 50},
               {"GodBless", [&] { return new Effect_GodBless(at); }, 660},
               {"TakeshiBlast", [] { return new Effect_TakeshiBlast(pointAt(600, 150), 30, 60, 30, 1.2f, 2.6f); }, 120},
               {"AngelTakeshiDown", [&] { return new Effect_AngelTakeshiDown(at); }, 420},
               {"ShieldBreak", [] { return new Effect_ShieldBreak(); }, 10}});
    const FloatRect sand = pointAt(at.x1 + 200, at.y1 - 150);
    checkRows({{"ElderSandCloud 0", [&] { return new Effect_ElderSandCloud(0, sand); }, 150},
               {"ElderSandCloud 1", [&] { return new Effect_ElderSandCloud(1, sand); }, 150},
               {"Thermal", [&] { return new Effect_Thermal(true, at); }, 100},
               {"ButaneAlert", [&] { return new Effect_ButaneAlert(at, true); }, 20}});
}

TEST_F(EffectRows, EventEffectsShowOverTheirLives) {
    const FloatRect at = kAt;
    checkRows({{"OneUp", [] { return new Effect_OneUp(); }, 100},
               {"PrayHeart", [&] { return new Effect_PrayHeart(at); }, 320},
               {"HeartBeat", [&] { return new Effect_HeartBeat(at); }, 60},
               {"PrayHeart_InComing", [&] { return new Effect_PrayHeart_InComing(at); }, 180},
               {"EnergyCharge", [&] { return new Effect_EnergyCharge(at); }, 360},
               {"ThrowDrug", [&] { return new Effect_ThrowDrug(pointAt(at.x1 - 60, at.y1)); }, 80}});
}
