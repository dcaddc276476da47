// Test seam of the sound mixer: what each playing copy of a sound was given.
// Only tests and benchmarks call these.
#pragma once

#include <vector>

struct TestSoundCopy {
    int channel;       // the mixer channel it plays on
    int pan;           // -255 .. 255 as set for this play
    int volume;        // 0 .. 255 as set for this play
    int mixerVolume;   // what the mixer reports for the channel (0 .. 128)
    bool looping;
};

// Opens the audio device if it is not open yet; false when there is none.
bool TestSoundDeviceOpen();
// The copies of `sound` that are playing now, oldest first.
std::vector<TestSoundCopy> TestSoundCopies(int sound);
// How many sound handles are alive.
int TestSoundCount();
// Closes the audio device after freeing every sound (the platform's shutdown calls it too).
void ShutdownSound();
