/*
 * Writes each battle section's waves as one text line and turns the lines into SpawnSection, Wave
 * and SpawnPoint objects. fillSpawnTable walks the lines in table order: it splits waves on '/',
 * reads the count before ':' and the ids after it on spaces, and draws each point's position as it
 * goes, so the positions depend on the random state at that call. spawnSectionText hands out the
 * raw lines, and section reads the built objects.
 */
#include "events/EnemySpawnTable.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "core/Properties.h"
#include "enemies/EnemyRoster.h"
#include "platform/platform.h"

namespace {

// One line per section: its waves in order, "maxRemaining: factory ids" separated by " / ".
constexpr const char* kTable[EnemySpawnTable::kSections] = {
    /*  0 */ "0: none",
    /*  1 */ "0: 0 0",
    /*  2 */ "0: 0 0 / 0: 0 0 / 0: 0 0 0",
    /*  3 */ "0: 1 1",
    /*  4 */ "0: 1 / 0: 0 1 / 0: 0 1 0 1",
    /*  5 */ "0: 1 1 / 0: 0 1 1 / 0: 1 1 1",
    /*  6 */ "0: 2 2",
    /*  7 */ "0: 2 2 / 0: 0 2 0 / 0: 1 2 1",
    /*  8 */ "0: 2 2 2 2 2",
    /*  9 */ "0: 0 / 0: 0 1 2 0 1 / 0: 0 0 0 / 0: 1 2 1 2",
    /* 10 */ "0: 3 3",
    /* 11 */ "0: 1 1 / 0: 0 3 0 / 0: 1 3 3",
    /* 12 */ "0: 3 / 0: 2 3 2 3 / 0: 0 1 3 0 1",
    /* 13 */ "0: 0 1 0 1 / 0: 0 1 2 3",
    /* 14 */ "0: 4 4",
    /* 15 */ "0: 0 4 0 / 0: 1 4 4 / 0: 3 4 3",
    /* 16 */ "0: 0 1 0 1 / 0: 3 4 3 3 / 0: 2 3 2 3 / 0: 4 4 4 / 0: 47 47",
    /* 17 */ "0: none",
    /* 18 */ "0: 0 0 / 0: 1 1 1 / 0: 2 2 2 / 0: 3 3 / 0: 4 4",
    /* 19 */ "0: 0 1 2 / 0: 1 3 4 / 0: 0 2 4 / 0: 0 3 4 / 0: 1 2 3",
    /* 20 */ "0: none / 0: 0 1 2 0 / 0: 2 5 2 / 0: 3 4 3 4 / 0: 3 5 3",
    /* 21 */
    "0: 0 4 / 1: 1 3 / 1: 2 5 / 1: 0 1 2 / 1: 1 3 4 / 1: 0 2 / 0: 0 4 0 4 / 2: 1 3 1 3 / "
    "2: 2 5 2 / 2: 0 1 2 1 2 / 3: 1 3 4 1 3 / 3: 0 2 5 0 2",
    /* 22 */
    "0: 0 0 / 2: 0 0 0 0 / 3: 0 0 0 / 0: 1 1 / 2: 1 1 1 1 / 3: 1 1 1 / 0: 2 2 / 2: 2 2 2 2 / "
    "3: 2 2 2 / 0: 3 3 / 2: 3 3 3 3 / 3: 3 3 3 / 0: 4 4 / 2: 4 4 4 4 / 3: 4 4 4",
    /* 23 */ "0: none / 0: 6 6 6 / 3: 6 6 6 6 / 3: 6 6 6 6 6 / 0: 47 47",
    /* 24 */ "0: none",
    /* 25 */ "0: 0 0 0 / 0: 1 1 1 / 0: 2 2 2 / 0: 3 3 / 0: 4 4 / 0: 6 6 6 6 / 0: 5",
    /* 26 */ "0: 47 / 0: 5 / 1: 3 4 4 / 1: 2 3 / 1: 1 2 2 / 2: 5 47 5 / 2: 2 3 4 4 / 2: 1 2 3 2 / 2: 0 3 4 0",
    /* 27 */ "0: 3 3 3 3 / 0: 4 4 4 4 / 0: 0 1 2 0 1 2 2 / 0: 2 5 2 5",
    /* 28 */
    "0: 6 6 6 6 6 6 / 2: 2 3 2 3 2 3 / 1: 0 1 0 1 0 1 / 1: 4 47 4 4 4 / 1: 5 6 6 6 / "
    "1: 1 2 3 1 2 3 / 0: 3 4 3 4 3",
    /* 29 */ "0: none / 0: 0 1 6 / 0: 2 3 / 0: 4 5 / 0: 47 47",
    /* 30 */ "0: none",
};

// The roster says which kinds stand on the ground (Enemy04, Enemy06, the pot); the others come in the air.
bool spawnsOnGround(int factoryId) {
    // An id with no roster row is placed in the air.
    const EnemyRow* row = enemyRow(factoryId);
    return row && row->onGround;
}

}  // namespace

// Checks against the built vector's size, so an unfilled table returns null for every k.
const SpawnSection* EnemySpawnTable::section(int k) const {
    if (k < 0 || k >= static_cast<int>(sections.size())) return nullptr;
    return sections[static_cast<size_t>(k)].get();
}

const char* spawnSectionText(int k) { return (k >= 0 && k < EnemySpawnTable::kSections) ? kTable[k] : ""; }

void fillSpawnTable(EnemySpawnTable& table) {
    // Both heights are read once, before any line is parsed.
    const float ground = static_cast<float>(enemyKeys.bounded("EnemySpawn_Ground"));
    const float air = static_cast<float>(enemyKeys.bounded("EnemySpawn_Air"));
    for (const char* line : kTable) {
        auto* section = new SpawnSection();
        // Sections are appended, so the table must start empty for section k to be line k.
        table.sections.emplace_back(section);
        std::stringstream waves(line);
        std::string waveText;
        // For "1: 1 3 / 2: 0", getline yields "1: 1 3 " and " 2: 0". atoi skips the leading space,
        // so the second wave's maxRemaining is 2.
        while (std::getline(waves, waveText, '/')) {
            const size_t colon = waveText.find(':');
            auto* wave = new Wave(static_cast<int8_t>(std::atoi(waveText.substr(0, colon).c_str())));
            section->addWave(wave);
            std::stringstream ids(waveText.substr(colon + 1));
            std::string id;
            while (ids >> id) {
                // A "none" ends the id reading and leaves the wave with no points. In this table
                // it is always the only token after its colon.
                if (id == "none") break;
                const int factoryId = std::atoi(id.c_str());
                // By the 1 in n + 1 rule of RandomUpTo, RandomUpTo(800) is 0..800, so x lies in
                // 100..900.
                const float x = static_cast<float>(RandomUpTo(800) + 100);
                const float y = spawnsOnGround(factoryId) ? ground : air;
                // Factory ids in the table are at most 47, so the int8_t cast keeps them.
                wave->addPoint(new SpawnPoint(static_cast<int8_t>(factoryId), FloatRect{x, y, x, y}));
            }
        }
    }
}
