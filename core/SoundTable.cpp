/*
 * Binds numeric sound ids to loaded sound handles and plays them panned by how far the source lies
 * left or right of the listener. loadSETable registers each kSoundFiles entry, and registerSE
 * shares one handle among ids naming the same path. playSE looks up the handle, sets pan and
 * volume for the next play, then plays it.
 */
#include "core/SoundTable.h"

#include "core/Coordinate.h"
#include "core/Properties.h"
#include "core/SoundFiles.h"
#include "platform/platform.h"

SoundEffectTable soundEffectTable;

SoundEffectTable::~SoundEffectTable() {
    DeleteAllSounds();
    handleById.clear();
    handleByPath.clear();
}

namespace {

// Stereo pan of a sound heard at horizontal distance d (source minus listener, pixels).
int panFor(int d) {
    const int base = battleKeys.bounded("Sound_Pan_Base");
    const int limit = battleKeys.bounded("Sound_Pan_Limit");
    if (base <= 0) return 0;  // no distance scale configured: centred
    // Linear between the clamps: with base 400 and limit 255, d = 200 gives 255 x 0.5, truncated
    // to 127; beyond ±400 gives ±255.
    if (d > base) return limit;
    if (d < -base) return -limit;
    if (d == 0) return 0;
    return static_cast<int>(static_cast<float>(limit) * (static_cast<float>(d) / static_cast<float>(base)));
}

}  // namespace

bool registerSE(int id, std::string path) {
    int handle;
    auto known = soundEffectTable.handleByPath.find(path);
    if (known != soundEffectTable.handleByPath.end()) {
        handle = known->second;
    } else {
        handle = LoadSoundFile(path.c_str(), 3, -1);
        // Otherwise a failed load is still stored and bound as handle -1, and later ids with the
        // same path reuse it.
        if (handle == -1 && battleKeys.plain("debug_LogPrint") == 1) return false;
        soundEffectTable.handleByPath.emplace(std::move(path), handle);
    }
    // emplace keeps an id's first binding; registering that id again changes nothing.
    soundEffectTable.handleById.emplace(id, handle);
    return true;
}

void loadSETable() {
    soundEffectTable.loaded = true;
    for (const SoundFile& s : kSoundFiles) registerSE(s.id, std::string("./Sounds/") + s.file);
}

void playSE(int id, int volume, FloatRect source, FloatRect listener) {
    // Sound_On is read at every play, so a change to it applies to the next sound.
    if (battleKeys.plain("Sound_On") != 1 || !soundEffectTable.enabled) return;
    const int d = coordinateToInt(source.x1 - listener.x1);
    const int pan = panFor(d);
    auto found = soundEffectTable.handleById.find(id);
    if (found == soundEffectTable.handleById.end()) return;
    SetNextPlayPan(pan, found->second);
    SetNextPlayVolume(volume, found->second);
    PlaySoundHandle(found->second, 1, 1);
}
