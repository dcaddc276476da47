// The story's codes to every ordinary enemy: code 10 freezes it in its pose, code 20 makes it pray
// (turn, one heart, the prayer held), whether it stood, walked, flew or attacked when the code came,
// and the pose holds while its 6000-frame lock runs.
#include <string>
#include <vector>

#include "TankBoxerLancer.h"
#include "effects/EffectsOfEvents.h"

namespace {

enum class Doing { Idle, Walking, Flying, Attacking };
const char* nameOf(Doing d) {
    switch (d) {
    case Doing::Idle: return "idle";
    case Doing::Walking: return "walking";
    case Doing::Flying: return "flying";
    default: return "attacking";
    }
}

struct Pose {
    Cell cell;
    uint8_t facing;
};

struct Seen {
    Cell cell;
    uint8_t facing = 9;
    bool scripted = false;  // its freeze or pray action is the current one
    int hearts = 0;
};

}  // namespace

class ScriptedReactions : public TankBoxerLancerFixture {
protected:
    // Puts the enemy into the state, sends the code, runs 200 frames and reports what it shows.
    template <typename E>
    Seen react(Doing doing, int code) {
        auto e = readyEnemy<E>(500, 1, 2);
        putPlayer(900, 800, 1);
        switch (doing) {
        case Doing::Idle: break;
        case Doing::Walking:
            if constexpr (requires { e->walkTimer; }) {
                e->walkTimer = 500;
                e->currentAction = &E::walk;
            }
            break;
        case Doing::Flying:
            if constexpr (requires { e->flyTimer; }) {
                e->flyTimer = 500;
                e->currentAction = &E::fly;
            }
            break;
        case Doing::Attacking:
            e->currentAction = &E::attackAction;
            e->motionTimer = 2;
            e->update();
            e->update();
            break;
        }
        e->runEventMethod(code);
        for (int n = 0; n < 200; ++n) e->update();
        Seen s{cellOf(e->image), e->facing,
               e->currentAction == (code == 10 ? &E::freezeEvent : &E::prayEvent), 0};
        for (Effect* fx : e->effects) s.hearts += dynamic_cast<Effect_PrayHeart*>(fx) != nullptr;
        EXPECT_GT(e->motionTimer, 5000) << "the pose holds";
        return s;
    }
};

TEST_F(ScriptedReactions, EveryOrdinaryEnemyFreezesAndPraysWhateverItWasDoing) {
    struct Row {
        const char* name;
        Seen (ScriptedReactions::*react)(Doing, int);
        std::vector<Doing> states;
        Pose frozen, praying;
    };
    const std::vector<Doing> ground = {Doing::Idle, Doing::Walking, Doing::Attacking};
    const std::vector<Row> rows = {
        {"Enemy01", &ScriptedReactions::react<Enemy01>, ground, {stand(7), 1}, {stand(8), 0}},
        {"Enemy02", &ScriptedReactions::react<Enemy02>, ground, {attackCell(6), 1}, {walk(5), 0}},
        {"Enemy03", &ScriptedReactions::react<Enemy03>, {Doing::Idle, Doing::Flying, Doing::Attacking},
         {stand(4), 1}, {attackCell(5), 1}},
        {"Enemy04", &ScriptedReactions::react<Enemy04>, {Doing::Idle, Doing::Attacking}, {second(0), 1}, {stand(5), 0}},
        {"Enemy05", &ScriptedReactions::react<Enemy05>, ground, {attackCell(2), 0}, {attackCell(4), 0}},
        {"Enemy06", &ScriptedReactions::react<Enemy06>, ground, {stand(0), 0}, {second(8), 0}},
        {"Enemy07", &ScriptedReactions::react<Enemy07>, ground, {stand(8), 0}, {further(0), 0}},
    };
    for (const Row& row : rows) {
        for (Doing doing : row.states) {
            for (int code : {10, 20}) {
                SCOPED_TRACE(std::string(row.name) + " " + nameOf(doing) + " given " + std::to_string(code));
                const Seen s = (this->*row.react)(doing, code);
                const Pose& want = code == 10 ? row.frozen : row.praying;
                EXPECT_TRUE(s.scripted);
                EXPECT_EQ(s.cell, want.cell);
                EXPECT_EQ(s.facing, want.facing);
                EXPECT_EQ(s.hearts, code == 20 ? 1 : 0);
            }
        }
    }
}
