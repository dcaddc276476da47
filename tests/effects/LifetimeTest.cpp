// How many updates each effect of attacks, souls and the saucer lives, drawn every frame as its
// owner would; the ones that never end by themselves are stepped well past any lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FloatPoint.h"
#include "core/Properties.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfGround.h"
#include "effects/EffectsOfSouls.h"
#include "effects/EffectsOfTheUFO.h"
#include "platform/testing.h"
#include "tests/combat/CombatTestSupport.h"

namespace {

constexpr int kNever = -1;  // steps well past any lifetime without an end
constexpr int kLongRun = 3000;

}  // namespace

TEST(EffectLifetimes, EachLivesItsNumberOfUpdates) {
    TestSeedRandom(11);
    ScopedProperties burst(enemyProperties, {{"Enemy09_Burst01", 6},
                                             {"Enemy09_Burst02", 90},
                                             {"Enemy09_Burst03", 150},
                                             {"Enemy09_Burst04", 60}});
    const FloatRect at = pointAt(400, 300);
    struct Case {
        std::string name;
        std::function<Effect*()> make;
        int updates;
    };
    const std::vector<Case> cases = {
        {"NoseBleed", [&] { return new Effect_NoseBleed(at, true); }, 26},
        {"Force", [] { return new Effect_Force(); }, 61},
        {"Plasma2", [&] { return new Effect_Plasma2(60, at, 0.5); }, kNever},
        {"PlasmaSmoke", [&] { return new Effect_PlasmaSmoke(false, at); }, 61},
        {"Clip", [&] { return new Effect_Clip(at, true); }, 31},
        {"Bomb", [&] { return new Effect_Bomb(false, at); }, 41},
        {"Landing", [&] { return new Effect_Landing(true, at); }, 361},
        {"Landing2", [&] { return new Effect_Landing2(false, at); }, 81},
        {"StageDoor", [&] { return new Effect_StageDoor(at, true); }, kNever},
        {"HeavyClip", [&] { return new Effect_HeavyClip(true, at); }, 61},
        {"Laser", [&] { return new Effect_Laser(at, pointAt(900, 300), 0.3); }, 61},
        {"Ghost", [&] { return new Effect_Ghost(at); }, kNever},
        {"Soul", [&] { return new Effect_Soul(at); }, kNever},
        {"SoulTrail", [&] { return new Effect_SoulTrail(true, at); }, 31},
        {"GetSoul", [] { return new Effect_GetSoul(); }, 41},
        {"ShiftCure", [&] { return new Effect_ShiftCure(at); }, 61},
        {"LifeCtrl", [&] { return new Effect_LifeCtrl(at); }, 51},
        {"Defence", [&] { return new Effect_Defence(true, at); }, 31},
        {"UFOBlast", [&] { return new Effect_UFOBlast(at, pointAt(0, 0), 2.0); }, 301},
        {"UFOTargetting", [&] { return new Effect_UFOTargetting(45, at, 2.0f); }, 46},
        {"MissileFlare", [&] { return new Effect_MissileFlare(at, 1.0); }, 31},
        {"Nuclear", [&] { return new Effect_Nuclear(at); }, 270},
        // The flash comes at tick 90 and lives 150 updates; the sparks before it are long gone.
        {"UFOExplode", [&] { return new Effect_UFOExplode(at); }, 90 + 150 + 1},
        {"UFOCattleMutilation", [&] { return new Effect_UFOCattleMutilation(at); }, 1201},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Effect> e(c.make());
        EXPECT_EQ(updatesWhileDrawn(*e, at, kLongRun), c.updates) << c.name;
    }
}
