// The keys the tests press, as PC set-1 scan codes (the codes the platform's key state uses).
#pragma once

inline constexpr int kEscapeKey = 0x01;  // opens and closes the pause menu
inline constexpr int kTabKey = 0x0F;
inline constexpr int kEnterKey = 0x1C;
inline constexpr int kLeftKey = 0x1E;   // A: walk left
inline constexpr int kRightKey = 0x20;  // D: walk right
