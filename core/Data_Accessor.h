// The three save files in the working directory and their accessors. The layouts are fixed
// little-endian records without header: "Settings.sav" 80 bytes, "Others.sav" 40 bytes,
// "Skill.sav" the skill grid (4 x MaxSkillStream x MaxSkillSet bytes) then 38 records of 12 bytes.
//
// Every save writes a temporary file next to the old one and renames it over the old file only
// when every write succeeded, so a failed save leaves the old file as it was; the result tells.
#pragma once

#include <list>

#include "core/SettingRecord.h"
#include "core/SkillReleaseState.h"

class Data_Accessor {
public:
    virtual ~Data_Accessor() = default;
};

class Data_Accessor_Settings : public Data_Accessor {
public:
    // Fills settingRecords: 10 from the file, or the 5 defaults (false) when there is none.
    static bool load();
    // Writes settingRecords (missing records as filler id 0, value 255); false when nothing was saved.
    static bool save();
};

class Data_Accessor_Others : public Data_Accessor {
public:
    // Fills othersValues: 10 from the file, or three values with best score 0 (false) when there is none.
    static bool load();
    static bool save();
};

class Data_Accessor_Skill : public Data_Accessor {
public:
    static constexpr int RecordCount = 38;
    // Reads the grid and the 38 records; false (lists untouched) when the file cannot be opened or
    // the grid size from SkillCommander keys MaxSkillStream x MaxSkillSet is out of range.
    static bool load(std::list<int>& grid, std::list<SkillReleaseState>& records);
    static bool save(const std::list<int>& grid, const std::list<SkillReleaseState>& records);
};
