/*
 * Keeps the player's skill grid and the release state of each skill. They are loaded through
 * Data_Accessor_Skill or built from property keys, and saved back the same way. Both are stored as
 * an outer vector with one inner vector: grid[0] holds the cells set by set, and releaseStates[0]
 * holds the records in skill order, so skill n is at index n - 1. isReleased and release check the
 * id range before touching a record.
 */
#include "player/skills/SkillData.h"

#include <algorithm>
#include <cstddef>
#include <list>
#include <string>

#include "core/Data_Accessor.h"
#include "core/Properties.h"
#include "core/SkillGridSize.h"

namespace {

// Released by the defaults: every skill in debug mode, else the skills the Default_Skill keys name.
bool releasedByDefault(int n) {
    if (battleKeys.plain("debug_Talvrin_SkillRelease") == 1) return true;
    for (int k = 1; k <= 13; ++k) {
        // Keys are zero-padded below 10: k 3 reads Default_Skill03, while k 12 reads
        // Default_Skill12.
        const std::string key = (k < 10 ? "Default_Skill0" : "Default_Skill") + std::to_string(k);
        if (skillCommanderKeys.bounded(key.c_str()) == n) return true;
    }
    return false;
}

}  // namespace

void SkillData::loadDefaults() {
    grid.clear();
    releaseStates.clear();
    std::vector<SkillReleaseState> states;
    for (int n = 1; n <= SkillCount; ++n)
        states.push_back(SkillReleaseState{static_cast<uint8_t>(n), 0, static_cast<uint8_t>(releasedByDefault(n))});
    releaseStates.push_back(std::move(states));

    std::vector<int32_t> cells;
    const SkillGridSize size = skillGridSize();
    for (int s = 0; s < size.sets; ++s) {
        for (int t = 0; t < size.streams; ++t) {
            // Cells are stored set by set: with 4 streams, set 1 stream 2 lands at index 6, the
            // same index cellOf computes.
            const std::string key = "attacklist" + std::to_string(s) + "_" + std::to_string(t);
            cells.push_back(playerAttackKeys.plain(key.c_str()));
        }
    }
    grid.push_back(std::move(cells));
}

bool SkillData::load() {
    grid.clear();
    releaseStates.clear();
    // Any value but 1 (0, a missing key, or a stray value) builds the defaults, so the data is
    // never left empty.
    if (battleKeys.plain("Load_Skill") == 1) {
        std::list<int> cells;
        std::list<SkillReleaseState> records;
        if (Data_Accessor_Skill::load(cells, records)) {
            std::vector<SkillReleaseState> states(records.begin(), records.end());
            states.resize(SkillCount);  // the file holds exactly 38; keep the model's size regardless
            releaseStates.push_back(std::move(states));
            // Cells past the grid's size are dropped; a shorter file leaves the grid shorter, not
            // padded.
            const std::size_t limit = static_cast<std::size_t>(skillGridSize().cells());
            std::vector<int32_t> loaded;
            for (int id : cells) {
                if (loaded.size() >= limit) break;
                loaded.push_back(id);
            }
            grid.push_back(std::move(loaded));
            return true;
        }
    }
    loadDefaults();
    return true;
}

bool SkillData::save() const {
    std::list<int> cells;
    // Both are flattened in stored order, which matches the order load reads them back in.
    for (const auto& inner : grid) cells.insert(cells.end(), inner.begin(), inner.end());
    std::list<SkillReleaseState> records;
    for (const auto& inner : releaseStates) records.insert(records.end(), inner.begin(), inner.end());
    return Data_Accessor_Skill::save(cells, records);
}

bool SkillData::isReleased(int8_t n) const {
    // The model holds 38 skills: a larger PassiveSkillBlock_AllNum cannot reach past them.
    const int highest = std::min(skillCommanderKeys.bounded("PassiveSkillBlock_AllNum"), SkillCount);
    // Ids below 1, and ids above the smaller of the key and SkillCount, read as not released: with
    // the key at 30, skill 31 reads as not released whatever its record says.
    if (n < 1 || n > highest || releaseStates.empty()) return false;
    const auto& states = releaseStates[0];
    const auto index = static_cast<std::size_t>(n - 1);
    return index < states.size() && states[index].released != 0;
}

void SkillData::release(int8_t n) {
    if (n < 1 || n > SkillCount || releaseStates.empty()) return;
    auto& states = releaseStates[0];
    const auto index = static_cast<std::size_t>(n - 1);
    if (index >= states.size()) return;
    // Releasing also sets the skill's hit count back to 0.
    states[index].released = 1;
    states[index].hits = 0;
}
