// How many updates each effect lives, drawn every frame as its owner would: one row per effect of
// hits, moves, skills, bosses, events, attacks, souls and the saucer. The ones that never end by
// themselves (-1) are stepped well past any lifetime. Each row starts from its own random seed;
// a row may queue the random results its effect draws.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/FloatPoint.h"
#include "core/Properties.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfDimension.h"
#include "effects/EffectsOfEnemies.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfGround.h"
#include "effects/EffectsOfHits.h"
#include "effects/EffectsOfMoves.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSkills.h"
#include "effects/EffectsOfSouls.h"
#include "effects/EffectsOfTheUFO.h"
#include "platform/testing.h"
#include "tests/combat/CombatTestSupport.h"

namespace {

constexpr int kNever = -1;  // steps well past any lifetime without an end
// The step cap handed to updatesWhileDrawn. The longest finite row (TakeshiAdvent, 6001) stays
// below it, and an effect still running at the cap yields kNever.
constexpr int kLongRun = 7000;

// The two places the effects are made and drawn at.
const FloatRect kSpot(300, 200);
const FloatRect kCentre = pointAt(400, 300);

// One parameter row. make returns a new effect that the test takes ownership of, and updates is
// compared with what updatesWhileDrawn returns.
struct EffectLifetimeCase {
    std::string name;
    std::function<Effect*()> make;
    int updates;                          // kNever: never ends by itself
    std::vector<int> randomResults = {};  // queued before the effect is made
    int seed = 0;                         // the random seed the row starts from
    FloatRect at = {};                    // where it is drawn
};

// googletest prints a parameter with this overload, so a failure names the row instead of dumping
// its bytes.
void PrintTo(const EffectLifetimeCase& c, std::ostream* os) { *os << c.name; }

// Builds a legal test name: letters and digits are kept, each run of other characters becomes one
// underscore, and none are kept at the start or the end. "Murvex05 (120, 200)" becomes
// "Murvex05_120_200".
std::string effectLifetimeName(const ::testing::TestParamInfo<EffectLifetimeCase>& info) {
    std::string out;
    for (const char ch : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            out += ch;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// The rows of one family, started from one seed and drawn at one place.
std::vector<EffectLifetimeCase> family(int seed, FloatRect at, std::vector<EffectLifetimeCase> rows) {
    // Seed and place are overwritten on every row, so rows inside a family leave them at their
    // defaults.
    for (EffectLifetimeCase& c : rows) {
        c.seed = seed;
        c.at = at;
    }
    return rows;
}

// The random results of a sand cloud whose grains all live 180 frames (the longest): a landing
// draws a place, a height, a drift and a life for each of its 20 grains, a collapse no height for
// each of its 30.
std::vector<int> sandOfTheLongestLife(bool landing) {
    // Per grain: a 0 for the place, a further 0 for the height only when landing, then 0 and 80. A
    // landing thus queues 1 + 20 · 4 = 81 results and a collapse 1 + 30 · 3 = 91.
    std::vector<int> results{0};  // the rising speed
    for (int i = 0; i < (landing ? 20 : 30); ++i) {
        results.push_back(0);
        if (landing) results.push_back(0);
        results.insert(results.end(), {0, 80});
    }
    return results;
}

// Hits, moves, dimension jumps and the first enemies' effects.
std::vector<EffectLifetimeCase> firstEffects() {
    // These rows start from seed 7 and are drawn at kSpot.
    return family(7, kSpot,
                  {
                      {"Slash", [] { return new Effect_Slash(); }, 11},
                      {"Blow", [] { return new Effect_Blow(true, kSpot); }, 21},
                      {"Critical", [] { return new Effect_Critical(false, kSpot); }, 21},
                      {"Burst", [] { return new Effect_Burst(true, kSpot); }, 46},
                      {"Dimension2", [] { return new Effect_Dimension2(30, true, kSpot, pointAt(400, 260)); }, 16},
                      {"DimGlitter", [] { return new Effect_DimGlitter(true); }, 16},
                      {"Warp", [] { return new Effect_Warp(kSpot); }, 46},
                      {"Punch", [] { return new Effect_Punch(kSpot, false); }, 16},
                      {"Jump", [] { return new Effect_Jump(true, kSpot); }, 46},
                      {"Quick", [] { return new Effect_Quick(kSpot, true); }, 54},
                      {"Vulcan", [] { return new Effect_Vulcan(kSpot, true); }, 14},
                      {"Spawn", [] { return new Effect_Spawn(kSpot, true); }, 190},
                      {"Dig", [] { return new Effect_Dig(false, kSpot); }, 31},
                      {"Bite", [] { return new Effect_Bite(kSpot, true); }, 21},
                      {"Phi", [] { return new Effect_Phi(kSpot, true); }, 61},
                  });
}

// Skills, bosses, events and the final fight.
std::vector<EffectLifetimeCase> laterEffects() {
    // These rows start from seed 11 and are drawn at kSpot. CurseShot's literal -1 is the same
    // value as kNever, so that row is stepped to the cap. The two Murvex05 rows differ by exactly
    // 200 updates, as their second arguments do.
    return family(
        11, kSpot,
        {
            {"Force2", [] { return new Effect_Force2(true, kSpot); }, 41},
            {"Vector", [] { return new Effect_Vector(kSpot, 90, 3, 1, 0.5f); }, 91},
            {"Saber", [] { return new Effect_Saber(kSpot, true); }, 61},
            {"Saber2", [] { return new Effect_Saber2(kSpot, false); }, 31},
            {"Capture1", [] { return new Effect_Capture1(kSpot); }, 181},
            {"Capture2", [] { return new Effect_Capture2(kSpot, true); }, 601},
            {"TakeshiWarp appearing", [] { return new Effect_TakeshiWarp(kSpot, 1, true); }, 31},
            {"TakeshiWarp leaving", [] { return new Effect_TakeshiWarp(kSpot, 0, false); }, 31},
            {"TakeshiAdvent", [] { return new Effect_TakeshiAdvent(kSpot, false); }, 6001},
            {"TalvrinDodge kind 0", [] { return new Effect_TalvrinDodge(kSpot, true, 0); }, 31},
            {"TalvrinDodge kind 3", [] { return new Effect_TalvrinDodge(kSpot, true, 3); }, 46},
            {"TalvrinDodge kind 10", [] { return new Effect_TalvrinDodge(kSpot, false, 10); }, 46},
            {"TalvrinDodgeEye", [] { return new Effect_TalvrinDodgeEye(kSpot, true); }, 11},
            {"ElderSandCloud landing", [] { return new Effect_ElderSandCloud(0, kSpot); }, 181,
             sandOfTheLongestLife(true)},
            {"ElderSandCloud collapse", [] { return new Effect_ElderSandCloud(1, kSpot); }, 181,
             sandOfTheLongestLife(false)},
            {"Thermal", [] { return new Effect_Thermal(true, kSpot); }, 201},
            {"ButaneAlert", [] { return new Effect_ButaneAlert(kSpot, true); }, 101},
            {"StarCall", [] { return new Effect_StarCall(kSpot, false); }, 51},
            {"GodBless", [] { return new Effect_GodBless(kSpot); }, 661},
            {"Murvex01", [] { return new Effect_Murvex01(kSpot, true); }, 1802},
            {"Murvex02", [] { return new Effect_Murvex02(kSpot, false); }, 1802},
            {"Murvex03", [] { return new Effect_Murvex03(2, kSpot); }, 302},
            {"Murvex04", [] { return new Effect_Murvex04(kSpot, 1); }, 1801},
            {"Murvex05 (120, 200)", [] { return new Effect_Murvex05(120, 200); }, 262},
            {"Murvex05 (0, 0)", [] { return new Effect_Murvex05(0, 0); }, 62},
            {"WhiteOut", [] { return new Effect_WhiteOut(); }, 362},
            {"OneUp", [] { return new Effect_OneUp(); }, 103},
            {"TakeshiBlast", [] { return new Effect_TakeshiBlast(kSpot, 10, 20, 30, 0.0f, 1.0f); }, 63},
            {"TakeshiBlast without sweep", [] { return new Effect_TakeshiBlast(kSpot, 10, 0, 5, 0.0f, 1.0f); }, 18},
            {"AngelTakeshiDown", [] { return new Effect_AngelTakeshiDown(kSpot); }, 421},
            {"CurseShot", [] { return new Effect_CurseShot(0.0); }, -1},
            {"ShieldBreak", [] { return new Effect_ShieldBreak(); }, 31},
            {"SoulAbsorb", [] { return new Effect_SoulAbsorb(); }, 41, {10, 0, 0, 3, 0, 0}},
            {"PrayHeart", [] { return new Effect_PrayHeart(kSpot); }, 401},
            {"HeartBeat", [] { return new Effect_HeartBeat(kSpot); }, 121},
            {"PrayHeart_InComing", [] { return new Effect_PrayHeart_InComing(kSpot); }, 181},
            {"EnergyCharge", [] { return new Effect_EnergyCharge(kSpot); }, 381},
            {"ThrowDrug", [] { return new Effect_ThrowDrug(kSpot); }, 122},
            {"ScrewAttack", [] { return new Effect_ScrewAttack(0); }, 31},
        });
}

// Attacks, souls, the ground and the saucer.
std::vector<EffectLifetimeCase> attackSoulAndSaucerEffects() {
    // These rows start from seed 11 and are drawn at kCentre. UFOExplode's 241 depends on the
    // burst keys that the test body sets for every row.
    return family(11, kCentre,
                  {
                      {"NoseBleed", [] { return new Effect_NoseBleed(kCentre, true); }, 26},
                      {"Force", [] { return new Effect_Force(); }, 61},
                      {"Plasma2", [] { return new Effect_Plasma2(60, kCentre, 0.5); }, kNever},
                      {"PlasmaSmoke", [] { return new Effect_PlasmaSmoke(false, kCentre); }, 61},
                      {"Clip", [] { return new Effect_Clip(kCentre, true); }, 31},
                      {"Bomb", [] { return new Effect_Bomb(false, kCentre); }, 41},
                      {"Landing", [] { return new Effect_Landing(true, kCentre); }, 361},
                      {"Landing2", [] { return new Effect_Landing2(false, kCentre); }, 81},
                      {"StageDoor", [] { return new Effect_StageDoor(kCentre, true); }, kNever},
                      {"HeavyClip", [] { return new Effect_HeavyClip(true, kCentre); }, 61},
                      {"Laser", [] { return new Effect_Laser(kCentre, pointAt(900, 300), 0.3); }, 61},
                      {"Ghost", [] { return new Effect_Ghost(kCentre); }, kNever},
                      {"Soul", [] { return new Effect_Soul(kCentre); }, kNever},
                      {"SoulTrail", [] { return new Effect_SoulTrail(true, kCentre); }, 31},
                      {"GetSoul", [] { return new Effect_GetSoul(); }, 41},
                      {"ShiftCure", [] { return new Effect_ShiftCure(kCentre); }, 61},
                      {"LifeCtrl", [] { return new Effect_LifeCtrl(kCentre); }, 51},
                      {"Defence", [] { return new Effect_Defence(true, kCentre); }, 31},
                      {"UFOBlast", [] { return new Effect_UFOBlast(kCentre, pointAt(0, 0), 2.0); }, 301},
                      {"UFOTargetting", [] { return new Effect_UFOTargetting(45, kCentre, 2.0f); }, 46},
                      {"MissileFlare", [] { return new Effect_MissileFlare(kCentre, 1.0); }, 31},
                      {"Nuclear", [] { return new Effect_Nuclear(kCentre); }, 270},
                      // The flash comes at tick 90 and lives 150 updates; the sparks before it are long gone.
                      {"UFOExplode", [] { return new Effect_UFOExplode(kCentre); }, 90 + 150 + 1},
                      {"UFOCattleMutilation", [] { return new Effect_UFOCattleMutilation(kCentre); }, 1201},
                  });
}

// The three families are concatenated in order, and that order is the order of the instantiated
// tests.
std::vector<EffectLifetimeCase> allEffectLifetimes() {
    std::vector<EffectLifetimeCase> all;
    for (auto part : {firstEffects(), laterEffects(), attackSoulAndSaucerEffects()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The parameterised fixture adds nothing of its own; each instance reads its row through GetParam.
class EffectLifetimes : public ::testing::TestWithParam<EffectLifetimeCase> {};

TEST_P(EffectLifetimes, LivesItsNumberOfUpdates) {
    const EffectLifetimeCase& c = GetParam();
    // These are the same values as the first SaucerExplosion case (interval 6, flash at tick 90,
    // 150 long, fade 60), set for every row so that UFOExplode ends at 90 + 150 + 1.
    ScopedProperties burst(
        enemyProperties,
        {{"Enemy09_Burst01", 6}, {"Enemy09_Burst02", 90}, {"Enemy09_Burst03", 150}, {"Enemy09_Burst04", 60}});
    TestSeedRandom(c.seed);
    // The queue is filled after seeding and before the effect is made, so the constructor's random
    // draws are the first to meet it.
    TestQueueRandom(c.randomResults);
    // The unique_ptr deletes the effect when the test ends, whether or not the expectation passed.
    std::unique_ptr<Effect> e(c.make());
    // The effect is stepped and drawn at the row's place until it ends or kLongRun passes. The
    // count of updates, or kNever, must equal the row.
    EXPECT_EQ(updatesWhileDrawn(*e, c.at, kLongRun), c.updates);
}

// Each row becomes its own test, such as Effects/EffectLifetimes.LivesItsNumberOfUpdates/Slash,
// named by effectLifetimeName.
INSTANTIATE_TEST_SUITE_P(Effects, EffectLifetimes, ::testing::ValuesIn(allEffectLifetimes()), effectLifetimeName);

}  // namespace
