// The fixed table of the 38 skills: texts from SkillMST.properties and the release conditions.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "core/SkillReleaseState.h"

// Skill `skill` must have landed at least `requiredHits` hits.
struct ReleaseCondition {
    uint8_t skill = 0;
    int32_t requiredHits = 0;

    ReleaseCondition() = default;
    ReleaseCondition(uint8_t s, int32_t hits) : skill(s), requiredHits(hits) {}
};

class SkillInfo {
public:
    uint8_t id = 255;  // 1 to 38; 255 in the empty record
    std::string name;
    std::string description;
    std::string supplement;
    std::list<ReleaseCondition> conditions;  // all must hold; empty: use never releases the skill

    SkillInfo() = default;
    SkillInfo(std::string name, std::string description);
    SkillInfo(uint8_t id, std::string name, std::string description, std::string supplement,
              std::list<ReleaseCondition> conditions);

    std::string getName() const { return name; }
    std::string getDescription() const { return description; }
    std::string getSupplement() const { return supplement; }
};

using SkillInfoList = std::list<SkillInfo>;

// A new list of the 38 skills in ascending order (texts "SkillName_n", "SkillDesc_n", "SkillSupp_n";
// a missing text is empty). The caller owns it.
SkillInfoList* buildSkillInfoList();
// Fills `list` (emptied first) the same way.
void buildSkillInfoList(SkillInfoList& list);
