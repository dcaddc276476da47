// The hero of the sky stages: flies without gravity, accelerates in four directions with air
// friction and a speed limit, and runs a movement action and an attack action side by side in every
// frame, so that it can move while it attacks. Its skills come from the first sets of the grid
// ("MaxSkillSet_Sky"); while its guard points are up every hit is guarded; it vanishes into a ghost
// when it dies.
#pragma once

#include <cstdint>

#include "player/Player.h"

class Player_Shooting : public Player {
public:
    int32_t skyPictures[PlayerCellsPerSheet];           // "C_Talvrin_Attack17.png": 0..4 idle, 6 hit
    PlayerMethod movementAction = &Player::idleAction;  // run first in every frame
    PlayerMethod attackAction = &Player::noAction;      // run second: the selected skill or nothing

    Player_Shooting();
    ~Player_Shooting() override = default;

    bool onDamaged() override;
    bool update() override;
    // -1 air friction; 0 left, 1 up, 2 right, 3 down, each followed by the speed cut.
    void accelerate(int32_t direction) override;
    bool guardHolds() override;  // always: raised guard points stop every hit
    void draw() override;

    bool idleAction() override;
    bool damagedAction() override;
    bool deathAction() override;
    // Stores the pointer and puts the set cursor back to the first set.
    void setSkillSelection(SkillData* data) override;
    // Runs the method as the movement action for 5 frames (or as long as it keeps the motion timer).
    void setAction(PlayerMethod method) override;

    // The number of sets the sky player reaches: "MaxSkillSet_Sky", never past the grid's sets.
    static int32_t skySetCount();
    // Loads the sky player's sheet through the image cache (or finds it there) and writes its
    // PlayerCellsPerSheet cell handles to cells, without making a player (which would move the
    // camera): for loading it before the frame that brings the sky player in.
    static void loadSheet(int32_t* cells);

private:
    void steer();
    void takeSkyMouseInput();
};
