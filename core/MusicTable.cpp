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
    if (volume == -1) volume = battleKeys.bounded("Music_Volume");
    musicTable.entries.emplace(id, MusicEntry{std::move(path), volume});
}

void loadMusicTable() {
    if (musicTable.loaded) return;
    musicTable.loaded = true;
    registerMusic(1, -1, "./Musics/carnival.MP3");
    registerMusic(2, -1, "./Musics/newspaper.MP3");
    registerMusic(3, -1, "./Musics/digitalworld.MP3");
    registerMusic(4, -1, "./Musics/battle2.mp3");
    registerMusic(5, 250, "./Musics/nm162_Splendid_Quarnel_w.mp3");
    registerMusic(6, -1, "./Musics/tw053.mp3");
    registerMusic(7, 220, "./Musics/bossnekonotoujou.mp3");
    registerMusic(8, -1, "./Musics/p-vell_Don'tPrayToIt.mp3");
    registerMusic(9, -1, "./Musics/dawnofwar.mp3");
    registerMusic(10, -1, "./Musics/nv_rsta.mp3");
    registerMusic(11, -1, "./Musics/darkshadow_loop.mp3");
    registerMusic(12, -1, "./Musics/darkknight.mp3");
    registerMusic(13, -1, "./Musics/townofdeath_R.mp3");
    registerMusic(14, -1, "./Musics/rakuzitsu_R2.mp3");
    registerMusic(15, -1, "./Musics/dawnofwar_R.mp3");
    registerMusic(16, -1, "./Musics/darkknight_R.mp3");
    registerMusic(17, -1, "./Musics/tw067.mp3");
    registerMusic(20, 255, "./Musics/TheLastBattle_GM_Splendid_Quarnel_n.mp3");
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
