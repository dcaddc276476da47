#include "core/Data_Accessor.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Data_AccessorFile.h"
#include "core/DeveloperLog.h"
#include "core/Properties.h"

namespace {

constexpr const char* SettingsPath = "Settings.sav";
constexpr const char* OthersPath = "Others.sav";
constexpr const char* SkillPath = "Skill.sav";

constexpr std::size_t SettingCount = 10;
constexpr std::size_t SettingSize = 8;  // int32 id, u8 value, 3 padding
constexpr std::size_t OthersCount = 10;
constexpr std::size_t BestScoreIndex = 1;
constexpr std::size_t SkillRecordSize = 12;  // u8 skill, 3 padding, int32 hits, u8 released, 3 padding
constexpr std::size_t SkillRecordBytes = SkillRecordSize * Data_Accessor_Skill::RecordCount;
// The skill grid the file holds at most; larger grids are refused rather than written.
constexpr long long MaxGridCells = 256;
constexpr int HighestSkillId = SkillCount;

void putSetting(std::vector<uint8_t>& image, std::size_t k, const SettingRecord& r) {
    savefile::putInt32(image, k * SettingSize, r.id);
    image[k * SettingSize + 4] = r.value;
}

std::vector<uint8_t> preparedSettings() {
    std::vector<uint8_t> image(SettingCount * SettingSize, 0);
    for (std::size_t k = 0; k < SettingCount; ++k) putSetting(image, k, SettingRecord{0, 255});
    return image;
}

// Cells of the skill grid from the SkillCommander keys; 0 when the size is out of range.
std::size_t gridCells() {
    const long long streams = skillCommanderKeys.plain("MaxSkillStream");
    const long long sets = skillCommanderKeys.plain("MaxSkillSet");
    if (streams < 1 || sets < 1 || streams * sets > MaxGridCells) return 0;
    return static_cast<std::size_t>(streams * sets);
}

std::string gridSizeProblem() {
    return "the skill grid of MaxSkillStream " + std::to_string(skillCommanderKeys.plain("MaxSkillStream")) +
           " x MaxSkillSet " + std::to_string(skillCommanderKeys.plain("MaxSkillSet")) + " is outside 1 to " +
           std::to_string(MaxGridCells) + " cells";
}

void putSkillRecord(std::vector<uint8_t>& image, std::size_t offset, const SkillReleaseState& r) {
    image[offset] = r.skill;
    savefile::putInt32(image, offset + 4, r.hits);
    image[offset + 8] = r.released;
}

SkillReleaseState getSkillRecord(const std::vector<uint8_t>& image, std::size_t offset) {
    SkillReleaseState r;
    r.skill = image[offset];
    r.hits = savefile::getInt32(image, offset + 4);
    r.released = image[offset + 8];
    return r;
}

// Grid cells plus 38 prepared records (skill 0xFF, hits 0, released 1); cells start empty (-1).
std::vector<uint8_t> preparedSkill(std::size_t cells) {
    std::vector<uint8_t> image(cells * 4 + SkillRecordBytes, 0);
    for (std::size_t c = 0; c < cells; ++c) savefile::putInt32(image, c * 4, -1);
    for (std::size_t r = 0; r < static_cast<std::size_t>(Data_Accessor_Skill::RecordCount); ++r)
        putSkillRecord(image, cells * 4 + r * SkillRecordSize, SkillReleaseState{});
    return image;
}

// -1 empty, 0 (what the defaults give a missing key and fires like skill 1), or a skill.
bool isSkillCell(int32_t id) { return id >= -1 && id <= HighestSkillId; }

constexpr std::size_t OptionCount = 5;
constexpr uint8_t FillerValue = 255;

// Why the settings image cannot be used; empty when it can.
std::string checkSettings(const std::vector<uint8_t>& image) {
    for (std::size_t k = 0; k < SettingCount; ++k) {
        const int32_t id = savefile::getInt32(image, k * SettingSize);
        const uint8_t value = image[k * SettingSize + 4];
        const std::string where = "record " + std::to_string(k);
        if (k < OptionCount) {
            // The settings screen writes id 0 and 1 or 255; the first-run records ids 1-5 and 0 or 1.
            if (id != 0 && id != static_cast<int32_t>(k + 1)) return where + " holds id " + std::to_string(id);
            if (value != 0 && value != 1 && value != FillerValue)
                return where + " holds value " + std::to_string(value);
        } else if (id != 0 || value != FillerValue) {
            return where + " is not filler: id " + std::to_string(id) + ", value " + std::to_string(value);
        }
    }
    return {};
}

// Why the skill image cannot be used; empty when it can.
std::string checkSkill(const std::vector<uint8_t>& image, std::size_t cells) {
    for (std::size_t c = 0; c < cells; ++c) {
        const int32_t id = savefile::getInt32(image, c * 4);
        if (!isSkillCell(id)) return "grid cell " + std::to_string(c) + " holds " + std::to_string(id);
    }
    for (std::size_t r = 0; r < static_cast<std::size_t>(Data_Accessor_Skill::RecordCount); ++r) {
        const SkillReleaseState s = getSkillRecord(image, cells * 4 + r * SkillRecordSize);
        const std::string where = "record " + std::to_string(r);
        if (static_cast<std::size_t>(s.skill) != r + 1 && s.skill != 0xFF)
            return where + " names skill " + std::to_string(s.skill);
        if (s.hits < 0 || s.hits > Data_Accessor_Skill::MaxHits)
            return where + " holds " + std::to_string(s.hits) + " hits";
        if (s.released > 1) return where + " holds released flag " + std::to_string(s.released);
    }
    return {};
}

// Why the others image cannot be used; empty when it can. The game writes the best score (value 1)
// and zeros: the other values start as 0 and nothing changes them.
std::string checkOthers(const std::vector<uint8_t>& image) {
    for (std::size_t k = 0; k < OthersCount; ++k) {
        const int32_t value = savefile::getInt32(image, k * 4);
        if (k == BestScoreIndex) {
            if (value < 0 || value > Data_Accessor_Others::MaxBestScore)
                return "the best score is " + std::to_string(value);
        } else if (value != 0) {
            return "value " + std::to_string(k) + " is " + std::to_string(value) + " where the game writes 0";
        }
    }
    return {};
}

// Reads a save file of exactly `size` bytes into image and runs its check; a file that is there but
// fails is set aside, and one that cannot be read is left alone. True when image holds a file that passed.
template <typename Check>
bool readChecked(const char* path, std::size_t size, std::vector<uint8_t>& image, Check check) {
    std::string reason;
    switch (savefile::readExactly(path, size, image, reason)) {
        case savefile::ReadResult::Missing:
        case savefile::ReadResult::LeftAlone: return false;
        case savefile::ReadResult::Unreadable: savefile::leaveAlone(path, reason); return false;
        case savefile::ReadResult::Refused: break;
        case savefile::ReadResult::Read:
            reason = check(image);
            if (reason.empty()) return true;
            break;
    }
    savefile::refuse(path, reason);
    return false;
}

}  // namespace

bool Data_Accessor_Settings::load() {
    settingRecords.clear();
    std::vector<uint8_t> image;
    if (!readChecked(SettingsPath, SettingCount * SettingSize, image, checkSettings)) {
        settingRecords = {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
        return false;
    }
    for (std::size_t k = 0; k < SettingCount; ++k)
        settingRecords.push_back(SettingRecord{savefile::getInt32(image, k * SettingSize), image[k * SettingSize + 4]});
    return true;
}

bool Data_Accessor_Settings::save() {
    std::vector<uint8_t> image = preparedSettings();
    std::size_t n = std::min(settingRecords.size(), SettingCount);
    for (std::size_t k = 0; k < n; ++k) putSetting(image, k, settingRecords[k]);
    return savefile::replaceFile(SettingsPath, image);
}

bool Data_Accessor_Others::load() {
    othersValues.clear();
    std::vector<uint8_t> image;
    if (!readChecked(OthersPath, OthersCount * 4, image, checkOthers)) {
        othersValues = {0, 0, 0};
        return false;
    }
    for (std::size_t k = 0; k < OthersCount; ++k) othersValues.push_back(savefile::getInt32(image, k * 4));
    return true;
}

bool Data_Accessor_Others::save() {
    std::vector<uint8_t> image(OthersCount * 4, 0);
    std::size_t n = std::min(othersValues.size(), OthersCount);
    for (std::size_t k = 0; k < n; ++k) savefile::putInt32(image, k * 4, othersValues[k]);
    return savefile::replaceFile(OthersPath, image);
}

bool Data_Accessor_Skill::load(std::list<int>& grid, std::list<SkillReleaseState>& records) {
    const std::size_t cells = gridCells();
    if (cells == 0) {
        logForDevelopers("%s was not read: %s", SkillPath, gridSizeProblem().c_str());
        return false;
    }
    std::vector<uint8_t> image;
    const auto check = [cells](const std::vector<uint8_t>& read) { return checkSkill(read, cells); };
    if (!readChecked(SkillPath, cells * 4 + SkillRecordBytes, image, check)) return false;

    grid.clear();
    records.clear();
    for (std::size_t c = 0; c < cells; ++c) grid.push_back(savefile::getInt32(image, c * 4));
    for (std::size_t r = 0; r < static_cast<std::size_t>(RecordCount); ++r)
        records.push_back(getSkillRecord(image, cells * 4 + r * SkillRecordSize));
    return true;
}

bool Data_Accessor_Skill::save(const std::list<int>& grid, const std::list<SkillReleaseState>& records) {
    const std::size_t cells = gridCells();
    if (cells == 0) {
        logForDevelopers("%s was not saved: %s", SkillPath, gridSizeProblem().c_str());
        return false;
    }
    std::vector<uint8_t> image = preparedSkill(cells);
    // Grid cells beyond the list stay empty (-1).
    std::size_t c = 0;
    for (auto it = grid.begin(); it != grid.end() && c < cells; ++it, ++c) savefile::putInt32(image, c * 4, *it);
    std::size_t r = 0;
    for (auto it = records.begin(); it != records.end() && r < static_cast<std::size_t>(RecordCount); ++it, ++r)
        putSkillRecord(image, cells * 4 + r * SkillRecordSize, *it);
    return savefile::replaceFile(SkillPath, image);
}

void removeStaleSaveTemporaries() {
    for (const char* path : {SettingsPath, OthersPath, SkillPath}) {
        const std::string temp = std::string(path) + ".tmp";
        if (::unlink(temp.c_str()) == 0)
            logForDevelopers("%s was left by an interrupted save; removed\n", temp.c_str());
    }
}
