// The release rules: hits that a skill's attacks land count towards the release conditions of
// other skills; a skill whose conditions all hold is released with its own count back at 0.
// The battle adds the hits of its skill-use records to their skills once a frame (battle mode
// only), asks releaseCompletedBy after each and shows a release notice for every skill returned.
#pragma once

#include <vector>

#include "player/skills/SkillData.h"
#include "player/skills/SkillInfo.h"

// Releases every skill not released yet whose conditions name `skill` and all hold; the released
// records in list order.
std::vector<const SkillInfo*> releaseCompletedBy(SkillData& data, const SkillInfoList& infos, int skill);

// A scripted release: the record of skill `id`, now released, when it was not released yet; null
// when it already was or no record has that id.
const SkillInfo* releaseByScript(SkillData& data, const SkillInfoList& infos, int id);
