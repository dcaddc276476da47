// Test seam of the platform's media: what each playing copy of a sound was given, and the
// picture decoded from a cursor file. Only tests and benchmarks call these.
#pragma once

#include <cstdint>
#include <vector>

struct TestSoundCopy {
    int channel;      // the mixer channel it plays on, or -1: the mixer's music stream
    int pan;          // -255 .. 255 as set for this play
    int volume;       // 0 .. 255 as set for this play
    int mixerVolume;  // what the mixer reports for the channel (0 .. 128 over the mix's headroom)
    bool looping;
};

// Opens the audio device if it is not open yet; false when there is none.
bool TestSoundDeviceOpen();
// The channel count the next opening of the device asks for, as a device of that layout (1 mono,
// 6 for 5.1) leaves the mixer; 0 for the game's stereo. SDL's dummy and disk drivers give what is
// asked.
void TestSoundDeviceLayout(int channels);
// The copies of `sound` that are playing now, oldest first.
std::vector<TestSoundCopy> TestSoundCopies(int sound);
// Runs a limiter like the mixer's (one of its own, not the device's) over interleaved stereo samples
// as they come out of the mix (each channel at its share of the headroom), in place; its state carries
// over between calls, and what comes out is what went in plat::MixLimiter::kDelay frames before.
void TestLimitMix(int16_t* stereo, int frames);
// How many sound handles are alive.
int TestSoundCount();
// Frees every sound and closes the audio device, as ShutdownLibrary does.
void ShutdownSound();

// The picture of a Windows cursor file (.cur) as the platform installs it.
struct CursorPicture {
    int width = 0, height = 0;
    int hotX = 0, hotY = 0;
    std::vector<uint32_t> pixels;  // straight 0xAARRGGBB, row after row, top row first
};
// Decodes the cursor file's bytes; false for anything that is not a readable cursor.
bool DecodeCursorFile(const std::vector<uint8_t>& bytes, CursorPicture& out);
