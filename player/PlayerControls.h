// Scan codes of the battle controls.
#pragma once

#include <cstdint>

inline constexpr int32_t KeyA = 0x1E;       // walk left
inline constexpr int32_t KeyD = 0x20;       // walk right
inline constexpr int32_t KeyS = 0x1F;       // crouch; double tap in the air: dive
inline constexpr int32_t KeyW = 0x11;       // jump, and once more in the air
inline constexpr int32_t KeyLShift = 0x2A;  // soul into life
inline constexpr int32_t KeyLCtrl = 0x1D;   // life into soul
inline constexpr int32_t KeySpace = 0x39;   // next skill set

inline constexpr int32_t MouseLeft = 1;  // bits of ReadMouseButtons
inline constexpr int32_t MouseRight = 2;

// True when the hero turns to face the mouse: the battle key allows it and the player chose it in
// the settings.
bool turnsToMouse();
