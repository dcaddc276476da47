/*
 * Turns a sound file's name into a synthetic effect, writes it as a WAV file and can hand that
 * file to the external lame encoder for MP3. FamilyOf sorts the name into one of the families by
 * its substrings, and SynthesizeEffect draws a pitch from an Rng built from the name. It then
 * renders samples in that family's style, normalizes them and fades the tail. WriteWav stores the
 * floats as 16-bit mono PCM, and EncodeMp3 and LameAvailable run lame through Run, which spawns a
 * process and waits for it.
 */
#include "tools/datagen/Audio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "tools/datagen/Painting.h"

// The process environment, handed unchanged to the spawned encoder.
extern char** environ;

namespace {

// One-pole lowpass: each call moves y toward the input by the fraction a = 1 - exp(-tau * cutoff /
// rate). set() changes a without touching y, so a cutoff swept every sample stays continuous; a
// cutoff of 0 gives a = 0 and the output holds still.
struct Lowpass {
    float a, y = 0;
    explicit Lowpass(float cutoff) : a(1 - std::exp(-kTau * cutoff / kSampleRate)) {}
    float operator()(float x) { return y += a * (x - y); }
    void set(float cutoff) { a = 1 - std::exp(-kTau * cutoff / kSampleRate); }
};

enum class Family { Slash, Metal, Swing, Punch, Shot, Laser, Explosion, Magic, Electric, Click, Fall, Heart, Growl };

// The first match wins, so the order of the tests decides overlaps. "katana_04" contains "katana"
// but lands in Metal because Metal is tested before Slash, and "weddingbell" misses every earlier
// list and falls into Magic through "wedding". Any name that matches nothing becomes a Click.
Family FamilyOf(const std::string& n) {
    auto has = [&](const char* s) { return n.find(s) != std::string::npos; };
    if (has("shinzo")) return Family::Heart;
    if (has("dengeki") || has("monita") || has("monitor") || has("enecharge")) return Family::Electric;
    if (has("utiai") || has("uchiai") || has("katana_04") || has("chaki") || has("kosure")) return Family::Metal;
    if (has("kiru") || has("katana") || has("sword") || has("saberu") || has("saber") || has("bokuto"))
        return Family::Slash;
    if (has("bun") || has("karaburi") || has("byushun") || has("kousoku") || has("suraido") || has("ukemi"))
        return Family::Swing;
    if (has("punch") || has("panchi") || has("jabu") || has("hirate") || has("tsukamu") || has("boxing") ||
        has("guki") || has("robo"))
        return Family::Punch;
    if (has("laser") || has("raifuru") || has("tokushu") || has("byoiiin") || has("damage")) return Family::Laser;
    if (has("gun") || has("kenju") || has("pstol") || has("sasu") || has("taihou") || has("bigshot"))
        return Family::Shot;
    if (has("bom") || has("dokan") || has("hasai") || has("iwaoti") || has("dosya") || has("zuban") || has("vom") ||
        has("ja-n") || has("kudake") || has("grassbreak"))
        return Family::Explosion;
    if (has("maho") || has("kira") || has("kagayaku") || has("appear") || has("return") || has("wedding") ||
        has("dorodoro") || has("hatti") || has("ice") || has("winchai") || has("sui08") || has("coin") || has("tyou"))
        return Family::Magic;
    if (has("kaibutu_b") || has("kaityou")) return Family::Growl;
    if (has("taoreru") || has("ringmat") || has("butya") || has("foot") || has("drink") || has("bound") || has("ugoki"))
        return Family::Fall;
    return Family::Click;
}

// Rises linearly from 0 to 1 over attack seconds, then decays exponentially with time constant
// decay. For attack 0.02 and decay 0.08, it is 0.5 at t = 0.01, 1 at t = 0.02 and about 0.37 at t
// = 0.10.
float Env(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }

}  // namespace

std::vector<float> SynthesizeEffect(const std::string& name) {
    Rng rng(name);
    Family fam = FamilyOf(name);
    float pitch = rng.uniform(0.8f, 1.25f);
    float len = 0.35f;
    // Slash, Swing, Punch, Shot, Laser and Fall keep the default length of 0.35 s.
    switch (fam) {
        case Family::Explosion: len = 1.3f; break;
        case Family::Magic: len = 0.9f; break;
        case Family::Electric: len = 0.8f; break;
        case Family::Growl: len = 1.0f; break;
        case Family::Heart: len = 0.9f; break;
        case Family::Metal: len = 0.7f; break;
        case Family::Click: len = 0.15f; break;
        default: break;
    }
    // The wedding bell needs room for four strikes spaced 0.45 s apart, which its own waveform
    // below relies on.
    if (name.find("weddingbell") != std::string::npos) len = 1.8f;
    size_t n = size_t(len * kSampleRate);
    std::vector<float> out(n);
    // hp is another lowpass; Slash subtracts its output from lp's to keep the band between about
    // 200 Hz and lp's swept cutoff. lp2 serves the noise bursts of Punch and Fall.
    Lowpass lp(2000), lp2(400), hp(200);
    float phase = 0, phase2 = 0;
    const float arp[] = {1.f, 1.25f, 1.5f, 2.f, 2.5f, 3.f};
    for (size_t i = 0; i < n; ++i) {
        // u runs from 0 to just under 1 across the sound and drives every sweep; the noise value
        // is drawn on every sample whatever the family uses.
        float t = float(i) / kSampleRate, u = t / len, noise = rng.uniform(-1, 1), v = 0;
        switch (fam) {
            case Family::Slash: {
                lp.set(800 + 5000 * pitch * (1 - u));
                float band = lp(noise) - hp(lp.y);
                v = band * Env(t, 0.02f, 0.08f) * 2.2f;
                break;
            }
            case Family::Metal: {
                float f = 1200 * pitch;
                v = (std::sin(kTau * f * t) + 0.6f * std::sin(kTau * f * 2.76f * t) +
                     0.4f * std::sin(kTau * f * 5.4f * t)) *
                        Env(t, 0.002f, 0.18f) * 0.35f +
                    noise * Env(t, 0.001f, 0.01f) * 0.5f;
                break;
            }
            case Family::Swing: {
                lp.set(300 + 2500 * std::sin(3.14159f * u) * pitch);
                v = lp(noise) * std::sin(3.14159f * u) * 1.6f;
                break;
            }
            case Family::Punch: {
                float f = (160 - 110 * u) * pitch;
                // The frequency is integrated into phase rather than multiplied by t, so the
                // downward sweep stays smooth instead of jumping.
                phase += kTau * f / kSampleRate;
                v = std::sin(phase) * Env(t, 0.002f, 0.07f) * 0.9f + lp2(noise) * Env(t, 0.001f, 0.03f) * 1.5f;
                break;
            }
            case Family::Shot: {
                float f = (220 - 150 * u) * pitch;
                phase += kTau * f / kSampleRate;
                lp.set(6000 * pitch);
                v = lp(noise) * Env(t, 0.001f, 0.05f) * 0.9f + std::sin(phase) * Env(t, 0.001f, 0.09f) * 0.6f;
                break;
            }
            case Family::Laser: {
                float f = (1800 * (1 - 0.8f * u) + 200) * pitch;
                phase += kTau * f / kSampleRate;
                // A square wave of amplitude 0.35, high for the first half of each cycle.
                v = (std::fmod(phase, kTau) < 3.14159f ? 0.35f : -0.35f) * Env(t, 0.005f, 0.12f);
                break;
            }
            case Family::Explosion: {
                lp.set(1800 * (1 - u) + 120);
                float f = 55 * pitch * (1 - 0.5f * u);
                phase += kTau * f / kSampleRate;
                v = (lp(noise) * 1.8f + std::sin(phase) * 0.6f) * Env(t, 0.005f, 0.35f);
                break;
            }
            case Family::Magic: {
                // Six equal slices, each one note of arp, offset by int(pitch * 10), which is 8 to
                // 12. With pitch 1.0 the first slice uses arp[(0 + 10) % 6] = 2.5, which is 1650
                // Hz. local restarts the envelope at each slice.
                int step = std::min(5, int(u * 6));
                float f = 660 * pitch * arp[(step + int(pitch * 10)) % 6];
                phase += kTau * f / kSampleRate;
                phase2 += kTau * f * 2.01f / kSampleRate;
                float local = std::fmod(u * 6, 1.f) * len / 6;
                v = (std::sin(phase) * 0.35f + std::sin(phase2) * 0.15f) * Env(local, 0.005f, 0.12f) * (1 - u * 0.5f);
                if (name.find("weddingbell") != std::string::npos)
                    v = (std::sin(kTau * 880 * t) + 0.5f * std::sin(kTau * 880 * 2.4f * t)) *
                        Env(std::fmod(t, 0.45f), 0.002f, 0.3f) * 0.3f;
                break;
            }
            case Family::Electric: {
                // Noise is gated on and off by a wobbling clock; while it is off, lp is fed 0 so
                // its output dies away. A 120*pitch sawtooth buzz is added under it.
                bool on = std::fmod(t * 37 * pitch + std::sin(t * 90), 1.f) < 0.55f;
                lp.set(4000);
                v = (on ? lp(noise) : lp(0.f)) * 1.2f * Env(t, 0.01f, len * 0.5f);
                phase += kTau * 120 * pitch / kSampleRate;
                v += (std::fmod(phase, kTau) / kTau - 0.5f) * 0.25f * Env(t, 0.01f, len * 0.5f);
                break;
            }
            case Family::Click: {
                float f = 1400 * pitch * (u < 0.4f ? 1.f : 1.5f);
                phase += kTau * f / kSampleRate;
                v = (std::sin(phase) > 0 ? 0.3f : -0.3f) * Env(t, 0.001f, 0.04f);
                break;
            }
            case Family::Fall: {
                float f = 90 * pitch * (1 - 0.4f * u);
                phase += kTau * f / kSampleRate;
                v = std::sin(phase) * Env(t, 0.003f, 0.1f) * 0.9f + lp2(noise) * Env(t, 0.002f, 0.15f) * 1.4f;
                break;
            }
            case Family::Heart: {
                // The thump repeats every 0.45 s. The second, softer thump is set 10 s out before
                // 0.18 s so its envelope is effectively zero, then decays from 0.18 s without
                // repeating.
                float beat = std::fmod(t, 0.45f), second = t > 0.18f ? t - 0.18f : 10;
                v = std::sin(kTau * 55 * t) * (Env(beat, 0.005f, 0.05f) + 0.7f * Env(second, 0.005f, 0.05f)) * 0.9f;
                break;
            }
            case Family::Growl: {
                float f = 70 * pitch * (1 + 0.15f * std::sin(kTau * 6 * t));
                phase += kTau * f / kSampleRate;
                lp.set(700);
                // A phase-derived sawtooth with vibrato and a little noise, lowpassed and shaped
                // by a half sine over the whole length.
                v = lp(std::fmod(phase, kTau) / kTau * 2 - 1 + 0.3f * noise) * std::sin(3.14159f * u) * 1.2f;
                break;
            }
        }
        out[i] = v;
    }
    // One loudness for every effect (menu clicks a little softer), never clipped.
    float peak = 1e-4f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    float gain = (fam == Family::Click ? 0.5f : 0.85f) / peak;
    for (float& v : out) v *= gain;
    // Fade the last few milliseconds so nothing clicks.
    size_t fade = std::min(n, size_t(kSampleRate / 200));
    for (size_t i = 0; i < fade; ++i) out[n - 1 - i] *= float(i) / float(fade);
    return out;
}

// Writes the 44-byte RIFF header for PCM format 1, mono, 16 bits, with a byte rate of rate * 2 and
// a block align of 2. Samples are clamped to [-1, 1] and scaled by 32000, so no value leaves
// int16's range. The result reports only whether fopen and fclose succeeded.
bool WriteWav(const std::string& file, const std::vector<float>& samples) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32000));
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    return std::fclose(f) == 0;
}

namespace {

// argv points into args' own buffers, which live until Run returns. The child's stdout goes to
// /dev/null and posix_spawnp searches PATH. Returns the child's exit status, or -1 if it could not
// be spawned, could not be waited for, or did not exit normally.
int Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// True only when "lame --version" can be started and exits with status 0.
bool LameAvailable() { return Run({"lame", "--version"}) == 0; }

// Music is encoded at 128 kbit/s and effects at 96, with encoder quality 5 and no ReplayGain
// analysis.
bool EncodeMp3(const std::string& wavFile, const std::string& mp3File, bool music) {
    return Run({"lame", "--quiet", "--noreplaygain", "-q", "5", "-b", music ? "128" : "96", wavFile, mp3File}) == 0;
}
