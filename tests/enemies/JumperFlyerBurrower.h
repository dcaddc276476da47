// Aids of the tests of the jumper (Enemy02), the flyer (Enemy03) and the burrower (Enemy04): their
// keys at known values for the test's lifetime, sheets with a distinct handle per cell so that a
// picture names its sheet and cell, and enemies placed on the ground past their appearance.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnemyTestSupport.h"
#include "MiniBattle.h"
#include "enemies/Enemy02.h"
#include "enemies/Enemy03.h"
#include "enemies/Enemy04.h"
#include "enemies/EnemyFactory.h"

// Holds every enemy and attack key the three enemies read, as two ScopedProperties members;
// declaring one (as the fixture's moreKeys) sets both tables for as long as it lives, so the
// tests' numbers below come straight from these values.
class JumperFlyerBurrowerKeys {
public:
    // Keys of the enemy table for the jumper, the flyer and the burrower, by their Enemy02,
    // Enemy03 and Enemy04 prefixes; the death test's expected souls 35, 40 and 45 are the MaxSoul
    // values here, so changing one of those changes that test's expectations.
    ScopedProperties enemy{enemyProperties,
                           {{"Enemy02_Size_X", 30},
                            {"Enemy02_Size_Y", 70},
                            {"Enemy02_Size_X2", 30},
                            {"Enemy02_Size_Y2", 66},
                            {"Enemy02_MaxSpeed", 4},
                            {"Enemy02_Acceleration_X", 10},
                            {"Enemy02_Acceleration_Y", 10},
                            {"Enemy02_Acceleration_X2", 10},
                            {"Enemy02_Acceleration_Y2", 10},
                            {"Enemy02_MaxLife", 70},
                            {"Enemy02_MaxStamina", 3},
                            {"Enemy02_MaxSoul", 35},
                            {"Enemy02_Walk_Rapid", 90},
                            {"Enemy02_Walk_Time_Rand", 90},
                            {"Enemy02_Walk_Time_Correction", 40},
                            {"Enemy02_Attack_Rapid", 40},
                            {"Enemy02_Attack_Rapid_Hard", 15},
                            {"Enemy02_Attack_Range", 220},
                            {"Enemy02_Crouch_Range", 160},
                            {"Enemy02_Crouch_Rapid", 90},
                            {"Enemy02_Crouch_Rapid_Hard", 45},
                            {"Enemy02_Crouch_Delay", 30},
                            {"Enemy02_Crouch_Delay_Rand", 30},
                            {"Enemy02_Crouch_01", 4},
                            {"Enemy02_Crouch_02", 6},
                            {"Enemy02_Crouch_Size_X", 36},
                            {"Enemy02_Crouch_Size_Y", 16},
                            {"Enemy02_Crouch_Size_X2", 38},
                            {"Enemy02_Crouch_Size_Y2", 66},
                            {"Enemy03_Size_X", 30},
                            {"Enemy03_Size_Y", 60},
                            {"Enemy03_Size_X2", 30},
                            {"Enemy03_Size_Y2", 66},
                            {"Enemy03_MaxSpeed", 2},
                            {"Enemy03_Acceleration_X", 2},
                            {"Enemy03_Acceleration_Y", 2},
                            {"Enemy03_Acceleration_X2", 2},
                            {"Enemy03_Acceleration_Y2", 2},
                            {"Enemy03_MaxLife", 45},
                            {"Enemy03_MaxStamina", 2},
                            {"Enemy03_MaxSoul", 40},
                            {"Enemy03_Fly_Rapid", 150},
                            {"Enemy03_Fly_Rapid_Hard", 90},
                            {"Enemy03_Fly_Time_Rand", 200},
                            {"Enemy03_Fly_Time_Correction", 240},
                            {"Enemy03_Attack_Rapid", 1},
                            {"Enemy02_Attack02_Range", 260},
                            {"Enemy03_GravityCorrection", 5},
                            {"Enemy03_HoverPoint", 170},
                            {"Enemy03_FlyRapid_Up", 3},
                            {"Enemy03_FlySp_Y_Up", -8},
                            {"Enemy03_FlyRapid_Hover", 4},
                            {"Enemy03_FlySp_Y_Hover", -3},
                            {"Enemy03_FlySp_X", 1},
                            {"Enemy03_FlySp_X_Hover_Time_Rand", 60},
                            {"Enemy03_FlySp_X_Hover_Time_Correction", 40},
                            {"Enemy04_Size_X", 50},
                            {"Enemy04_Size_Y", 50},
                            {"Enemy04_Size_X2", 50},
                            {"Enemy04_Size_Y2", 66},
                            {"Enemy04_MaxSpeed", 6},
                            {"Enemy04_Acceleration_X", 10},
                            {"Enemy04_Acceleration_Y", 10},
                            {"Enemy04_Acceleration_X2", 10},
                            {"Enemy04_Acceleration_Y2", 10},
                            {"Enemy04_MaxLife", 80},
                            {"Enemy04_MaxStamina", 4},
                            {"Enemy04_MaxSoul", 45},
                            {"Enemy04_GravityCorrection", 12},
                            {"Enemy04_StandRapid", 12}}};
    // Keys of the attack table, joined into one list from the plain timing and speed keys and one
    // hitKeys set per attack prefix (two per enemy), each built from a designated-initializer hit
    // description.
    ScopedProperties attack{enemyAttackProperties, joinKeys({{{"e02_attack01_Delay", 80},
                                                              {"e02_attack01_Critical", 20},
                                                              {"e02_attack01_1", 14},
                                                              {"e02_attack01_1_Hard", 8},
                                                              {"e02_attack01_Sp_X", 7},
                                                              {"e02_attack01_Sp_Y", -9},
                                                              {"e02_attack02_Delay", 110},
                                                              {"e02_attack02_Critical", 30},
                                                              {"e02_attack02_1", 16},
                                                              {"e02_attack02_1_Hard", 9},
                                                              {"e02_attack02_3", 6},
                                                              {"e02_attack02_3_Hard", 4},
                                                              {"e02_attack02_Sp_X", 5},
                                                              {"e02_attack02_Sp_Y", -13},
                                                              {"e03_attack01_Delay", 90},
                                                              {"e03_attack01_Critical", 20},
                                                              {"e03_attack01_1", 30},
                                                              {"e03_attack01_3", 12},
                                                              {"e03_attack01_2", 25},
                                                              {"e03_attack01_Sp_X", 2},
                                                              {"e03_attack01_Sp_Y", -1},
                                                              {"e03_attack13_AttackMoveScalar", 7},
                                                              {"e03_attack02_Delay", 70},
                                                              {"e03_attack02_Critical", 15},
                                                              {"e03_attack_AirMove_Frame", 40},
                                                              {"e04_attack01_Delay", 60},
                                                              {"e04_attack01_Critical", 20},
                                                              {"e04_attack01_1", 16},
                                                              {"e04_attack01_2", 4},
                                                              {"e04_attack01_3", 10},
                                                              {"e04_attack01_3_Hard", 5},
                                                              {"e04_attack02_Delay", 320},
                                                              {"e04_attack02_1", 5},
                                                              {"e04_attack02_2", 3},
                                                              {"e04_attack02_EffectRapid", 8},
                                                              {"e04_attack02_MoveSp_X", 5},
                                                              {"e04_attack02_MoveContinue", 2},
                                                              {"e04_attack02_3", 24},
                                                              {"e04_attack02_Critical", 25},
                                                              {"e04_attack02_4", 4},
                                                              {"e04_attack02_5", 7},
                                                              {"e04_attack02_6", 20}},
                                                             hitKeys("e02_attack01", {.attackId = 1021,
                                                                                      .duration = 40,
                                                                                      .blowX = 5,
                                                                                      .blowY = -5,
                                                                                      .blowTime = 10,
                                                                                      .stunTime = 30,
                                                                                      .damage = 8,
                                                                                      .sizeX1 = 20,
                                                                                      .sizeY1 = 50,
                                                                                      .sizeX2 = 45,
                                                                                      .sizeY2 = 50,
                                                                                      .relativeX = 20,
                                                                                      .relativeY = 4}),
                                                             hitKeys("e02_attack02", {.attackId = 1022,
                                                                                      .duration = 55,
                                                                                      .blowX = 4,
                                                                                      .blowY = -10,
                                                                                      .blowTime = 12,
                                                                                      .stunTime = 40,
                                                                                      .damage = 12,
                                                                                      .sizeX1 = 35,
                                                                                      .sizeY1 = 40,
                                                                                      .sizeX2 = 35,
                                                                                      .sizeY2 = 70,
                                                                                      .relativeX = 0,
                                                                                      .relativeY = 10}),
                                                             hitKeys("e03_attack01", {.attackId = 1031,
                                                                                      .duration = 110,
                                                                                      .blowX = -4,
                                                                                      .blowY = -3,
                                                                                      .blowTime = 8,
                                                                                      .stunTime = 25,
                                                                                      .damage = 6,
                                                                                      .sizeX1 = 10,
                                                                                      .sizeY1 = 11,
                                                                                      .sizeX2 = 12,
                                                                                      .sizeY2 = 13,
                                                                                      .relativeX = 30,
                                                                                      .relativeY = 10}),
                                                             hitKeys("e03_attack02", {.attackId = 1032,
                                                                                      .duration = 46,
                                                                                      .blowX = -6,
                                                                                      .blowY = -6,
                                                                                      .blowTime = 12,
                                                                                      .stunTime = 35,
                                                                                      .damage = 9,
                                                                                      .sizeX1 = 40,
                                                                                      .sizeY1 = 40,
                                                                                      .sizeX2 = 40,
                                                                                      .sizeY2 = 50,
                                                                                      .relativeX = 5,
                                                                                      .relativeY = 0}),
                                                             hitKeys("e04_attack01", {.attackId = 1041,
                                                                                      .duration = 6,
                                                                                      .blowX = 7,
                                                                                      .blowY = -3,
                                                                                      .blowTime = 10,
                                                                                      .stunTime = 30,
                                                                                      .damage = 10,
                                                                                      .sizeX1 = 20,
                                                                                      .sizeY1 = 45,
                                                                                      .sizeX2 = 80,
                                                                                      .sizeY2 = 45,
                                                                                      .relativeX = 60,
                                                                                      .relativeY = 0}),
                                                             hitKeys("e04_attack02", {.attackId = 1042,
                                                                                      .duration = 8,
                                                                                      .blowX = 2,
                                                                                      .blowY = -13,
                                                                                      .blowTime = 14,
                                                                                      .stunTime = 45,
                                                                                      .damage = 14,
                                                                                      .sizeX1 = 55,
                                                                                      .sizeY1 = 110,
                                                                                      .sizeX2 = 55,
                                                                                      .sizeY2 = 66,
                                                                                      .relativeX = 0,
                                                                                      .relativeY = 0})})};
};

// Which sheet and cell a picture handle names, once the sheets are marked.
struct Cell {
    // A picture handle of 1000 + 100 * sheet + cell decodes to these; -1 in both fields means the
    // handle was not a marked one. Sheet 4 is shared by attack03Images and stand2Images, so cellOf
    // cannot tell those two apart.
    int sheet = -1;  // 0 stand, 1 walk, 2 attack, 3 the second attack sheet (Enemy04's bite), 4 one more
    // Index within the sheet, from 0 up to one less than Enemy::kCells.
    int cell = -1;
    // Defaulted comparison so EXPECT_EQ can compare a seen cell with stand(4), walk(7) and the
    // like.
    bool operator==(const Cell&) const = default;
};
// Inverse of markSheet: handle 1207 gives sheet (1207 - 1000) / 100 = 2 and cell 207 % 100 = 7,
// that is attackCell(7).
inline Cell cellOf(int32_t handle) {
    // Anything below 1000 or at 1500 and above (past sheet 4) is not a marked handle and gives the
    // default Cell; this also catches handles that were never marked.
    if (handle < 1000 || handle >= 1000 + 5 * 100) return Cell{};
    // The decoding is exact only while Enemy::kCells is at most 100, since a larger cell index
    // would spill into the next sheet's hundred.
    return Cell{(handle - 1000) / 100, (handle - 1000) % 100};
}
// Shorthands for the expected cells of each sheet, matching the numbering markAllSheets uses.
inline constexpr Cell stand(int c) { return Cell{0, c}; }
inline constexpr Cell walk(int c) { return Cell{1, c}; }
inline constexpr Cell attackCell(int c) { return Cell{2, c}; }
// Sheet 3, which markAllSheets fills from attack02Images.
inline constexpr Cell biteCell(int c) { return Cell{3, c}; }

// The cells of a run of frames, from (cell, frames) segments.
inline std::vector<Cell> spell(const std::vector<std::pair<Cell, int>>& segments) {
    // Each segment repeats its cell for its frame count: {{stand(0), 2}, {walk(1), 1}} gives
    // stand(0), stand(0), walk(1); a segment of 0 frames adds nothing.
    std::vector<Cell> out;
    // The insert with a count appends that many copies of the cell in one call, keeping the
    // segments in their given order.
    for (const auto& [cell, frames] : segments) out.insert(out.end(), static_cast<size_t>(frames), cell);
    return out;
}

// Writes a distinct handle into each of the kCells slots of one picture array, so a drawn handle
// later names its sheet and slot through cellOf.
inline void markSheet(int32_t* cells, int sheet) {
    // Sheet 2, slot 5 gets 1000 + 200 + 5 = 1205.
    for (int i = 0; i < Enemy::kCells; ++i) cells[i] = 1000 + 100 * sheet + i;
}

// Every sheet of an enemy marked: stand 0, walk 1, attack 2, the second attack sheet 3, and the
// class's one more (the boxer's hop, the lancer's prayer) 4.
template <typename E> void markAllSheets(E& e) {
    // The three sheets every enemy class has are marked unconditionally.
    markSheet(e.standImages, 0);
    markSheet(e.walkImages, 1);
    markSheet(e.attackImages, 2);
    // The requires expressions test at compile time whether the class has the member, so one
    // template serves every enemy class; a class without the array simply skips that line.
    if constexpr (requires { e.attack02Images; }) markSheet(e.attack02Images, 3);
    if constexpr (requires { e.attack03Images; }) markSheet(e.attack03Images, 4);
    // Marked with the same sheet number as attack03Images, so on a class with both, cells from
    // either array decode alike.
    if constexpr (requires { e.stand2Images; }) markSheet(e.stand2Images, 4);
}

// A fresh enemy of class E at (x, y) (before its appearance) with its sheets marked.
template <typename E> std::shared_ptr<E> markedEnemy(float x, float y) {
    // Only constructed, never updated, so the enemy is still before its appearance;
    // killInMiniBattle runs the frames that take it through.
    auto e = std::make_shared<E>(pointAt(x, y));
    // Marking happens after construction so it overwrites whatever handles the constructor put in
    // the arrays.
    markAllSheets(*e);
    // Shared ownership because MiniBattle keeps enemies as shared pointers in its list and the
    // test keeps watching the same object.
    return e;
}

// The factory makes an enemy of its id's class and kind at the point, at its construction lock.
inline void expectFactoryMakes(int id, int kind, bool (*isClass)(Enemy*)) {
    // Tags every failure below with the factory id, since one test calls this for three ids.
    SCOPED_TRACE(id);
    // makeEnemyOfId returns an owning raw pointer here, taken into a unique_ptr so it is deleted
    // when the helper returns.
    std::unique_ptr<Enemy> e(makeEnemyOfId(id, 300, 700));
    // ASSERT returns from this helper on a null result, so none of the checks below dereference a
    // null enemy.
    ASSERT_NE(e, nullptr);
    // The kind must match the id's class, and the caller's isClass check confirms the dynamic type
    // as well.
    EXPECT_EQ(e->getType(), kind);
    EXPECT_TRUE(isClass(e.get()));
    // The enemy must sit exactly at the point given to the factory, with no offset applied.
    EXPECT_TRUE(sameRect(e->getPosition(), pointAt(300, 700)));
    // The construction lock: a freshly made enemy starts with motionTimer at 5.
    EXPECT_EQ(e->motionTimer, 5);
    // Starts at full life, and that full life must be positive so a zero maxLife cannot pass as
    // equal.
    EXPECT_EQ(e->life, e->maxLife);
    EXPECT_GT(e->maxLife, 0);
}

// A death in the small battle: an enemy past its appearance at a level takes a blow that empties its
// life; its first death picture, the updates until it leaves the list, and the souls dropped.
struct DeathSeen {
    // Decoded from the enemy's image handle on the first step after the killing blow.
    Cell cell;
    // Battle steps from the killing blow's first step through the step that removed the enemy from
    // the list, capped at 200.
    int updates = 0;
    // MiniBattle's soulDropped after the enemy left: the sum of the soul orbs its removal
    // released.
    int souls = 0;
};
// The enemy must come with marked sheets (markedEnemy does this) so its death picture decodes to a
// Cell.
template <typename E> DeathSeen killInMiniBattle(std::shared_ptr<E> e, uint8_t difficulty) {
    MiniBattle<TestObject> battle;
    // One plain test object at (100, 880) stands in as the player so the enemy has a target list
    // to act on.
    battle.addPlayer(std::make_shared<TestObject>(100))->setPosition(pointAt(100, 880));
    battle.addEnemy(e);
    // The difficulty is set after the enemy joins the battle and before its first update.
    e->setDifficulty(difficulty);
    for (int n = 0; n < 120; ++n) battle.step();  // past its appearance, standing on the floor
    // The hit is delivered directly rather than through an attack's overlap, so the result does
    // not depend on the player's position or on the battle's every-second-frame hit test.
    const HitResult r = e->receiveHit(playerHit(1000, 10));
    EXPECT_TRUE(r == HitTaken || r == HitCritical) << r;  // critical when it was attacking
    // A lethal hit must start the death at once, with dying set to 1 before any further update.
    EXPECT_EQ(e->dying, 1);
    // The result is filled from here on; the step below is the first update that draws the death
    // picture.
    DeathSeen d;
    battle.step();
    d.cell = cellOf(e->image);
    d.updates = 1;
    // The enemy stays at the front of the list until it is erased, because dropped souls are
    // appended after it; once it is gone the front is a soul or the list is empty. The 200 cap
    // keeps an enemy that never dies from hanging the test.
    while (!battle.enemies.empty() && battle.enemies.front() == e && d.updates < 200) {
        battle.step();
        ++d.updates;
    }
    // Souls are counted only when a removed enemy is not a player, soul or door, so this total
    // comes from this enemy's removal alone.
    d.souls = battle.soulDropped;
    return d;
}

// The fixture of the three enemies' tests: EnemyFixture's setup plus this file's extra keys.
class JumperFlyerBurrowerFixture : public EnemyFixture {
protected:
    // An enemy of class E on the ground at x (y 800) facing `facing`, past its appearance, at a
    // difficulty, with its sheets marked.
    template <typename E> std::unique_ptr<E> readyEnemy(float x, uint8_t facing = 1, uint8_t difficulty = 1) {
        // standingEnemy comes from EnemyFixture and already places the enemy past its appearance
        // on the ground; only the sheet marking is added here.
        auto e = standingEnemy<E>(x, facing, difficulty);
        markAllSheets(*e);
        return e;
    }

    // As a member it is constructed after the EnemyFixture base and destroyed before it, so these
    // keys are set for each test body and restored when the test ends.
    JumperFlyerBurrowerKeys moreKeys;
};

// One update that must draw exactly the scripted results, in order.
template <typename E> void updateDrawing(E& e, const std::vector<int>& rolls) {
    // A value no scripted roll is expected to take, queued last to tell how many results the
    // update drew.
    constexpr int kSentinel = 4242;
    // Seeding first makes any draw past the queue reproducible instead of depending on earlier
    // tests.
    TestSeedRandom(1);
    TestQueueRandom(rolls);
    // If the update draws exactly the scripted results, the next draw is the sentinel. If it draws
    // fewer, an unused roll comes back instead; if it draws more, it has already eaten the
    // sentinel.
    TestQueueRandom({kSentinel});
    e.update();
    // This extra draw is the check itself, so it also consumes the sentinel when the count was
    // right.
    EXPECT_EQ(nextRandom(), kSentinel) << "the update drew another number of results than scripted";
    // Reseeding again leaves the generator in the same state for whatever the test draws next,
    // however many results the update took.
    TestSeedRandom(1);
}
