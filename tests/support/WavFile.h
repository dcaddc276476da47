// Sound files that tests write into their working folder.
#pragma once

#include <string>

// Writes a mono 16-bit PCM WAV at 22050 Hz lasting `ms` milliseconds: a square wave that swings
// between +amplitude and -amplitude every 25 samples.
void WriteWav(const std::string& path, int ms, int amplitude);
