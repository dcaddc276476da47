// The info panel of the skill commander: the icon of one skill and three lines of text, either
// the skill's name, description and supplement (released) or the heading "解放条件" over its
// release conditions with the progress of each (not released yet).
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/Properties.h"
#include "platform/platform.h"
#include "player/commander/SkillCommander.h"
#include "player/skills/SkillData.h"

namespace {

const char* const kConditionsHeading = "解放条件";

}  // namespace

// Returns the first record whose id, truncated to a signed byte, equals skillId, so a stored 255
// matches -1; null when there is no list or no match.
const SkillInfo* SkillCommander::findInfo(int skillId) const {
    if (infos == nullptr) return nullptr;
    for (const SkillInfo& info : *infos) {
        if (static_cast<int8_t>(info.id) == skillId) return &info;
    }
    return nullptr;
}

std::string SkillCommander::conditionsText() const {
    std::string text;
    for (const ReleaseCondition& c : shownInfo.conditions) {
        const SkillInfo* other = findInfo(c.skill);
        if (other == nullptr) continue;
        const bool released = data && data->isReleased(static_cast<int8_t>(c.skill));
        int32_t hits = 0;
        // Release states are indexed by skill id minus one; an id outside them counts as 0 hits.
        if (data && !data->releaseStates.empty() && c.skill >= 1 && c.skill <= data->releaseStates[0].size())
            hits = data->releaseStates[0][c.skill - 1u].hits;
        const std::string part = (released ? other->getName() : std::string("???")) + "(" +
                                 std::to_string(std::min(hits, c.requiredHits)) + "/" + std::to_string(c.requiredHits) +
                                 ")";
        text = text.empty() ? part : text + "," + part;
    }
    return text;
}

void SkillCommander::refreshInfo(int skillId) {
    shownSkillId = skillId;
    // Without a matching record the previous record stays shown, while shownSkillId still takes
    // the new id, so the lookup is not tried again until the id changes.
    if (const SkillInfo* found = findInfo(skillId)) shownInfo = *found;
    const int id = shownInfo.id;
    // Ids 255 and 0 leave the icon and the lines as they were.
    if (id == 255 || id == 0) return;
    if (data && data->isReleased(static_cast<int8_t>(id))) {
        infoIconIndex = id;
        infoLines = {shownInfo.getName(), shownInfo.getDescription(), shownInfo.getSupplement()};
    } else {
        // An unreleased skill shows the locked icon and its conditions in place of its name.
        infoIconIndex = SkillBlock::kLockedIcon;
        infoLines = {kConditionsHeading, conditionsText(), ""};
    }
}

void SkillCommander::drawSkillInfoPanel(int skillId) {
    // The texts are worked out again only when the id asked for differs from the last one.
    if (skillId != shownSkillId) refreshInfo(skillId);
    iconHolder->drawInfoIcon(infoIconIndex);
    const ColorValue white = MakeColorValue(255, 255, 255);
    DrawFormattedText(skillCommanderKeys.bounded("SkillInfo_Name_X"), skillCommanderKeys.bounded("SkillInfo_Name_Y"),
                      white, "%s", infoLines[0].c_str());
    DrawFormattedText(skillCommanderKeys.bounded("SkillInfo_Desc_X"), skillCommanderKeys.bounded("SkillInfo_Desc_Y"),
                      white, "%s", infoLines[1].c_str());
    DrawFormattedText(skillCommanderKeys.bounded("SkillInfo_Supp_X"), skillCommanderKeys.bounded("SkillInfo_Supp_Y"),
                      white, "%s", infoLines[2].c_str());
}
