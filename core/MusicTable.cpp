/*
 * Keeps the music table and plays from it: loadMusicTable fills entries once from kMusicFiles,
 * playMusic loads a fresh sound handle on each call and records it in playing, and stopAllMusic
 * stops and deletes every recorded handle.
 */
#include "core/MusicTable.h"

#include "core/Properties.h"
#include "platform/platform.h"

MusicTable musicTable;

MusicTable::~MusicTable() {
    // The sound-effect table's DeleteAllSounds frees the music handles at exit.
    entries.clear();
    playing.clear();
}

void registerMusic(int id, int volume, std::string path) {
    // The volume is read when the entry is registered, so a later change of Music_Volume does not
    // reach entries already registered.
    if (volume == -1) volume = battleKeys.bounded("Music_Volume");
    musicTable.entries.emplace(id, MusicEntry{std::move(path), volume});
}

void loadMusicTable() {
    if (musicTable.loaded) return;
    musicTable.loaded = true;
    for (const MusicFile& m : kMusicFiles) registerMusic(m.id, m.volume, std::string("./Musics/") + m.file);
}

void playMusic(int id) {
    auto found = musicTable.entries.find(id);
    if (found == musicTable.entries.end()) return;
    if (battleKeys.plain("Music_On") != 1 || !musicTable.enabled) return;
    const MusicEntry& entry = found->second;
    int handle = LoadSoundFile(entry.path.c_str(), 3, -1);
    musicTable.playing.push_back(handle);
    SetNextPlayVolume(entry.volume, handle);
    PlaySoundHandle(handle, 3, 1);
}

void stopAllMusic() {
    for (int handle : musicTable.playing) {
        StopSoundHandle(handle);
        DeleteResourceHandle(handle, 0);
    }
    musicTable.playing.clear();
}
