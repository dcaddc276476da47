// The enemy waves of the 31 battle sections (checkpoints 0, 100, ..., 3000): which enemies come,
// in which order, where, and how many of the earlier ones may still be alive when a wave starts.
// Built once per EventScript; the positions are drawn then and stay fixed for that script's life.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/FloatRect.h"

// One enemy of a wave: its factory id (0-6 Enemy01-Enemy07, 47 Enemy_Pot) and where it is made.
struct SpawnPoint {
    int8_t factoryId;    // kept as a byte, read as a signed value
    FloatRect position;  // (x, y, x, y)
    SpawnPoint(int8_t id, FloatRect at) : factoryId(id), position(at) {}
};

// A wave starts once at most `maxRemaining` enemies (souls not counted) are alive; it may have no points.
class Wave {
public:
    int8_t maxRemaining;                              // kept as a byte, read as a signed value
    std::vector<std::unique_ptr<SpawnPoint>> points;  // owned, in the order the enemies are added

    explicit Wave(int8_t maxRemaining) : maxRemaining(maxRemaining) {}
    void addPoint(SpawnPoint* p) { points.emplace_back(p); }  // takes ownership
};

// The waves of one section, in the order they run; every section has at least one.
class SpawnSection {
public:
    std::vector<std::unique_ptr<Wave>> waves;         // owned
    void addWave(Wave* w) { waves.emplace_back(w); }  // takes ownership
};

class EnemySpawnTable {
public:
    static constexpr int kSections = 31;                  // section k belongs to checkpoint 100 k
    std::vector<std::unique_ptr<SpawnSection>> sections;  // owned, exactly kSections after fill

    // Section k, or null when k is not 0..kSections-1.
    const SpawnSection* section(int k) const;
};

// Fills an empty table with every section, drawing one position per point in table order:
// x = RandomUpTo(800) + 100; y = Enemy key EnemySpawn_Ground for the ids whose roster row stands on the
// ground (3, 5 and 47), else EnemySpawn_Air.
void fillSpawnTable(EnemySpawnTable& table);

// The table's content as written in code: section k's waves, "max: ids" separated by "/", with
// "none" for a wave without points. Tests compare against it.
const char* spawnSectionText(int k);
