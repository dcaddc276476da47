// Skill progress (the hits of the player's skills release further skills), scripted releases, and
// the battle's use of the skill data, the skill block display and the skill commander.
#include <algorithm>
#include <string>

#include "core/Data_Accessor.h"
#include "core/SkillGridSize.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"
#include "player/commander/SkillBlock.h"
#include "player/commander/SkillCommander.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillInfo.h"
#include "player/skills/SkillRelease.h"
#include "player/skills/SkillUseRecord.h"
#include "scenes/Battle.h"

// Outside battle mode, or without skill data, every record is discarded. Pending records (1) wait
// for a later frame, missed ones (2) are dropped, and hit ones (3) add their hits to the skill's
// count before they are erased.
void Battle::updateSkillProgress() {
    if (mode != 0 || skillData == nullptr) {
        skillUses.clear();
        return;
    }
    for (auto it = skillUses.begin(); it != skillUses.end();) {
        if (it->state == 1) {
            ++it;
            continue;
        }
        if (it->state == 3) {
            const int number = it->skillNumber;
            auto& states = skillData->releaseStates;
            // Skill numbers start at 1, so skill 5 is index 4. A number out of range changes
            // nothing, but its record is still erased.
            if (!states.empty() && number >= 1 && number <= static_cast<int>(states[0].size())) {
                // The count stops at the bound the save file allows, so it never overflows.
                int32_t& hits = states[0][static_cast<std::size_t>(number - 1)].hits;
                // The test is written as hits >= MaxHits - add so that an overflowing sum is never
                // formed; with MaxHits 9999, hits 9990 and add 20 the count becomes 9999.
                hits = hits >= Data_Accessor_Skill::MaxHits - it->hits ? Data_Accessor_Skill::MaxHits : hits + it->hits;
                checkSkillUnlock(static_cast<int8_t>(number));
            }
        }
        it = skillUses.erase(it);
    }
}

void Battle::checkSkillUnlock(int8_t skillNumber) {
    if (skillInfos == nullptr || skillData == nullptr || skillData->releaseStates.empty()) return;
    // Every skill whose release the new count completes gets a notice from the script with its
    // name.
    for (const SkillInfo* s : releaseCompletedBy(*skillData, *skillInfos, skillNumber))
        eventScript->buildSkillReleaseNotice(s->getName());
}

void Battle::releaseSkill(int8_t skillNumber) {
    if (skillInfos == nullptr || skillData == nullptr) return;
    if (const SkillInfo* s = releaseByScript(*skillData, *skillInfos, static_cast<uint8_t>(skillNumber)))
        eventScript->buildSkillReleaseNotice(s->getName());
}

// The data is loaded before the commander is built from it; the commander also takes `input`, so
// the input state must already exist.
void Battle::createSkillParts() {
    skillData = new SkillData();
    skillInfos = buildSkillInfoList();
    skillBlock = new SkillBlock();
    skillData->load();
    skillCommander = new SkillCommander(skillData, skillInfos, skillBlock, input);
}

// The commander goes first, since it was given pointers to the other three parts.
void Battle::destroySkillParts() {
    delete skillCommander;
    skillCommander = nullptr;
    delete skillData;
    skillData = nullptr;
    delete skillInfos;
    skillInfos = nullptr;
    delete skillBlock;
    skillBlock = nullptr;
}

void Battle::saveSkills() {
    if (skillData) skillData->save();
}

void Battle::loadSkills() {
    if (skillData) skillData->load();
}

int32_t Battle::skillSetCursor() const {
    if (skillData) return skillData->setIndex;
    return 0;
}

void Battle::drawSkillBlockGauges() {
    if (skillBlock == nullptr || players.empty()) return;
    Player& p = *players.front();
    skillBlock->drawSkillBlockGauges(p.getSkillSetIndex(), p.getSkillStreamIndex(), skillData);
}

bool Battle::commanderAvailable() const { return skillCommander != nullptr; }

int32_t Battle::runCommander() { return skillCommander ? skillCommander->update() : 0; }

void Battle::setCommanderTabDelay(int32_t frames) {
    if (skillCommander) skillCommander->tabCooldown = frames;
}

void Battle::setCommanderSkyMode() {
    if (skillCommander) skillCommander->editLocked = 1;
}

// The first grid row is cleared to -1 over the cells that both the grid and the size hold. Set k
// starts at cell k × streams, so with 4 streams cells 0, 4 and 8 get 36, 37 and 38. Both cursors
// then return to 0 and the commander's active tab set is reloaded.
void Battle::loadSkyModeGrid() {
    if (!skillData) return;
    // If the added row is empty, the cell count is 0 and nothing is written.
    if (skillData->grid.empty()) skillData->grid.emplace_back();
    auto& grid = skillData->grid[0];
    const SkillGridSize size = skillGridSize();
    const int cells = std::min(size.cells(), static_cast<int>(grid.size()));
    for (int i = 0; i < cells; ++i) grid[static_cast<std::size_t>(i)] = -1;
    // Skills 36, 37 and 38 open the first three sets, as far as the grid has them.
    for (int set = 0; set < 3 && set < size.sets; ++set) {
        const int cell = set * size.streams;
        if (cell < cells) grid[static_cast<std::size_t>(cell)] = 36 + set;
    }
    skillData->streamIndex = 0;
    skillData->setIndex = 0;
    if (skillCommander) SkillTabSet::loadGrid(*skillCommander->activeTabSet, skillData);
}
