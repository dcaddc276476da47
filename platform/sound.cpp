// Sound effects and music.
#include "platform/platform.h"

int SelectSoundOutput(int) { return 0; }
int LoadSoundFile(const char*, int, int) { return -1; }
int SetNextPlayPan(int, int) { return -1; }
int SetNextPlayVolume(int, int) { return -1; }
int PlaySoundHandle(int, int, int) { return -1; }
int StopSoundHandle(int) { return -1; }
int DeleteResourceHandle(int, int) { return -1; }
int DeleteAllSounds() { return 0; }
