// Synthesised sound effects and music loops, written as WAV and encoded to MP3 with lame.
#pragma once

#include <string>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr float kTau = 6.2831853f;  // a whole turn, in radians

// A sound effect whose family (slash, punch, shot, explosion, magic, click, fall, ...) comes from its name.
std::vector<float> SynthesizeEffect(const std::string& name);
// A seamless music loop that differs per track.
std::vector<float> SynthesizeMusic(const std::string& name, int index);

bool WriteWav(const std::string& file, const std::vector<float>& samples);
// Encodes a WAV to MP3 with the system's lame; false when lame is missing or fails.
bool EncodeMp3(const std::string& wavFile, const std::string& mp3File, bool music);
bool LameAvailable();
