// The places a soak starts from: a scene id and, for the scenes built on the battle, the checkpoint
// of its first section (battle key debug_EventCount), every checkpoint of the game. `talvrin-soak
// --all` and the soak tests run every entry; a scene joins them by being listed here.
#pragma once

#include <cstdint>

struct SoakStart {
    const char* name;
    int32_t sceneId;
    int32_t checkpoint;
};

inline constexpr SoakStart kSoakStarts[] = {
    {"title", 2, 0},          {"battle", 1, 0},  // the opening, stage 2
    {"battle@100", 1, 100},                      // stage 4 and the first enemy introduction
    {"battle@200", 1, 200},   {"battle@300", 1, 300},   {"battle@400", 1, 400},   {"battle@500", 1, 500},
    {"battle@600", 1, 600},   {"battle@700", 1, 700},   {"battle@800", 1, 800},   {"battle@900", 1, 900},
    {"battle@1000", 1, 1000},  // stage 6
    {"battle@1100", 1, 1100}, {"battle@1200", 1, 1200}, {"battle@1300", 1, 1300}, {"battle@1400", 1, 1400},
    {"battle@1500", 1, 1500}, {"battle@1600", 1, 1600}, {"battle@1700", 1, 1700},  // the Enemy09 boss
    {"battle@1800", 1, 1800},                                                      // stage 1 at difficulty 2
    {"battle@1900", 1, 1900}, {"battle@2000", 1, 2000}, {"battle@2100", 1, 2100}, {"battle@2200", 1, 2200},  // stage 3
    {"battle@2300", 1, 2300}, {"battle@2400", 1, 2400},  // the Enemy08 boss
    {"battle@2500", 1, 2500},                            // stage 9 at difficulty 3
    {"battle@2600", 1, 2600}, {"battle@2700", 1, 2700}, {"battle@2800", 1, 2800}, {"battle@2900", 1, 2900},
    {"battle@3000", 1, 3000},  // the Enemy10 boss and the prayer
    {"battle@3100", 1, 3100},  // the final boss, the sky and the ending
    {"battle@5000", 1, 5000},  // stage 10 without the HUD
    {"tutorial", 3, 0},       {"settings", 4, 0},       {"practice", 5, 0},       {"test-scene", 100, 0},
};
