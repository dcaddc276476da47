// The story's codes to every ordinary enemy: code 10 freezes it in its pose, code 20 makes it pray
// (turn, one heart, the prayer held), whatever move it was in when the code came, and the pose holds
// while its 6000-frame lock runs. The move is dropped as the scripted action takes over: the enemy
// stands in its own body, friction and gravity, without super armour, guard or charge.
#include <functional>
#include <string>
#include <vector>

#include "TankBoxerLancer.h"
#include "effects/EffectsOfEvents.h"

namespace {

// What a move may change about the body it stands in.
struct Body {
    int left = 0, up = 0, right = 0, down = 0;
    float friction = 0, gravity = 0;
    int armour = 0, guard = 0;
    int charge = 0, shaking = 0;  // the tank's spray
    bool operator==(const Body&) const = default;
};

template <typename E> Body bodyOf(const E& e) {
    Body b{e.extentLeft, e.extentUp,     e.extentRight,     e.extentDown,
           e.friction,   e.gravityScale, e.superArmorTimer, e.guardPoints};
    if constexpr (requires { e.sprayCharge; }) {
        b.charge = e.sprayCharge;
        b.shaking = e.shaking;
    }
    return b;
}

std::string describe(const Body& b) {
    return "extents " + std::to_string(b.left) + " " + std::to_string(b.up) + " " + std::to_string(b.right) + " " +
           std::to_string(b.down) + ", friction " + std::to_string(b.friction) + ", gravity " +
           std::to_string(b.gravity) + ", armour " + std::to_string(b.armour) + ", guard " + std::to_string(b.guard) +
           ", charge " + std::to_string(b.charge) + ", shaking " + std::to_string(b.shaking);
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
    Body standing;   // before the move began
    Body caught;     // when the code came
    Body takenOver;  // on the scripted action's first frame
    float gravityCaught = 0;
};

// A move of class E, caught `frames` updates after it was chosen, with the player at (900,
// playerY); from update `airFrom` on (0: never) the enemy is off the ground, first rising slowly.
template <typename E> struct MoveOf {
    const char* name;
    EnemyActionOf<E> action;
    int frames;
    bool changesBody = false;   // the move is caught in a body, armour, guard or charge of its own
    bool keepsGravity = false;  // the flyer keeps its flight's gravity once the flight is over
    float playerY = 800;
    int airFrom = 0;
};

struct Case {
    std::string move;
    std::function<Seen(int code)> react;
    bool changesBody;
    bool keepsGravity;
};

}  // namespace

class ScriptedReactions : public TankBoxerLancerFixture {
protected:
    // Catches the enemy in the move, sends the code, runs 200 frames and reports what it shows.
    template <typename E> Seen react(const MoveOf<E>& move, int code) {
        auto e = readyEnemy<E>(500, 1, 2);
        putPlayer(900, move.playerY, 1);
        Seen s;
        s.standing = bodyOf(*e);
        e->currentAction = move.action;
        e->motionTimer = 2;  // the class's selection keeps away until the move sets its own lock
        if constexpr (requires { e->walkTimer; }) {
            if (move.action == &E::walk) e->walkTimer = 500;
        }
        if constexpr (requires { e->flyTimer; }) {
            if (move.action == &E::fly) e->flyTimer = 500;
        }
        for (int n = 1; n <= move.frames; ++n) {
            if (move.airFrom > 0 && n >= move.airFrom) {
                e->onGround = 0;
                if (n == move.airFrom) e->setVelocity(FloatRect{0, -3, 0, -3});
            }
            e->update();
        }
        EXPECT_EQ(e->currentAction, move.action) << "still in the move when the code comes";
        s.caught = bodyOf(*e);
        s.gravityCaught = e->gravityScale;
        e->runEventMethod(code);
        e->update();
        s.takenOver = bodyOf(*e);
        for (int n = 1; n < 200; ++n) e->update();
        s.cell = cellOf(e->image);
        s.facing = e->facing;
        s.scripted = e->currentAction == (code == 10 ? &E::freezeEvent : &E::prayEvent);
        for (Effect* fx : e->effects) s.hearts += dynamic_cast<Effect_PrayHeart*>(fx) != nullptr;
        EXPECT_GT(e->motionTimer, 5000) << "the pose holds";
        return s;
    }

    template <typename E> std::vector<Case> movesOf(const std::vector<MoveOf<E>>& moves) {
        std::vector<Case> cases;
        for (const MoveOf<E>& m : moves) {
            cases.push_back({m.name, [this, m](int code) { return react<E>(m, code); }, m.changesBody, m.keepsGravity});
        }
        return cases;
    }
};

TEST_F(ScriptedReactions, EveryOrdinaryEnemyFreezesAndPraysInItsOwnBodyWhateverMoveItWasIn) {
    // The jump's gravity differs from the standing one, so that a kept one shows.
    ScopedProperties jumpGravity{enemyAttackProperties, {{"e06_attack01_GravityCorrection", 15}}};
    struct Row {
        const char* name;
        std::vector<Case> cases;
        Pose frozen, praying;
        bool weightlessPrayer = false;
    };
    const std::vector<Row> rows = {
        {"Enemy01",
         movesOf<Enemy01>({{"standing", &Enemy01::stand, 1},
                           {"walking", &Enemy01::walk, 2},
                           {"attacking", &Enemy01::attackAction, 2},
                           {"guarding", &Enemy01::guardAction, 5, true}}),
         {stand(7), 1},
         {stand(8), 0}},
        {"Enemy02",
         movesOf<Enemy02>({{"standing", &Enemy02::stand, 1},
                           {"walking", &Enemy02::walk, 2},
                           {"jumping", &Enemy02::attackAction, 2},
                           {"jumping high", &Enemy02::highJumpAttack, 2},
                           {"crouching", &Enemy02::crouch, 5, true}}),
         {attackCell(6), 1},
         {walk(5), 0}},
        {"Enemy03",
         movesOf<Enemy03>({{"standing", &Enemy03::stand, 1},
                           {"flying", &Enemy03::fly, 2, true, true},
                           {"shooting", &Enemy03::attackAction, 5, false, false, 800, 1},
                           {"swooping", &Enemy03::diveAttack, 5, false, false, 800, 1}}),
         {stand(4), 1},
         {attackCell(5), 1}},
        {"Enemy04",
         movesOf<Enemy04>({{"standing", &Enemy04::stand, 1},
                           {"biting", &Enemy04::attackAction, 2},
                           {"digging in", &Enemy04::burrowAttack, 5},
                           {"guarding", &Enemy04::guardAction, 5, true}}),
         {second(0), 1},
         {stand(5), 0},
         true},
        {"Enemy05",
         movesOf<Enemy05>({{"standing", &Enemy05::stand, 1},
                           {"walking", &Enemy05::walk, 2},
                           {"charging its spray", &Enemy05::attackAction, 20, true},
                           {"shaking before it sprays", &Enemy05::attackAction, 57, true},
                           {"backing off to dash", &Enemy05::dashAttack, 8, true}}),
         {attackCell(2), 0},
         {attackCell(4), 0}},
        {"Enemy06",
         movesOf<Enemy06>({{"standing", &Enemy06::stand, 1},
                           {"walking", &Enemy06::walk, 2},
                           {"striking close", &Enemy06::comboAttack, 8},
                           {"coming down from its jump", &Enemy06::attackAction, 18, true, false, 800, 18},
                           {"kicking after its hop", &Enemy06::hopAttack, 32, true},
                           {"leaping", &Enemy06::leapAttack, 26, true, false, 550}}),
         {stand(0), 0},
         {second(8), 0}},
        {"Enemy07",
         movesOf<Enemy07>({{"standing", &Enemy07::stand, 1},
                           {"walking", &Enemy07::walk, 2},
                           {"lunging", &Enemy07::attackAction, 21, true}}),
         {stand(8), 0},
         {further(0), 0}},
    };
    for (const Row& row : rows) {
        for (const Case& c : row.cases) {
            for (int code : {10, 20}) {
                SCOPED_TRACE(std::string(row.name) + " " + c.move + " given " + std::to_string(code));
                const Seen s = c.react(code);
                const Pose& want = code == 10 ? row.frozen : row.praying;
                EXPECT_TRUE(s.scripted);
                EXPECT_EQ(s.cell, want.cell);
                EXPECT_EQ(s.facing, want.facing);
                EXPECT_EQ(s.hearts, code == 20 ? 1 : 0);

                if (c.changesBody) {
                    EXPECT_NE(s.caught, s.standing) << "caught in " << describe(s.caught);
                }
                Body standing = s.standing;
                if (c.keepsGravity) standing.gravity = s.gravityCaught;
                if (code == 20 && row.weightlessPrayer) standing.gravity = 0;
                EXPECT_EQ(s.takenOver, standing)
                    << "taken over in " << describe(s.takenOver) << "\nstanding in " << describe(standing);
            }
        }
    }
}
