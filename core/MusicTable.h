// The music table: music ids bound to music files with a volume each, played in a loop. The list
// of files (kMusicFiles) is the one the game registers and the data generator writes.
#pragma once

#include <list>
#include <map>
#include <string>

struct MusicFile {
    int id;
    const char* file;  // under ./Musics/
    int volume;        // 0..255; -1: Battle key Music_Volume
};

inline constexpr MusicFile kMusicFiles[] = {
    {1, "carnival.MP3", -1},
    {2, "newspaper.MP3", -1},
    {3, "digitalworld.MP3", -1},
    {4, "battle2.mp3", -1},
    {5, "nm162_Splendid_Quarnel_w.mp3", 250},
    {6, "tw053.mp3", -1},
    {7, "bossnekonotoujou.mp3", 220},
    {8, "p-vell_Don'tPrayToIt.mp3", -1},
    {9, "dawnofwar.mp3", -1},
    {10, "nv_rsta.mp3", -1},
    {11, "darkshadow_loop.mp3", -1},
    {12, "darkknight.mp3", -1},
    {13, "townofdeath_R.mp3", -1},
    {14, "rakuzitsu_R2.mp3", -1},
    {15, "dawnofwar_R.mp3", -1},
    {16, "darkknight_R.mp3", -1},
    {17, "tw067.mp3", -1},
    {20, "TheLastBattle_GM_Splendid_Quarnel_n.mp3", 255},
};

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
// Registers the whole table (kMusicFiles, 18 entries) once.
void loadMusicTable();
// Loads the music file again and starts it looping; music already playing keeps playing.
void playMusic(int id);
// Stops and frees every music started by playMusic.
void stopAllMusic();
