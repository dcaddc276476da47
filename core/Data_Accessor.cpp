#include "core/Data_Accessor.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/Data_AccessorFile.h"
#include "core/Properties.h"

namespace {

constexpr const char* SettingsPath = "Settings.sav";
constexpr const char* OthersPath = "Others.sav";
constexpr const char* SkillPath = "Skill.sav";

constexpr std::size_t SettingCount = 10;
constexpr std::size_t SettingSize = 8;  // int32 id, u8 value, 3 padding
constexpr std::size_t OthersCount = 10;
constexpr std::size_t SkillRecordSize = 12;  // u8 skill, 3 padding, int32 hits, u8 released, 3 padding
constexpr std::size_t SkillRecordBytes = SkillRecordSize * Data_Accessor_Skill::RecordCount;
// The skill grid the file holds at most; larger grids are refused rather than written.
constexpr long long MaxGridCells = 256;
constexpr int HighestSkillId = 38;

// A prepared file image overlaid with as many bytes as the file gave: bytes beyond the end
// of a short file keep their prepared values.
void overlay(std::vector<uint8_t>& image, const std::vector<uint8_t>& read) {
    std::copy_n(read.begin(), std::min(read.size(), image.size()), image.begin());
}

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
    const long long streams = getProperty(skillCommanderProperties, "MaxSkillStream");
    const long long sets = getProperty(skillCommanderProperties, "MaxSkillSet");
    if (streams < 1 || sets < 1 || streams * sets > MaxGridCells) return 0;
    return static_cast<std::size_t>(streams * sets);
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

bool isSkillCell(int32_t id) { return id == -1 || (id >= 1 && id <= HighestSkillId); }

}  // namespace

bool Data_Accessor_Settings::load() {
    settingRecords.clear();
    std::vector<uint8_t> read;
    if (!savefile::readUpTo(SettingsPath, SettingCount * SettingSize, read)) {
        settingRecords = {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
        return false;
    }
    std::vector<uint8_t> image = preparedSettings();
    overlay(image, read);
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
    std::vector<uint8_t> read;
    if (!savefile::readUpTo(OthersPath, OthersCount * 4, read)) {
        othersValues = {0, 0, 0};
        return false;
    }
    std::vector<uint8_t> image(OthersCount * 4, 0);
    overlay(image, read);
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
    if (cells == 0) return false;
    std::vector<uint8_t> read;
    if (!savefile::readUpTo(SkillPath, cells * 4 + SkillRecordBytes, read)) return false;
    std::vector<uint8_t> image = preparedSkill(cells);
    overlay(image, read);

    grid.clear();
    records.clear();
    for (std::size_t c = 0; c < cells; ++c) {
        int32_t id = savefile::getInt32(image, c * 4);
        grid.push_back(isSkillCell(id) ? id : -1);
    }
    for (std::size_t r = 0; r < static_cast<std::size_t>(RecordCount); ++r)
        records.push_back(getSkillRecord(image, cells * 4 + r * SkillRecordSize));
    return true;
}

bool Data_Accessor_Skill::save(const std::list<int>& grid, const std::list<SkillReleaseState>& records) {
    const std::size_t cells = gridCells();
    if (cells == 0) return false;
    std::vector<uint8_t> image = preparedSkill(cells);
    // Grid cells beyond the list stay empty (-1).
    std::size_t c = 0;
    for (auto it = grid.begin(); it != grid.end() && c < cells; ++it, ++c) savefile::putInt32(image, c * 4, *it);
    std::size_t r = 0;
    for (auto it = records.begin(); it != records.end() && r < static_cast<std::size_t>(RecordCount); ++it, ++r)
        putSkillRecord(image, cells * 4 + r * SkillRecordSize, *it);
    return savefile::replaceFile(SkillPath, image);
}
