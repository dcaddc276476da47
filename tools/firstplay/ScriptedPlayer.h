// The plain scripted player of the first sections: it walks to the nearest enemy and clicks the
// left button (the first skill set, never changed), with no dodging, no conversion and no skill
// changes; with the field clear it walks to the door; on the continue screen it continues. One run
// per seed, from checkpoint 0 with the story scenes skipped, until the asked sections are cleared,
// the game is over or the frames run out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptedOptions {
    uint32_t firstSeed = 1, lastSeed = 10;
    int sections = 3;         // cleared when the counter reaches sections x 100
    uint64_t frames = 60000;  // per seed
    std::vector<std::string> overrides;
};

struct ScriptedResult {
    uint32_t seed = 0;
    int sectionsCleared = 0;
    int livesLeft = 0;  // of the battle's lives (Talvrin_Remaining at the start)
    int deaths = 0;
    int lifeAtEnd = 0, maxLife = 0;
    int lowestLife = -1;  // the hero's lowest life over the run (-1: never seen)
    uint64_t frames = 0;
};

class Battle;

// One frame of the plain player's keys and mouse: towards the nearest enemy and a click within
// reach (at most every 20 frames), else towards the door. lastClick is the frame of the last click.
// With atGuardOnly it clicks only while the nearest enemy holds up its guard (to show a block).
void steerOneFrame(Battle& battle, uint64_t frame, uint64_t& lastClick, bool atGuardOnly = false);

ScriptedResult runScriptedPlayer(uint32_t seed, const ScriptedOptions& options);

// Runs every seed and prints the table; true when at least 7 of 10 (the same share of any other
// number of seeds) cleared every section with a life to spare.
bool printScriptedTable(const ScriptedOptions& options);
