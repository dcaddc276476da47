/*
 * Builds the fixed table of the 38 skills. Each record takes its three texts from skillMstText
 * under keys numbered by the skill, and its release conditions from the Conditions table at index
 * n - 1. Either a new list owned by the caller or a list the caller passes in, emptied first, is
 * filled in ascending id order.
 */
#include "player/skills/SkillInfo.h"

#include <utility>
#include <vector>

#include "core/Properties.h"

// A record with texts only: id keeps its default 255, and supplement and conditions stay empty.
SkillInfo::SkillInfo(std::string n, std::string d) : name(std::move(n)), description(std::move(d)) {}

SkillInfo::SkillInfo(uint8_t skillId, std::string n, std::string d, std::string s, std::list<ReleaseCondition> c)
    : id(skillId), name(std::move(n)), description(std::move(d)), supplement(std::move(s)), conditions(std::move(c)) {}

namespace {

// The release conditions of skills 1 to 38 (skill x hits), in list order.
const std::vector<ReleaseCondition> Conditions[SkillCount] = {
    {},                     // 1
    {},                     // 2
    {},                     // 3
    {},                     // 4
    {{10, 50}},             // 5
    {{3, 50}},              // 6
    {{18, 50}},             // 7
    {{21, 50}},             // 8
    {{1, 200}, {2, 200}},   // 9
    {{14, 50}},             // 10
    {{4, 50}},              // 11
    {{6, 50}},              // 12
    {},                     // 13
    {},                     // 14
    {{16, 100}, {5, 200}},  // 15
    {{9, 50}},              // 16
    {{26, 50}},             // 17
    {},                     // 18
    {{25, 200}},            // 19
    {},                     // 20
    {{25, 100}},            // 21
    {{19, 200}, {8, 200}},  // 22
    {{20, 100}},            // 23
    {{23, 300}, {9, 50}},   // 24
    {{13, 500}},            // 25
    {},                     // 26
    {{25, 50}, {7, 50}},    // 27
    {},                     // 28
    {},                     // 29
    {{8, 300}},             // 30
    {},                     // 31
    {{31, 200}},            // 32
    {{32, 200}},            // 33
    {},                     // 34
    {{6, 100}, {12, 50}},   // 35
    {},                     // 36
    {},                     // 37
    {},                     // 38
};

}  // namespace

// Clearing first means a second call still leaves 38 records, not 76.
void buildSkillInfoList(SkillInfoList& list) {
    list.clear();
    for (int n = 1; n <= SkillCount; ++n) {
        const std::string k = std::to_string(n);
        // Skill n's conditions are copied from Conditions[n - 1]; for example skill 9 gets {1,
        // 200} and {2, 200}, so skills 1 and 2 must each have landed 200 hits.
        list.emplace_back(static_cast<uint8_t>(n), skillMstText("SkillName_" + k), skillMstText("SkillDesc_" + k),
                          skillMstText("SkillSupp_" + k),
                          std::list<ReleaseCondition>(Conditions[n - 1].begin(), Conditions[n - 1].end()));
    }
}

// The caller must delete the returned list; the records point into nothing else.
SkillInfoList* buildSkillInfoList() {
    auto* list = new SkillInfoList();
    buildSkillInfoList(*list);
    return list;
}
