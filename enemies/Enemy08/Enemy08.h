// The giant, boss of its section: a body picture 1000 x 600 with five parts drawn over it (two arms
// that its attacks swing, a face plate and two plates that turn toward the player). It always faces
// left, keeps its distance by hops, and attacks with its arms, a charge across the stage and a jump
// slam that calls a minion (event signal 10). An ordinary hit never stuns it. Its death shakes,
// collapses and fades, and tells the scripts with event signal 5.
#pragma once

#include <cstdint>
#include <string>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class Attack;

class Enemy08 : public Enemy {
public:
    static constexpr uint8_t kSignalMinion = 10;
    static constexpr uint8_t kSignalDefeated = 5;
    static constexpr int kHitGroup = 4;

    struct Offset {
        float x = 0, y = 0;
    };

    int32_t baseImage = -1;
    int32_t chargeImages[2] = {-1, -1};
    int32_t downImages[2] = {-1, -1};
    int32_t partsImages[kCells];   // 0 right arm, 1 left arm, 2 face plate, 3 the turning plates
    FloatRect rightArmPosition{};  // part 4
    FloatRect leftArmPosition{};   // part 5
    Offset rightArmOffset;         // displacement of the arms by the attacks
    Offset leftArmOffset;
    Offset leftArmThrust;   // per-frame step of the left arm's aimed thrust
    int32_t opacity = 255;  // alpha of every picture of it
    int32_t walkTimer = 0;
    uint8_t assembled = 1;     // 1: body and parts; 0: the single current image
    FloatRect lastPosition{};  // the charge's position of the previous frame
    EnemyActionOf<Enemy08> currentAction = nullptr;

    explicit Enemy08(FloatRect at);
    ~Enemy08() override = default;

    bool onDamaged() override;
    bool update() override;
    void draw() override;
    bool attackAction() override;  // the right-arm punch
    bool deathAction() override;
    bool spawnAction() override;
    // Any code: the scripted entrance.
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool entranceEvent();
    bool attack02();  // the right-arm slam
    bool attack03();  // the left-arm thrust, aimed
    bool attack04();  // the charge
    bool attack06();  // the jump slam that calls a minion

private:
    void selectAction();
    void placeArms();
    // Swings an arm: wind-up, strike with the box riding on the arm, follow-through, recovery.
    bool armAttack(int number);
    // A box of "<prefix>_..." keys riding on `anchor`, appended to the attacks.
    Attack* addRidingStrike(const std::string& prefix, const FloatRect* anchor);
    // The 300 x 300 square around the position moved by the "Enemy08_<part>_X/Y" keys and `extra`.
    FloatRect partSquare(const char* part, float extraX, float extraY);
};
