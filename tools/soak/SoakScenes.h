// The places a soak starts from: a scene id and, for the scenes built on the battle, the checkpoint
// of its first section (battle key debug_EventCount). `talvrin-soak --all` and the soak tests run
// every entry; a scene joins them by being listed here.
#pragma once

#include <cstdint>

struct SoakStart {
    const char* name;
    int32_t sceneId;
    int32_t checkpoint;
};

inline constexpr SoakStart kSoakStarts[] = {
    {"title", 2, 0},
    {"battle", 1, 0},             // the opening, stage 2
    {"battle@100", 1, 100},       // stage 4 and the first enemy introduction
    {"battle@1000", 1, 1000},     // stage 6
    {"battle@1700", 1, 1700},     // the Enemy09 boss
    {"battle@2400", 1, 2400},     // the Enemy08 boss
    {"battle@2500", 1, 2500},     // stage 9 at difficulty 3
    {"battle@3000", 1, 3000},     // the Enemy10 boss and the prayer
    {"battle@3100", 1, 3100},     // the final boss and the ending
    {"battle@5000", 1, 5000},     // stage 10 without the HUD
    {"tutorial", 3, 0},
    {"settings", 4, 0},
    {"practice", 5, 0},
    {"test-scene", 100, 0},
};
