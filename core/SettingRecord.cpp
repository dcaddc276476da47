/*
 * Holds the option records and the saved counter values that the save files fill.
 */
#include "core/SettingRecord.h"

std::vector<SettingRecord> settingRecords;
std::vector<int32_t> othersValues;
