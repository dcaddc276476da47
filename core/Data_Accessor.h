// The three save files in the working directory and their accessors. The layouts are fixed
// little-endian records without header: "Settings.sav" 80 bytes, "Others.sav" 40 bytes,
// "Skill.sav" the skill grid (4 x MaxSkillStream x MaxSkillSet bytes) then 38 records of 12 bytes.
//
// Every load checks the whole file: its exact size and every value in it. A file that fails is not
// used: the load gives the defaults as for a missing file, Log.txt gets a line naming the file and
// the reason, and the file is moved aside to <name>.bad (<name>.bad.1, ... when that is taken; the
// last five are kept) so that the next save cannot overwrite it. A file that cannot be examined,
// opened or read is left where it is: the load gives the defaults, Log.txt says so once, and no
// load or save touches it again in this run.
//
// Every save writes a temporary file next to the old one and renames it over the old file only
// when every write succeeded, so a failed save leaves the old file as it was; the result tells and
// Log.txt names the file and the reason.
#pragma once

#include <cstdint>
#include <list>

#include "core/SettingRecord.h"
#include "core/SkillReleaseState.h"

class Data_Accessor {
public:
    virtual ~Data_Accessor() = default;
};

class Data_Accessor_Settings : public Data_Accessor {
public:
    // Fills settingRecords: 10 from the file, or the 5 defaults (false) when there is none or it
    // fails its check. Position k (0-4) holds id 0 or k + 1 and value 0, 1 or 255; positions 5-9
    // hold the filler (id 0, value 255).
    static bool load();
    // Writes settingRecords (missing records as filler id 0, value 255); false when nothing was saved.
    static bool save();
};

class Data_Accessor_Others : public Data_Accessor {
public:
    // The highest best score: the score's own bound.
    static constexpr int32_t MaxBestScore = 999'999'999;
    // Fills othersValues: 10 from the file, or three values with best score 0 (false) when there is
    // none or it fails its check: value 1, the best score, is 0 to MaxBestScore and the others are 0.
    static bool load();
    static bool save();
};

class Data_Accessor_Skill : public Data_Accessor {
public:
    static constexpr int RecordCount = SkillCount;
    // The most hits a record may hold. Hits added in play stop here, so a count never overflows.
    static constexpr int32_t MaxHits = 999'999'999;
    // Reads the grid and the 38 records; false (lists untouched) when there is no file, when it
    // fails its check or cannot be read, or when the grid size from SkillCommander keys MaxSkillStream x MaxSkillSet is
    // out of range. A cell holds -1 (empty), 0 (fires like skill 1) or a skill 1 to 38; record r
    // names skill r + 1 (or 0xFF, none), holds 0 to MaxHits hits and a released flag 0 or 1.
    static bool load(std::list<int>& grid, std::list<SkillReleaseState>& records);
    static bool save(const std::list<int>& grid, const std::list<SkillReleaseState>& records);
};

// Removes the temporary file ("<name>.tmp") that a save killed before its rename left next to each
// save file, naming each one removed in Log.txt. Run once at start-up, before anything saves.
void removeStaleSaveTemporaries();
