// The music table: music ids bound to music files with a volume each, played in a loop.
#pragma once

#include <list>
#include <map>
#include <string>

struct MusicEntry {
    std::string path;
    int volume = 0;  // 0..255
};

struct MusicTable {
    std::map<int, MusicEntry> entries;
    std::list<int> playing;  // handles made by playMusic and not yet stopped, oldest first
    bool loaded = false;
    bool enabled = true;  // the music setting, applied by the Title

    ~MusicTable();  // empties both lists without touching the sounds
};

extern MusicTable musicTable;

// Adds a music entry; volume -1 takes Battle key Music_Volume. An id already present keeps its entry.
void registerMusic(int id, int volume, std::string path);
// Registers the whole table (18 entries) once.
void loadMusicTable();
// Loads the music file again and starts it looping; music already playing keeps playing.
void playMusic(int id);
// Stops and frees every music started by playMusic.
void stopAllMusic();
