/*
 * Reads the skill grid's size from two SkillCommander keys. It keeps the size only when both are
 * at least 1 and their product fits the save file's cell limit. Otherwise it logs the offending
 * keys and returns an empty grid.
 */
#include "core/SkillGridSize.h"

#include <cstdint>
#include <string>

#include "core/Properties.h"

SkillGridSize skillGridSize() {
    const int sets = skillCommanderKeys.plain("MaxSkillSet");
    const int streams = skillCommanderKeys.plain("MaxSkillStream");
    // The product is taken in 64 bits, so 70000 x 70000 cannot wrap the int range and slip past
    // the check.
    const bool fits = sets >= 1 && streams >= 1 && static_cast<int64_t>(sets) * streams <= kMaxSkillGridCells;
    if (fits) return SkillGridSize{sets, streams};
    const bool tooMany = static_cast<int64_t>(sets) * streams > kMaxSkillGridCells;
    const std::string instead =
        "the skill grid holds 1 to " + std::to_string(kMaxSkillGridCells) + " cells; it is left empty";
    // When the product is too large, both keys are logged: with 20 sets of 20 streams, 400 cells,
    // each is named.
    if (sets < 1 || tooMany) logRefusedProperty(skillCommanderProperties, "MaxSkillSet", sets, instead);
    if (streams < 1 || tooMany) logRefusedProperty(skillCommanderProperties, "MaxSkillStream", streams, instead);
    return SkillGridSize{};
}
