// Effects in the battle scene itself: shot trails while the battle stands frozen, and the soul
// orbs of a defeated Enemy01 flying to the hero (saved as out/effects_soul_orbs.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FloatPoint.h"
#include "combat/ShotAttack_Plasma.h"
#include "combat/SkillAttacks.h"
#include "core/Camera.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfSkills.h"
#include "effects/EffectsOfSouls.h"
#include "enemies/Enemy01.h"
#include "events/Event.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Battle.h"
#include "tests/enemies/FightScript.h"
#include "tests/support/TestEnv.h"

namespace {

class EffectsInBattle : public BattleSceneFixture {
protected:
    // A battle with no section: only what the test puts in it.
    std::unique_ptr<Battle> emptyBattle() {
        auto battle = std::make_unique<Battle>();
        battle->autoStageChange = 0;
        battle->event->clearEvents();
        battle->event->setVariable(EventVar::NoSkillSave, 1);
        return battle;
    }
};

// The particles of the trails that the hero's shots carry.
size_t trailParticles(const Player& hero) {
    size_t n = 0;
    for (const Attack* a : hero.attacks)
        for (const Effect* e : a->ownEffects)
            if (dynamic_cast<const Effect_Plasma2*>(e) || dynamic_cast<const Effect_CurseShot*>(e))
                n += e->particles.size();
    return n;
}

// The number of pixels that differ between two frames within `radius` of a screen point.
int differingPixelsAround(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int cx, int cy, int radius) {
    int n = 0;
    for (int y = std::max(0, cy - radius); y < std::min(600, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x < std::min(800, cx + radius); ++x)
            n += a[static_cast<size_t>(y * 800 + x)] != b[static_cast<size_t>(y * 800 + x)] ? 1 : 0;
    return n;
}

std::vector<uint32_t> drawnFrame(Battle& battle) {
    ClearRenderTarget(nullptr);
    battle.drawFrame();
    std::vector<uint32_t> pixels;
    pixels.reserve(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) pixels.push_back(TestReadPixel(x, y));
    return pixels;
}

}  // namespace

TEST_F(EffectsInBattle, FrozenBattleKeepsShotTrailsBounded) {
    struct Case {
        const char* name;
        std::function<Attack*()> shoot;
        size_t runningAtLeast;  // the trail's particles after 40 running frames
    };
    const Case cases[] = {
        {"plasma", [] { return new ShotAttack_Plasma(0.0); }, 10},  // a particle every second frame, each living 30
        {"cursed", [] { return new Attack_AirShot_LessSoul(1, FloatRect()); }, 5},  // one every sixth, living 31
    };
    for (const Case& c : cases) {
        auto battle = emptyBattle();
        Player& hero = *battle->players.front();
        Attack* shot = c.shoot();
        shot->hitParams.duration = 2000;
        shot->setPosition(hero.getPosition());
        shot->setVelocity(FloatRect());
        hero.attacks.push_back(shot);

        auto frame = [&] {
            ASSERT_EQ(battle->stepFrame(), 0);
            battle->drawFrame();
        };
        for (int f = 0; f < 40; ++f) frame();
        const size_t running = trailParticles(hero);
        EXPECT_GE(running, c.runningAtLeast) << c.name;

        battle->freezeFlag = 1;  // as the pause menu and the skill screen do
        for (int f = 0; f < 600; ++f) {
            frame();
            ASSERT_LE(trailParticles(hero), running + 1) << c.name << ", frozen frame " << f;
        }
        EXPECT_EQ(battle->freezeFlag, 1);
        battle->freezeFlag = 0;
        for (int f = 0; f < 40; ++f) frame();
        EXPECT_LE(trailParticles(hero), running + 1) << c.name;  // and it streams on as before
        EXPECT_GE(trailParticles(hero), c.runningAtLeast) << c.name;
    }
}

TEST_F(EffectsInBattle, DefeatedEnemyDropsVisibleSoulOrbsThatFlyToTheHero) {
    auto battle = emptyBattle();
    Player& hero = *battle->players.front();
    auto enemy = std::make_shared<Enemy01>(pointAt(650, 500));
    enemy->setTargets(&battle->players);
    enemy->setDifficulty(3);
    battle->enemies.push_back(enemy);
    auto frame = [&] { ASSERT_EQ(battle->stepFrame(), 0); };
    for (int f = 0; f < 90; ++f) frame();  // both land and the enemy appears
    enemy->life = 1;                       // the first landed blow defeats it

    const FightResult r = fightUntilOneFalls(
        hero, *enemy, frame, [] {}, 3000);
    ASSERT_TRUE(r.enemyFell) << "after " << r.frames << " frames, " << r.clicks << " clicks; hero life " << hero.life
                             << ", enemy life " << enemy->life;
    const int soulBefore = hero.soul;

    // The hero walks on (right, where the stage is wide) while the body falls, so the orbs have some
    // way to fly.
    auto orbs = [&] {
        std::vector<std::shared_ptr<Enemy>> found;
        for (const auto& e : battle->enemies)
            if (e->getType() == KindEnemySoul) found.push_back(e);
        return found;
    };
    auto gapToHero = [&](const Enemy& orb) {
        return std::hypot(orb.position.x1 - hero.position.x1, orb.position.y1 - hero.position.y1);
    };
    TestSetKey(KeyD, true);
    for (int k = 0; k < 30; ++k) frame();
    TestReleaseAllInput();
    int f = 0;
    for (; f < 600 && orbs().empty(); ++f) frame();
    ASSERT_FALSE(orbs().empty());
    const auto flying = orbs();
    std::vector<double> startGap;
    for (const auto& orb : flying) startGap.push_back(gapToHero(*orb));
    // Thrown up and away at first, they turn and close in: shot when they have come a fifth closer.
    auto closing = [&](double share) {
        for (size_t i = 0; i < flying.size(); ++i)
            if (gapToHero(*flying[i]) > startGap[i] * share) return false;
        return true;
    };
    for (f = 0; f < 300 && !closing(0.8); ++f) frame();
    ASSERT_TRUE(closing(0.8)) << "after " << f << " frames";
    for (const double gap : startGap) EXPECT_GT(gap, 150);

    // Visible: each orb in flight changes the frame around itself.
    battleProperties["Effect_Draw"] = 0;
    const std::vector<uint32_t> without = drawnFrame(*battle);
    battleProperties["Effect_Draw"] = 1;
    const std::vector<uint32_t> with = drawnFrame(*battle);
    int inFlight = 0;
    for (const auto& orb : orbs()) {
        if (orb->attacks.empty() || orb->attacks.front()->finished) continue;
        const FloatRect at = orb->attacks.front()->getPosition();
        const int x = static_cast<int>(camera.toScreenX(at.x1)), y = static_cast<int>(camera.toScreenY(at.y1));
        if (x < 20 || x >= 780 || y < 20 || y >= 580) continue;
        ++inFlight;
        EXPECT_GT(differingPixelsAround(without, with, x, y, 20), 400) << "orb at " << x << ", " << y;
    }
    EXPECT_GT(inFlight, 0);
    EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/effects_soul_orbs.png").c_str()), 0);

    for (f = 0; f < 900 && !orbs().empty(); ++f) frame();
    EXPECT_TRUE(orbs().empty()) << "every orb reached the hero";
    EXPECT_GT(hero.soul, soulBefore);
}
