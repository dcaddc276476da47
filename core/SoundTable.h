// The sound-effect table: numeric sound ids bound to sound files, played with a stereo pan
// computed from where the sound comes from.
#pragma once

#include <map>
#include <string>

#include "core/FloatRect.h"

struct SoundEffectTable {
    std::map<int, int> handleById;
    std::map<std::string, int> handleByPath;  // a file named by several ids is loaded once
    bool loaded = false;                      // set when loadSETable begins
    bool enabled = true;                      // the sound-effects setting, applied by the Title

    ~SoundEffectTable();  // DeleteAllSounds, then empties both maps
};

extern SoundEffectTable soundEffectTable;

// Binds a sound id to a file; false when the file failed to load and Battle key debug_LogPrint is 1.
bool registerSE(int id, std::string path);
// Registers the whole table (144 ids); sets loaded first.
void loadSETable();
// Plays a sound effect once. Only source.x1 and listener.x1 are used: the difference gives the pan.
// Interface sounds pass two all-zero points and sound centred.
void playSE(int id, int volume, FloatRect source, FloatRect listener);
