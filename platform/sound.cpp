// Sound effects and music through SDL2_mixer, from the bytes the file layer reads. A short sound is
// decoded whole when it loads and plays on mixer channels. A long one (music) keeps its file's bytes
// and plays on the mixer's music stream, decoded as it plays, so that starting it costs no more
// than opening the file; a play of it that the stream cannot take (the stream is busy, or the play
// is panned) decodes it whole then and plays it on a channel. A sound loaded with N buffers plays
// at most N copies at once; a further play restarts the copy that started first. Without an audio
// device every handle still loads (a missing file still fails) and its plays are silent.
#include "platform/platform.h"
#include "platform/internal.h"
#include "platform/testing_media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileBytes.h"

namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

// Where a copy plays: a mixer channel, or the music stream.
constexpr int kStream = -1;

struct Sound {
    std::string path;
    std::vector<uint8_t> bytes;                       // a long sound's file, read by `stream`
    std::unique_ptr<Mix_Music, MusicDeleter> stream;  // a long sound (freed before its bytes)
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;   // decoded samples; none without an audio device
    int buffers = 1;
    int nextPan = 0;
    int nextVolume = 255;
    std::vector<int> places;  // where this sound's copies were started, oldest first
};

// What the platform last set on a mixer channel or the music stream, and for which sound.
struct ChannelState {
    int sound = 0;
    int pan = 0;
    int volume = 255;
    bool looping = false;
};

enum class Device { Closed, Open, Unavailable };

Device device = Device::Closed;
ChannelState streamState;  // what plays on the music stream
// Never destroyed: global destructors of other files (the sound-effect table) still call
// DeleteAllSounds at exit, after this file's globals would have gone.
std::map<int, Sound>& sounds = *new std::map<int, Sound>;
std::vector<ChannelState>& channelStates = *new std::vector<ChannelState>;
int nextHandle = 1;

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
// A sound this long or longer is streamed.
constexpr double kStreamFromSeconds = 4.0;

constexpr int kHeadroom = plat::MixLimiter::kHeadroom;
constexpr float kCeiling = plat::MixLimiter::kCeiling;
constexpr float kRecovery = 1.0f / (0.1f * float(kFrequency));

// Used only on the audio thread while the device is open. A plain pointer on purpose: a program that
// ends without closing the device still has the audio thread mixing while static objects are destroyed.
plat::MixLimiter* deviceLimiter = nullptr;

void LimitMix(void* data, Uint8* stream, int bytes) {
    auto* limiter = static_cast<plat::MixLimiter*>(data);
    limiter->process(reinterpret_cast<int16_t*>(stream), bytes / int(limiter->channels() * sizeof(int16_t)));
}

// The channel count the mixer asks the device for; a test sets another, as a device of that layout
// leaves the mixer (the open lets the device change it).
int askedChannels = 2;

// Opens the audio device at the first sound; without one, says so once in the log and stays silent.
bool OpenDevice() {
    if (device == Device::Open) return true;
    if (device == Device::Unavailable) return false;
    device = Device::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        plat::platformLog("Sound is off: no audio device opened (%s)", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, askedChannels, kChunkSize) != 0) {
        plat::platformLog("Sound is off: no audio device opened (%s)", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device = Device::Open;
    channelStates.assign(Mix_AllocateChannels(32), ChannelState{});
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may change the channel count (mono, 5.1): the limiter works on whatever layout it
    // gives, so that every layout plays at the same level. (The open never changes the format.)
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS && channels > 0) {
        delete deviceLimiter;
        deviceLimiter = new plat::MixLimiter(channels);
        Mix_SetPostMix(LimitMix, deviceLimiter);
    }
    streamState = ChannelState{};
    return true;
}

Sound* Find(int handle) {
    auto it = sounds.find(handle);
    return it == sounds.end() ? nullptr : &it->second;
}

// True while `place` is still playing a copy of sound `handle`.
bool Plays(int place, int handle, const Sound& s) {
    if (place == kStream) return streamState.sound == handle && Mix_PlayingMusic();
    return place >= 0 && place < int(channelStates.size()) && channelStates[place].sound == handle &&
           Mix_Playing(place) && Mix_GetChunk(place) == s.chunk.get();
}

const ChannelState& StateOf(int place) { return place == kStream ? streamState : channelStates[place]; }

void Halt(int place) {
    if (place == kStream) {
        Mix_HaltMusic();
        streamState = ChannelState{};
    } else {
        Mix_HaltChannel(place);
        channelStates[place] = ChannelState{};
    }
}

void ForgetFinishedCopies(int handle, Sound& s) {
    std::erase_if(s.places, [&](int place) { return !Plays(place, handle, s); });
}

// Keeps the bytes of a sound of kStreamFromSeconds or more as a stream; false for a shorter one.
bool KeepAsStream(std::vector<uint8_t>& bytes, Sound& s) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    std::unique_ptr<Mix_Music, MusicDeleter> music(rw ? Mix_LoadMUS_RW(rw, 1) : nullptr);
    if (!music || Mix_MusicDuration(music.get()) < kStreamFromSeconds) return false;
    s.bytes = std::move(bytes);  // the stream reads the same memory, now owned by the sound
    s.stream = std::move(music);
    return true;
}

bool DecodeWhole(const std::vector<uint8_t>& bytes, Sound& s, const char* path) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    s.chunk.reset(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
    if (!s.chunk) plat::platformLog("Cannot decode the sound file %s: %s", path, Mix_GetError());
    return bool(s.chunk);
}

// A channel that plays nothing, made by growing the mixer's channel count when all are busy.
int FreeChannel() {
    int count = int(channelStates.size());
    for (int ch = 0; ch < count; ++ch)
        if (!Mix_Playing(ch)) return ch;
    int grown = Mix_AllocateChannels(count * 2);
    channelStates.resize(grown);
    return grown > count ? count : -1;
}

// The mixer's volume for a volume of 0..255, within the mix's headroom.
int MixerVolume(int volume) { return (volume * MIX_MAX_VOLUME + 127 * kHeadroom) / (255 * kHeadroom); }

void ApplyPanAndVolume(int channel, int pan, int volume) {
    int left = pan > 0 ? 255 - pan : 255;
    int right = pan < 0 ? 255 + pan : 255;
    Mix_SetPanning(channel, uint8_t(left), uint8_t(right));
    Mix_Volume(channel, MixerVolume(volume));
}

void StopCopies(int handle, Sound& s) {
    if (device == Device::Open)
        for (int place : s.places)
            if (Plays(place, handle, s)) Halt(place);
    if (streamState.sound == handle) streamState = ChannelState{};
    s.places.clear();
}

}  // namespace

int SelectSoundOutput(int) { return 0; }

int LoadSoundFile(const char* path, int buffers, int) {
    std::vector<uint8_t> bytes;
    if (!path || !ReadFileBytes(path, bytes) || bytes.empty()) {
        plat::platformLog("Cannot read the sound file %s", path ? path : "(null)");
        return -1;
    }
    Sound s;
    s.path = path;
    s.buffers = std::max(1, buffers);
    if (OpenDevice() && !KeepAsStream(bytes, s) && !DecodeWhole(bytes, s, path)) return -1;
    int handle = nextHandle++;
    sounds.emplace(handle, std::move(s));
    return handle;
}

int SetNextPlayPan(int pan, int sound) {
    Sound* s = Find(sound);
    if (!s) return -1;
    s->nextPan = std::clamp(pan, -255, 255);
    return 0;
}

int SetNextPlayVolume(int volume, int sound) {
    Sound* s = Find(sound);
    if (!s) return -1;
    s->nextVolume = std::clamp(volume, 0, 255);
    return 0;
}

int PlaySoundHandle(int sound, int mode, int) {
    Sound* s = Find(sound);
    if (!s) return -1;
    int pan = s->nextPan, volume = s->nextVolume;
    s->nextPan = 0;
    s->nextVolume = 255;
    if (device != Device::Open || (!s->chunk && !s->stream)) return 0;

    ForgetFinishedCopies(sound, *s);
    int oldest = kStream - 1;  // none
    if (int(s->places.size()) >= s->buffers) {
        oldest = s->places.front();
        s->places.erase(s->places.begin());
        Halt(oldest);
    }
    const bool loop = mode == 3;
    if (s->stream && pan == 0 && !Mix_PlayingMusic()) {
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(s->stream.get(), loop ? -1 : 0) < 0) return -1;
        streamState = ChannelState{sound, pan, volume, loop};
        s->places.push_back(kStream);
        return 0;
    }
    if (!s->chunk && !DecodeWhole(s->bytes, *s, s->path.c_str())) return -1;
    const int channel = oldest >= 0 ? oldest : FreeChannel();
    if (channel < 0) return -1;
    ApplyPanAndVolume(channel, pan, volume);
    if (Mix_PlayChannel(channel, s->chunk.get(), loop ? -1 : 0) < 0) return -1;
    channelStates[channel] = ChannelState{sound, pan, volume, loop};
    s->places.push_back(channel);
    return 0;
}

int StopSoundHandle(int sound) {
    Sound* s = Find(sound);
    if (!s) return -1;
    StopCopies(sound, *s);
    return 0;
}

int DeleteResourceHandle(int sound, int) {
    Sound* s = Find(sound);
    if (!s) return -1;
    StopCopies(sound, *s);
    sounds.erase(sound);
    return 0;
}

int DeleteAllSounds() {
    for (auto& [handle, s] : sounds) StopCopies(handle, s);
    sounds.clear();
    return 0;
}

namespace plat {

MixLimiter::MixLimiter(int channels)
    : channels_(std::max(1, channels)), restored_(size_t(kLookAhead) * size_t(channels_), 0.0f) {
    for (float& g : held_) g = 1.0f;
}

namespace {
// The gain that brings a restored frame to the ceiling, or 1 for a frame under it.
inline float NeedOf(const float* frame, int channels) {
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    return peak > kCeiling ? kCeiling / peak : 1.0f;
}
}  // namespace

void MixLimiter::process(int16_t* samples, int frames) {
    const int n = channels_;
    // The window's sum afresh for every block, so that rounding never builds up.
    double sum = 0.0;
    for (float g : held_) sum += g;
    for (int i = 0; i < frames; ++i, ++frame_) {
        int16_t* io = samples + size_t(i) * size_t(n);
        const int slot = int(frame_ % kLookAhead);
        float* in = &restored_[size_t(slot) * size_t(n)];
        for (int c = 0; c < n; ++c) in[c] = float(io[c]) * kHeadroom;
        const float need = NeedOf(in, n);
        // The least need of the last kLookAhead frames, this one included.
        if (count_ > 0 && needFrames_[first_] + kLookAhead <= frame_) first_ = (first_ + 1) % kLookAhead, --count_;
        while (count_ > 0 && needs_[(first_ + count_ - 1) % kLookAhead] >= need) --count_;
        needs_[(first_ + count_) % kLookAhead] = need;
        needFrames_[(first_ + count_) % kLookAhead] = frame_;
        ++count_;
        const float least = needs_[first_];
        released_ = least < released_ ? least : released_ + (least - released_) * kRecovery;
        sum += double(released_) - double(held_[slot]);
        held_[slot] = released_;
        // Out goes the frame that came in kDelay frames ago: every need averaged now was taken over
        // a window holding it, so the average is no more than its own need (the minimum only guards
        // against rounding).
        const float* out = &restored_[size_t((slot + 1) % kLookAhead) * size_t(n)];
        const float gain = std::min(float(sum / kLookAhead), NeedOf(out, n));
        for (int c = 0; c < n; ++c) io[c] = int16_t(std::lround(out[c] * gain));
    }
}

void closeSound() {
    DeleteAllSounds();
    if (device == Device::Open) {
        Mix_SetPostMix(nullptr, nullptr);  // the mixer keeps it over a close, for the next open
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        delete deviceLimiter;
        deviceLimiter = nullptr;
    }
    channelStates.clear();
    streamState = ChannelState{};
    device = Device::Closed;
}
}  // namespace plat

void ShutdownSound() { plat::closeSound(); }

bool TestSoundDeviceOpen() { return OpenDevice(); }

void TestSoundDeviceLayout(int channels) { askedChannels = channels > 0 ? channels : 2; }

std::vector<TestSoundCopy> TestSoundCopies(int sound) {
    std::vector<TestSoundCopy> out;
    Sound* s = Find(sound);
    if (!s || device != Device::Open) return out;
    for (int place : s->places)
        if (Plays(place, sound, *s)) {
            const ChannelState& st = StateOf(place);
            out.push_back(
                {place, st.pan, st.volume, place == kStream ? Mix_VolumeMusic(-1) : Mix_Volume(place, -1), st.looping});
        }
    return out;
}

int TestSoundCount() { return int(sounds.size()); }

void TestLimitMix(int16_t* stereo, int frames) {
    static plat::MixLimiter limiter;  // the tests' own, apart from the device's
    limiter.process(stereo, frames);
}
