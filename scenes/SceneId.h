// Scene ids. Game::changeScene builds the class of the id; any id without a name here
// (0 included) builds a Battle.
#pragma once

#include <cstdint>

using SceneId = int8_t;

namespace SceneIds {
constexpr SceneId Quit = -1;  // plain Scene: the loop ends after this frame
constexpr SceneId Battle = 1;
constexpr SceneId Title = 2;
constexpr SceneId Tutorial = 3;
constexpr SceneId Settings = 4;
constexpr SceneId Practice = 5;
constexpr SceneId GeneralUtil = 100;
}  // namespace SceneIds

// The switch table: the id that follows scene `current` when its update returned `result`
// (result 0 keeps the current id; the caller does not switch then).
SceneId nextSceneId(SceneId current, int8_t result);
