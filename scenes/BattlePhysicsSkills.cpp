// Skill progress (the hits of the player's skills release further skills), scripted releases, and
// the battle's use of the skill data, the skill block display and the skill commander.
//
// INTERIM: the skill block display and the skill commander come later. Until their headers appear
// no skill gauges are drawn and Tab opens nothing; each part switches on by itself then (rebuild
// this file without a compiler cache when it does: the cache does not see a header appear).
#include <string>

#include "core/Properties.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillInfo.h"
#include "player/skills/SkillRelease.h"
#include "player/skills/SkillUseRecord.h"
#include "scenes/Battle.h"

#if __has_include("player/skills/SkillBlock.h")
#include "player/skills/SkillBlock.h"
#define BATTLE_HAS_SKILL_BLOCK 1
#endif
#if defined(BATTLE_HAS_SKILL_BLOCK) && __has_include("player/skills/SkillCommander.h")
#include "player/skills/SkillCommander.h"
#define BATTLE_HAS_SKILL_COMMANDER 1
#endif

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
            if (!states.empty() && number >= 1 && number <= static_cast<int>(states[0].size())) {
                states[0][static_cast<std::size_t>(number - 1)].hits += it->hits;
                checkSkillUnlock(static_cast<int8_t>(number));
            }
        }
        it = skillUses.erase(it);
    }
}

void Battle::checkSkillUnlock(int8_t skillNumber) {
    if (skillInfos == nullptr || skillData == nullptr || skillData->releaseStates.empty()) return;
    for (const SkillInfo* s : releaseCompletedBy(*skillData, *skillInfos, skillNumber))
        eventScript->buildSkillReleaseNotice(s->getName());
}

void Battle::releaseSkill(int8_t skillNumber) {
    if (skillInfos == nullptr || skillData == nullptr) return;
    if (const SkillInfo* s = releaseByScript(*skillData, *skillInfos, static_cast<uint8_t>(skillNumber)))
        eventScript->buildSkillReleaseNotice(s->getName());
}

void Battle::createSkillParts() {
    skillData = new SkillData();
    skillInfos = buildSkillInfoList();
#ifdef BATTLE_HAS_SKILL_BLOCK
    skillBlock = new SkillBlock();
#endif
    skillData->load();
#ifdef BATTLE_HAS_SKILL_COMMANDER
    skillCommander = new SkillCommander(skillData, skillInfos, skillBlock, input);
#endif
}

void Battle::destroySkillParts() {
#ifdef BATTLE_HAS_SKILL_COMMANDER
    delete skillCommander;
    skillCommander = nullptr;
#endif
    delete skillData;
    skillData = nullptr;
    delete skillInfos;
    skillInfos = nullptr;
#ifdef BATTLE_HAS_SKILL_BLOCK
    delete skillBlock;
    skillBlock = nullptr;
#endif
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
#ifdef BATTLE_HAS_SKILL_BLOCK
    if (skillBlock && !players.empty()) {
        Player& first = *players.front();
        skillBlock->drawSkillBlockGauges(first.getSkillSetIndex(), first.getSkillStreamIndex(), skillData);
    }
#endif
}

bool Battle::commanderAvailable() const { return skillCommander != nullptr; }

int32_t Battle::runCommander() {
#ifdef BATTLE_HAS_SKILL_COMMANDER
    if (skillCommander) return skillCommander->update();
#endif
    return 0;
}

void Battle::setCommanderTabDelay(int32_t frames) {
#ifdef BATTLE_HAS_SKILL_COMMANDER
    if (skillCommander) skillCommander->tabDelay = frames;
#else
    (void)frames;
#endif
}

void Battle::setCommanderSkyMode() {
#ifdef BATTLE_HAS_SKILL_COMMANDER
    if (skillCommander) skillCommander->skyMode = 1;
#endif
}

void Battle::loadSkyModeGrid() {
    if (!skillData) return;
    if (skillData->grid.empty()) skillData->grid.emplace_back();
    auto& grid = skillData->grid[0];
    const int cells = getProperty(skillCommanderProperties, "MaxSkillSet") *
                      getProperty(skillCommanderProperties, "MaxSkillStream");
    // Only the cells the grid has are written.
    for (int i = 0; i < cells && i < static_cast<int>(grid.size()); ++i) grid[static_cast<std::size_t>(i)] = -1;
    const int skyCells[3][2] = {{0, 36}, {8, 37}, {16, 38}};
    for (const auto& cell : skyCells) {
        if (cell[0] < static_cast<int>(grid.size())) grid[static_cast<std::size_t>(cell[0])] = cell[1];
    }
    skillData->streamIndex = 0;
    skillData->setIndex = 0;
#ifdef BATTLE_HAS_SKILL_COMMANDER
    if (skillCommander) SkillTabSet::loadGrid(skillCommander->activeTabSet(), skillData);
#endif
}
