/*
 * Applies the release conditions to a SkillData: releaseCompletedBy runs after a skill's hits
 * change, and releaseByScript releases a single id. Both read through SkillData::isReleased and
 * write through SkillData::release.
 */
#include "player/skills/SkillRelease.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// 0 when there are no records, or skill is below 1 or past the last record.
int hitsOf(const SkillData& data, int skill) {
    if (data.releaseStates.empty() || skill < 1) return 0;
    const auto& states = data.releaseStates[0];
    const auto index = static_cast<std::size_t>(skill - 1);
    return index < states.size() ? states[index].hits : 0;
}

bool isReleasedId(const SkillData& data, int id) { return data.isReleased(static_cast<int8_t>(id)); }

}  // namespace

std::vector<const SkillInfo*> releaseCompletedBy(SkillData& data, const SkillInfoList& infos, int skill) {
    std::vector<const SkillInfo*> released;
    for (const SkillInfo& info : infos) {
        // Skipping released skills keeps any skill from being returned twice.
        if (isReleasedId(data, info.id)) continue;
        const auto& c = info.conditions;
        const bool named =
            std::any_of(c.begin(), c.end(), [skill](const ReleaseCondition& r) { return r.skill == skill; });
        // Only records whose conditions name this skill are checked, so a skill with no conditions
        // is never released here. Example: skill 15 is checked when skill 16 or 5 gains hits, and
        // releases once 16 has 100 and 5 has 200.
        if (!named) continue;
        const bool met = std::all_of(
            c.begin(), c.end(), [&data](const ReleaseCondition& r) { return hitsOf(data, r.skill) >= r.requiredHits; });
        if (!met) continue;
        data.release(static_cast<int8_t>(info.id));
        // The pointer is into infos and lives as long as that list.
        released.push_back(&info);
    }
    return released;
}

// Only the first record with this id counts.
const SkillInfo* releaseByScript(SkillData& data, const SkillInfoList& infos, int id) {
    for (const SkillInfo& info : infos) {
        if (info.id != id) continue;
        if (isReleasedId(data, id)) return nullptr;
        data.release(static_cast<int8_t>(id));
        return &info;
    }
    return nullptr;
}
