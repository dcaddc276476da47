// Music: short loops built from a chord progression, a bass line, a melody and drums.
// Every note is added modulo the loop length, so the tail of the last bar rings into the
// first and the loop has no seam.
#include <cmath>
#include <string>

#include "tools/datagen/Audio.h"
#include "tools/datagen/Painting.h"

namespace {

struct Mood {
    const char* key;  // part of the file name
    float bpm;
    int root;  // MIDI note of the key
    bool minor;
    float energy;  // 0 calm .. 1 fierce
};

// Names are matched by substring in table order and the first hit wins, so each "_R" key is listed
// before the key it contains; otherwise "dawnofwar" would also catch "dawnofwar_R" names.
const Mood kMoods[] = {
    {"carnival", 140, 50, false, 0.8f},
    {"newspaper", 124, 53, false, 0.6f},
    {"digitalworld", 132, 48, true, 0.7f},
    {"battle2", 150, 45, true, 0.9f},
    {"Splendid_Quarnel_w", 156, 47, true, 1.f},
    {"tw053", 146, 44, true, 0.95f},
    {"bossneko", 160, 46, true, 1.f},
    {"Don'tPray", 150, 42, true, 1.f},
    {"dawnofwar_R", 84, 45, true, 0.3f},
    {"dawnofwar", 100, 45, true, 0.5f},
    {"nv_rsta", 112, 55, false, 0.4f},
    {"darkshadow", 96, 40, true, 0.5f},
    {"darkknight_R", 72, 43, true, 0.25f},
    {"darkknight", 80, 43, true, 0.3f},
    {"townofdeath", 90, 41, true, 0.55f},
    {"rakuzitsu", 70, 52, false, 0.15f},
    {"tw067", 118, 50, false, 0.5f},
    {"TheLastBattle", 164, 44, true, 1.f},
};

// Equal temperament with MIDI note 69 at 440 Hz: note 57 gives 440 * 2^(-1) = 220 Hz.
float Midi(float note) { return 440.f * std::pow(2.f, (note - 69) / 12); }

}  // namespace

std::vector<float> SynthesizeMusic(const std::string& name, int index) {
    Mood mood{"", 120, 48, true, 0.6f};
    for (const Mood& m : kMoods)
        if (name.find(m.key) != std::string::npos) {
            mood = m;
            break;
        }
    // Seeded from the name, so one name yields one loop.
    Rng rng(name);
    const int bars = 8, beatsPerBar = 4;
    float beat = 60.f / mood.bpm;
    // Eight bars of four beats: at 120 bpm a beat is 0.5 s, so the loop holds 16 s of samples.
    size_t length = size_t(bars * beatsPerBar * beat * kSampleRate);
    std::vector<float> mix(length, 0.f);
    auto add = [&](float start, float dur, float freq, float vol, int voice) {
        // Each note runs 0.3 s past its duration for the release tail, and that tail wraps into
        // the loop start through the modulo below.
        size_t s0 = size_t(start * kSampleRate), n = size_t((dur + 0.3f) * kSampleRate);
        float ph = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kSampleRate;
            // A 10 ms linear attack, then a fall from 1 to 0.6 over the note, then an exponential
            // release from 0.6 with a 0.08 s time constant; both pieces equal 0.6 at t = dur, so
            // the note does not click.
            float env = t < 0.01f ? t / 0.01f : (t < dur ? 1 - 0.4f * t / dur : 0.6f * std::exp(-(t - dur) / 0.08f));
            ph += kTau * freq / kSampleRate;
            float w;
            switch (voice) {
                case 0: w = std::sin(ph) + 0.3f * std::sin(2 * ph); break;         // bass
                case 1: w = std::fmod(ph, kTau) / kTau * 2 - 1; break;             // pad saw
                case 2: w = std::fmod(ph, kTau) < kTau / 2 ? 0.6f : -0.6f; break;  // lead square
                default: w = std::asin(std::sin(ph)) * 0.9f; break;                // soft triangle
            }
            mix[(s0 + i) % length] += w * env * vol;
        }
    };
    // Scale and a progression of four chords, two bars each.
    const int major[] = {0, 2, 4, 5, 7, 9, 11}, minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = mood.minor ? minorScale : major;
    const int progressions[][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 4, 5, 3}, {0, 2, 3, 4}};
    // The index and the name's seed together choose one of the five progressions.
    const int* prog = progressions[(index + rng.below(5)) % 5];
    // Scale degree to MIDI note: d = 9 gives root + scale[2] + 12, while a negative d drops one
    // octave, so -1 is the seventh degree below the root.
    auto degree = [&](int d) { return mood.root + scale[((d % 7) + 7) % 7] + 12 * (d < 0 ? -1 : d / 7); };
    int leadVoice = mood.energy > 0.6f ? 2 : 3;
    for (int bar = 0; bar < bars; ++bar) {
        int chord = prog[(bar / 2) % 4];
        float t0 = bar * beatsPerBar * beat;
        // Stacked thirds on degrees chord, chord+2 and chord+4, an octave above the root, held for
        // 95% of the bar.
        for (int k = 0; k < 3; ++k)  // pad chord
            add(t0, beatsPerBar * beat * 0.95f, Midi(float(degree(chord + 2 * k) + 12)), 0.05f, 1);
        int bassSteps = mood.energy > 0.5f ? 8 : 4;
        // The duration works out to 0.45 beat with eight steps and 0.9 beat with four; every
        // fourth step is raised seven semitones.
        for (int s = 0; s < bassSteps; ++s)
            add(t0 + s * beatsPerBar * beat / bassSteps, beat * 0.45f * 4 / bassSteps * 2,
                Midi(float(degree(chord) - 12 + (s % 4 == 3 ? 7 : 0))), 0.22f, 0);
        int notes = mood.energy > 0.5f ? 8 : 4;
        for (int s = 0; s < notes; ++s) {
            // About one melody step in five is left silent.
            if (rng.below(5) == 0) continue;
            // A chord tone 0, 2 or 4 degrees above the chord root, moved up one degree about a
            // quarter of the time and played two octaves above the key.
            int d = chord + (rng.below(3) * 2) + (rng.below(4) == 0 ? 1 : 0);
            add(t0 + s * beatsPerBar * beat / notes, beat * 4 / notes * 0.8f, Midi(float(degree(d) + 24)), 0.08f,
                leadVoice);
        }
    }
    // Drums: kick on the beat (every other beat when calm), snare on 2 and 4, hats in eighths.
    Rng noise(name + "drums");
    for (int b = 0; b < bars * beatsPerBar; ++b) {
        float t0 = b * beat;
        // Calm moods with energy at or below 0.45 kick only on even beats.
        bool kick = mood.energy > 0.45f || b % 2 == 0;
        if (kick) {
            size_t s0 = size_t(t0 * kSampleRate);
            float ph = 0;
            for (size_t i = 0; i < size_t(0.25f * kSampleRate); ++i) {
                float t = float(i) / kSampleRate;
                // The pitch sweeps from 140 Hz down toward 50 Hz as exp(-30t) decays, which gives
                // the thump.
                ph += kTau * (50 + 90 * std::exp(-t * 30)) / kSampleRate;
                mix[(s0 + i) % length] += std::sin(ph) * std::exp(-t * 12) * 0.5f * (0.5f + mood.energy * 0.5f);
            }
        }
        // b is zero-based, so odd b are beats 2 and 4; the snare is noise decaying at rate 25 per
        // second and is skipped for energy at or below 0.2.
        if (b % 2 == 1 && mood.energy > 0.2f) {
            size_t s0 = size_t(t0 * kSampleRate);
            for (size_t i = 0; i < size_t(0.18f * kSampleRate); ++i)
                mix[(s0 + i) % length] +=
                    noise.uniform(-1, 1) * std::exp(-float(i) / kSampleRate * 25) * 0.22f * mood.energy;
        }
        for (int h = 0; h < 2 && mood.energy > 0.35f; ++h) {
            size_t s0 = size_t((t0 + h * beat / 2) * kSampleRate);
            float prev = 0;
            for (size_t i = 0; i < size_t(0.05f * kSampleRate); ++i) {
                // Subtracting the previous sample is a first-difference high-pass, which leaves
                // the bright hiss.
                float x = noise.uniform(-1, 1), hp = x - prev;
                prev = x;
                mix[(s0 + i) % length] += hp * std::exp(-float(i) / kSampleRate * 80) * 0.06f;
            }
        }
    }
    // The floor keeps the division finite for an all-silent mix.
    float peak = 1e-3f;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    for (float& v : mix) v *= 0.85f / peak;
    return mix;
}
