// Names the music that plays: while this lives, every music entry's volume is its id, so the
// volume a playing copy was given tells which music it is.
#pragma once

#include <map>
#include <vector>

#include "core/MusicTable.h"
#include "platform/testing_media.h"

class MusicById {
public:
    MusicById() {
        stopAllMusic();  // left over from earlier tests
        loadMusicTable();
        for (auto& [id, entry] : musicTable.entries) {
            volumes_[id] = entry.volume;
            entry.volume = id;
        }
    }
    ~MusicById() {
        stopAllMusic();
        for (auto& [id, entry] : musicTable.entries) entry.volume = volumes_[id];
    }
    MusicById(const MusicById&) = delete;
    MusicById& operator=(const MusicById&) = delete;

    // The ids of the music playing now, oldest first.
    static std::vector<int> playing() {
        std::vector<int> ids;
        for (int handle : musicTable.playing)
            for (const TestSoundCopy& copy : TestSoundCopies(handle)) ids.push_back(copy.volume);
        return ids;
    }

private:
    std::map<int, int> volumes_;
};
