#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing_media.h"
#include "tests/support/TestEnv.h"
#include "tests/support/WavFile.h"

namespace {

// Amplitude of the test tones.
constexpr int Loud = 6000;

std::string ReadText(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Waits, within a generous bound, until `done` holds; the result is checked by the caller.
template <class Pred> bool WaitFor(Pred done) {
    for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSoundDeviceOpen()) << "the dummy audio driver should open";
        WriteWav(dir.file("long.wav"), 2000, Loud);
        WriteWav(dir.file("short.wav"), 30, Loud);
    }
    void TearDown() override { DeleteAllSounds(); }
    std::string root = ProjectRoot();  // taken before the working folder changes
    TempGameDir dir{false};
};

TEST_F(SoundTest, WavAndMp3LoadFromMemoryAndPlay) {
    std::string mp3 = root + "/tests/platform_media/fixtures/tone.mp3";
    for (const std::string& path : {dir.file("long.wav"), mp3}) {
        SCOPED_TRACE(path);
        int h = LoadSoundFile(path.c_str(), 3, -1);
        ASSERT_GT(h, 0);
        ASSERT_EQ(PlaySoundHandle(h, 3, 1), 0);
        ASSERT_EQ(TestSoundCopies(h).size(), 1u);
        EXPECT_GT(Mix_GetChunk(TestSoundCopies(h)[0].channel)->alen, 1000u);  // decoded samples
    }
}

// Music is as long as this and more: it plays on the mixer's music stream, decoded as it plays, so
// starting it does not decode the whole file. A copy the stream cannot take plays on a channel.
TEST_F(SoundTest, ALongSoundPlaysOnTheMusicStreamAndFurtherCopiesOnChannels) {
    WriteWav(dir.file("music.wav"), 5000, Loud);
    int music = LoadSoundFile(dir.file("music.wav").c_str(), 3, -1);
    ASSERT_GT(music, 0);
    SetNextPlayVolume(90, music);
    ASSERT_EQ(PlaySoundHandle(music, 3, 1), 0);
    std::vector<TestSoundCopy> copies = TestSoundCopies(music);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].channel, -1) << "the music stream";
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(copies[0].looping);
    EXPECT_EQ(copies[0].volume, 90);
    EXPECT_EQ(copies[0].mixerVolume, 11) << "the same scale as a channel's, within the headroom";

    // A panned copy of it, and a second music while the first plays, go to channels.
    SetNextPlayPan(-100, music);
    ASSERT_EQ(PlaySoundHandle(music, 1, 1), 0);
    int second = LoadSoundFile(dir.file("music.wav").c_str(), 3, -1);
    ASSERT_EQ(PlaySoundHandle(second, 3, 1), 0);
    copies = TestSoundCopies(music);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1].pan, -100);
    EXPECT_GE(copies[1].channel, 0);
    EXPECT_FALSE(copies[1].looping);
    ASSERT_EQ(TestSoundCopies(second).size(), 1u);
    EXPECT_GE(TestSoundCopies(second)[0].channel, 0);
    EXPECT_TRUE(TestSoundCopies(second)[0].looping);

    // Stopping the first frees the stream and leaves the second playing; the next play takes the stream.
    EXPECT_EQ(StopSoundHandle(music), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(TestSoundCopies(music).empty());
    EXPECT_EQ(TestSoundCopies(second).size(), 1u);
    ASSERT_EQ(PlaySoundHandle(music, 1, 1), 0);
    ASSERT_EQ(TestSoundCopies(music).size(), 1u);
    EXPECT_EQ(TestSoundCopies(music)[0].channel, -1);
    EXPECT_FALSE(TestSoundCopies(music)[0].looping);
    EXPECT_EQ(DeleteResourceHandle(music, 0), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(DeleteResourceHandle(second, 0), 0);
}

// A sound loaded with one buffer has one copy, on the stream or on a channel: a new play restarts it.
TEST_F(SoundTest, ALongSoundWithOneBufferRestartsItsOnlyCopy) {
    WriteWav(dir.file("music.wav"), 5000, Loud);
    int music = LoadSoundFile(dir.file("music.wav").c_str(), 1, -1);
    for (int pan : {0, 0, 50, 0}) {
        SCOPED_TRACE(pan);
        SetNextPlayPan(pan, music);
        ASSERT_EQ(PlaySoundHandle(music, 3, 1), 0);
        std::vector<TestSoundCopy> copies = TestSoundCopies(music);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].channel == -1, pan == 0);
        EXPECT_EQ(Mix_PlayingMusic() != 0, pan == 0);
    }
}

TEST_F(SoundTest, FourthOverlappingPlayRestartsTheOldest) {
    int h = LoadSoundFile(dir.file("long.wav").c_str(), 3, -1);
    ASSERT_GT(h, 0);
    for (int volume : {10, 20, 30, 40}) {
        SetNextPlayVolume(volume, h);
        ASSERT_EQ(PlaySoundHandle(h, 1, 1), 0);
    }
    std::vector<TestSoundCopy> copies = TestSoundCopies(h);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].volume, 20);
    EXPECT_EQ(copies[1].volume, 30);
    EXPECT_EQ(copies[2].volume, 40);
    // The restarted copy took over the channel of the first play: still three channels in use.
    int playing = 0;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) playing += Mix_Playing(ch) ? 1 : 0;
    EXPECT_EQ(playing, 3);
}

TEST_F(SoundTest, PanAndVolumeReachTheChannelForTheNextPlayOnly) {
    struct Case {
        int pan, volume, wantPan, wantMixer;
    } cases[] = {{-255, 255, -255, 32}, {0, 0, 0, 0}, {128, 100, 128, 13}, {900, 400, 255, 32}, {-900, -5, -255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        int h = LoadSoundFile(dir.file("long.wav").c_str(), 2, -1);
        SetNextPlayPan(c.pan, h);
        SetNextPlayVolume(c.volume, h);
        ASSERT_EQ(PlaySoundHandle(h, 1, 1), 0);
        ASSERT_EQ(PlaySoundHandle(h, 1, 1), 0);  // the settings were for one play
        std::vector<TestSoundCopy> copies = TestSoundCopies(h);
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_EQ(copies[0].pan, c.wantPan);
        EXPECT_EQ(copies[0].mixerVolume, c.wantMixer);
        EXPECT_EQ(copies[1].pan, 0);
        EXPECT_EQ(copies[1].mixerVolume, 32) << "full volume is a quarter of the mixer's, the headroom of the mix";
        DeleteResourceHandle(h, 0);
    }
}

// The mix comes out of the channels at a quarter of their level; the limiter brings a quiet passage back to its
// own level, keeps a stack of loud sounds under full scale and gives the level back afterwards.
TEST_F(SoundTest, TheLimiterRestoresQuietLevelsAndKeepsStackedSoundsUnderFullScale) {
    const auto tone = [](int amplitude, int frames) {
        std::vector<int16_t> out(size_t(frames) * 2);
        for (int i = 0; i < frames; ++i)
            out[size_t(2 * i)] = out[size_t(2 * i + 1)] = int16_t(i % 100 < 50 ? amplitude : -amplitude);
        return out;
    };
    const auto peak = [](const std::vector<int16_t>& v, size_t from) {
        int p = 0;
        for (size_t i = from; i < v.size(); ++i) p = std::max(p, std::abs(int(v[i])));
        return p;
    };
    std::vector<int16_t> quiet = tone(750, 44100);
    TestLimitMix(quiet.data(), 44100);
    EXPECT_EQ(peak(quiet, 0), 3000) << "a quiet passage keeps the level it had before the headroom";

    std::vector<int16_t> loud = tone(30000, 22050);  // a stack that would reach 120000 restored
    TestLimitMix(loud.data(), 22050);
    EXPECT_LE(peak(loud, 0), 29491);
    EXPECT_GT(peak(loud, 0), 29000) << "the stack is held at the ceiling, not below it";

    std::vector<int16_t> after = tone(750, 44100);
    TestLimitMix(after.data(), 44100);
    EXPECT_GE(peak(after, 22050 * 2), 2970) << "half a second later the quiet level is back (within 1 %)";
}

TEST_F(SoundTest, LoopingPlayOutlivesAOncePlay) {
    int once = LoadSoundFile(dir.file("short.wav").c_str(), 1, -1);
    int loop = LoadSoundFile(dir.file("short.wav").c_str(), 1, -1);
    ASSERT_EQ(PlaySoundHandle(loop, 3, 1), 0);
    ASSERT_EQ(PlaySoundHandle(once, 1, 1), 0);
    ASSERT_TRUE(WaitFor([&] { return TestSoundCopies(once).empty(); })) << "a 30 ms sound should end";
    ASSERT_EQ(TestSoundCopies(loop).size(), 1u);
    EXPECT_TRUE(TestSoundCopies(loop)[0].looping);
}

TEST_F(SoundTest, StopAndDeleteFreeTheChannel) {
    int h = LoadSoundFile(dir.file("long.wav").c_str(), 3, -1);
    ASSERT_EQ(PlaySoundHandle(h, 3, 1), 0);
    int channel = TestSoundCopies(h).at(0).channel;
    EXPECT_EQ(StopSoundHandle(h), 0);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_TRUE(TestSoundCopies(h).empty());

    ASSERT_EQ(PlaySoundHandle(h, 3, 1), 0);
    channel = TestSoundCopies(h).at(0).channel;
    int before = TestSoundCount();
    EXPECT_EQ(DeleteResourceHandle(h, 0), 0);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_EQ(TestSoundCount(), before - 1);
    // A deleted handle is unknown from then on.
    EXPECT_EQ(PlaySoundHandle(h, 1, 1), -1);
    EXPECT_EQ(DeleteResourceHandle(h, 0), -1);
}

TEST_F(SoundTest, UnknownHandlesAreRefused) {
    for (int h : {-1, 0, 12345}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(SetNextPlayPan(10, h), -1);
        EXPECT_EQ(SetNextPlayVolume(10, h), -1);
        EXPECT_EQ(PlaySoundHandle(h, 1, 1), -1);
        EXPECT_EQ(StopSoundHandle(h), -1);
        EXPECT_EQ(DeleteResourceHandle(h, 0), -1);
    }
}

TEST_F(SoundTest, MissingOrCorruptFilesFailWithALogLine) {
    ASSERT_EQ(EnableLogFile(1), 0);
    std::ofstream(dir.file("corrupt.wav"), std::ios::binary) << "RIFF....WAVEthis is no sound at all";
    std::ofstream(dir.file("empty.mp3"), std::ios::binary);
    for (const char* path : {"./Sounds/none.wav", "./corrupt.wav", "./empty.mp3"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(LoadSoundFile(path, 3, -1), -1);
        EXPECT_NE(ReadText(dir.file("Log.txt")).find(path), std::string::npos);
    }
}

TEST(SoundWithoutDevice, IsNotAnErrorAndIsNamedOnceInTheLog) {
    TempGameDir dir(false);
    plat::closeLogFile();  // the next line opens Log.txt here
    ASSERT_EQ(EnableLogFile(1), 0);
    WriteWav(dir.file("a.wav"), 50, Loud);
    ShutdownSound();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    int h = LoadSoundFile("./a.wav", 3, -1);
    EXPECT_GT(h, 0);
    EXPECT_EQ(SetNextPlayVolume(200, h), 0);
    EXPECT_EQ(PlaySoundHandle(h, 3, 1), 0);
    EXPECT_EQ(StopSoundHandle(h), 0);
    EXPECT_EQ(DeleteResourceHandle(h, 0), 0);
    EXPECT_EQ(LoadSoundFile("./missing.wav", 3, -1), -1);  // a missing file is still a failure
    EXPECT_GT(LoadSoundFile("./a.wav", 3, -1), 0);
    const std::string log = ReadText(dir.file("Log.txt"));
    const size_t named = log.find("Sound is off: no audio device opened");
    EXPECT_NE(named, std::string::npos) << log;
    EXPECT_EQ(log.find("Sound is off", named + 1), std::string::npos) << "named once: " << log;
    ShutdownSound();
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

// The mixer asks for stereo and lets the device change the channel count: on a mono or a 5.1 device
// it mixes in that layout. A sound at full volume comes out at the same level whatever the layout,
// read from what SDL's disk driver writes out.
TEST(SoundOnAnyLayout, AFullVolumeSoundComesOutAtOneLevelWhateverLayoutTheDeviceGives) {
    TempGameDir dir(false);
    constexpr int kAmplitude = 16000;
    WriteWav(dir.file("tone.wav"), 1000, kAmplitude);
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = previous ? previous : "";
    std::map<int, int> peaks;  // by channel count: the peak of the first channel
    for (const int layout : {2, 1, 6}) {
        SCOPED_TRACE(layout);
        ShutdownSound();
        const std::string out = dir.file("out" + std::to_string(layout) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        TestSoundDeviceLayout(layout);
        ASSERT_TRUE(TestSoundDeviceOpen());
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
        ASSERT_EQ(channels, layout) << "the disk driver gives the layout asked for";
        const int h = LoadSoundFile("./tone.wav", 1, -1);
        ASSERT_GT(h, 0);
        ASSERT_EQ(PlaySoundHandle(h, 1, 1), 0);  // volume 255, no pan
        const uintmax_t wanted = uintmax_t(frequency) * sizeof(int16_t) * uintmax_t(channels) * 4 / 10;  // 0.4 s
        EXPECT_TRUE(WaitFor([&] {
            std::error_code none;
            const uintmax_t size = std::filesystem::file_size(out, none);
            return !none && size >= wanted;
        }));
        ShutdownSound();
        std::ifstream in(out, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const size_t frames = bytes.size() / (sizeof(int16_t) * size_t(channels));
        int peak = 0;
        for (size_t f = 0; f < frames; ++f) {
            int16_t sample = 0;
            std::memcpy(&sample, bytes.data() + f * sizeof(int16_t) * size_t(channels), sizeof sample);
            peak = std::max(peak, std::abs(int(sample)));
        }
        peaks[layout] = peak;
    }
    setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    TestSoundDeviceLayout(0);
    // Stereo: the tone at its own level, not at the mix's headroom (the resampling from 22050 Hz
    // overshoots the square wave's edges a little).
    EXPECT_GT(peaks[2], kAmplitude * 0.9);
    EXPECT_LT(peaks[2], kAmplitude * 1.3);
    for (const int layout : {1, 6})
        EXPECT_NEAR(peaks[layout], peaks[2], peaks[2] * 0.05)
            << layout << " channels: the first comes out at " << peaks[layout] << ", in stereo at " << peaks[2];
}

}  // namespace
