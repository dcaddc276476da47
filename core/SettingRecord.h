// The player's options and the few global counters kept in the save files.
#pragma once

#include <cstdint>
#include <vector>

// One option. Readers address records by position (position 0 is option 1); value 1 means on.
// Positions: 0 skip story scenes, 1 turn toward the mouse, 2 keep the cursor inside the window,
// 3 sound effects on, 4 music on; 5-9 filler.
struct SettingRecord {
    int32_t id = 0;
    uint8_t value = 0;
};

// 5 or 10 records after a load, at most 10 (Data_Accessor_Settings).
extern std::vector<SettingRecord> settingRecords;
// 3 or 10 values after a load, at most 10; value 1 is the best score (Data_Accessor_Others).
extern std::vector<int32_t> othersValues;
