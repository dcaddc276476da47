// The sections of the spawn table that bring in the jumper, the flyer and the burrower, each played
// in a real battle from its entry to its door: the hero fights every enemy the waves bring with
// scripted input, picks up their souls and walks through the door into the next section.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/enemies/Fighters.h"

namespace {}  // namespace

TEST_F(BattleSceneFight, SectionsOfTheJumperFlyerAndBurrowerArePlayedFromEntryToDoor) {
    struct Case {
        int checkpoint;
        int kind;  // what it brings: one in its introduction, two in its wave
    };
    for (const Case& c : {Case{300, KindEnemy02}, Case{600, KindEnemy03}, Case{1000, KindEnemy04}}) {
        SCOPED_TRACE("section " + std::to_string(c.checkpoint));
        ScopedProperties start{battleProperties,
                               {{"debug_EventCount", c.checkpoint},
                                {"debug_AutoStageChange", 1},
                                {"Event_Skip", 1},
                                {"Talvrin_Remaining", 3},
                                {"Load_Skill", 0}}};
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        Player& hero = *battle.players.front();
        ASSERT_EQ(battle.event->checkpoint, c.checkpoint);

        // Every fighter that came in, and whether it was dying when it left the list.
        std::map<std::weak_ptr<Enemy>, bool, std::owner_less<std::weak_ptr<Enemy>>> fighters;
        std::vector<int> kinds;
        FightScript script;
        script.aim = true;
        const int soulAtStart = hero.soul;
        int soulDue = 0;
        bool waveShot = false;
        int f = 0;
        for (; f < 12000 && battle.event->checkpoint == c.checkpoint; ++f) {
            std::shared_ptr<Enemy> nearest, door;
            for (const auto& e : battle.enemies) {
                if (e->getType() == KindStageDoor && !e->dead) door = e;
                if (!isFighter(*e)) continue;
                auto [it, fresh] = fighters.try_emplace(e, false);
                if (fresh) {
                    kinds.push_back(e->getType());
                    soulDue += e->maxSoul;
                }
                if (e->dying) {
                    it->second = true;
                    continue;
                }
                const float d = std::abs(e->getPosition().x1 - hero.getPosition().x1);
                if (!nearest || d < std::abs(nearest->getPosition().x1 - hero.getPosition().x1)) nearest = e;
            }
            script.pressOrWalkToTheDoor(hero, nearest.get(), door.get(), f);
            ASSERT_EQ(battle.stepFrame(), 0) << "frame " << f;
            FightScript::release();
            if (!waveShot && nearest && nearest->attacks.size() > 0 && nearest->noDraw == 0) {
                shoot(battle, "section" + std::to_string(c.checkpoint) + "_wave.png");
                waveShot = true;
            }
        }
        FightScript::stop();
        std::printf("section %d: through its door after %d frames; hero life %d/%d, soul %d -> %d (due %d)\n",
                    c.checkpoint, f, hero.life, hero.maxLife, soulAtStart, hero.soul, soulDue);
        EXPECT_EQ(battle.event->checkpoint, c.checkpoint + 100) << "the hero never went through the door";
        EXPECT_EQ(battle.event->getVariable(EventVar::GameOver), 0) << "a game over on the way";
        EXPECT_EQ(kinds, std::vector<int>(3, c.kind));
        for (const auto& [enemy, fell] : fighters) EXPECT_TRUE(fell) << "an enemy left without being defeated";
        EXPECT_GE(hero.soul - soulAtStart, std::min(soulDue, hero.maxSoul - soulAtStart));
        EXPECT_TRUE(waveShot);
    }
}
