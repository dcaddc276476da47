// The sound-effect and music tables on the real mixer (SDL's dummy audio driver).
#include <gtest/gtest.h>

#include "core/MusicTable.h"
#include "core/Properties.h"
#include "core/SoundTable.h"
#include "platform/platform.h"
#include "platform/testing_media.h"
#include "tests/support/TestEnv.h"
#include "tests/support/WavFile.h"

namespace {

constexpr int QuietTone = 300;  // amplitude of the test tones

// The tables are global, so clearing them and marking them unloaded makes each test register from
// nothing and lets the load functions run again.
void resetTables() {
    soundEffectTable.handleById.clear();
    soundEffectTable.handleByPath.clear();
    soundEffectTable.loaded = false;
    soundEffectTable.enabled = true;
    musicTable.entries.clear();
    musicTable.playing.clear();
    musicTable.loaded = false;
    musicTable.enabled = true;
}

// The point is a degenerate rectangle at x; only x changes across the pan cases.
FloatRect at(float x) { return FloatRect{x, 0, x, 0}; }

class SoundTables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSoundDeviceOpen()) << "the dummy audio driver should open";
        DeleteAllSounds();
        resetTables();
        battleProperties["Sound_On"] = 1;
        battleProperties["Music_On"] = 1;
        // With base 400 and limit 200, a source 400 pixels off the listener pans fully to one
        // side.
        battleProperties["Sound_Pan_Base"] = 400;
        battleProperties["Sound_Pan_Limit"] = 200;
        // Music registered with volume -1 takes this value, as the music table test shows.
        battleProperties["Music_Volume"] = 180;
        battleProperties["debug_LogPrint"] = 0;
        WriteWav("tone.wav", 3000, QuietTone);
        WriteWav("other.wav", 3000, QuietTone);
    }
    void TearDown() override {
        DeleteAllSounds();
        resetTables();
    }
    TempGameDir dir{false};
};

}  // namespace

TEST_F(SoundTables, EffectPanFollowsTheDistanceFromTheListener) {
    ASSERT_TRUE(registerSE(1, "tone.wav"));
    const int handle = soundEffectTable.handleById.at(1);
    ASSERT_NE(handle, -1);
    struct Case {
        int base;
        float source;
        float listener;
        int pan;
    };
    // The offset is truncated to an int and scaled by limit / base. For 1000.5 heard at 900, d =
    // 100 and 100 * 200 / 400 = 50. For ±3 the result ±1.5 truncates towards zero to ±1.
    const Case cases[] = {
        {400, 0.9f, 0, 0},       {400, -0.9f, 0, 0},     // truncated to d = 0: centred
        {400, 400, 0, 200},      {400, -400, 0, -200},   // exactly the base: the scaled branch gives the limit
        {400, 401, 0, 200},      {400, -1000, 0, -200},  // beyond the base: the limit
        {400, 1000.5f, 900, 50}, {400, 3, 0, 1},        {400, -3, 0, -1},
        {0, 300, 0, 0},          {-10, -5, 0, 0},  // no positive base: centred, no division
    };
    for (const Case& c : cases) {
        battleProperties["Sound_Pan_Base"] = c.base;
        playSE(1, 180, at(c.source), at(c.listener));
        std::vector<TestSoundCopy> copies = TestSoundCopies(handle);
        ASSERT_EQ(copies.size(), 1u) << c.source;
        EXPECT_EQ(copies[0].pan, c.pan) << "base " << c.base << ", " << c.source << " heard at " << c.listener;
        EXPECT_EQ(copies[0].volume, 180);
        EXPECT_FALSE(copies[0].looping);
        // Stopping after each case keeps exactly one copy per play for the size check.
        StopSoundHandle(handle);
    }
}

TEST_F(SoundTables, EffectsPlayOnlyWithBothSwitchesOn) {
    registerSE(1, "tone.wav");
    const int handle = soundEffectTable.handleById.at(1);
    struct Case {
        int soundOn;
        bool enabled;
        size_t copies;
    };
    // Sound_On must be exactly 1, since 2 counts as off, and the table's own switch must also be
    // on.
    const Case cases[] = {{1, true, 1}, {1, false, 0}, {0, true, 0}, {2, true, 0}, {0, false, 0}};
    for (const Case& c : cases) {
        battleProperties["Sound_On"] = c.soundOn;
        soundEffectTable.enabled = c.enabled;
        playSE(1, 255, at(0), at(0));
        EXPECT_EQ(TestSoundCopies(handle).size(), c.copies) << "Sound_On " << c.soundOn << ", setting " << c.enabled;
        StopSoundHandle(handle);
    }
    // An id that is not registered is silent.
    soundEffectTable.enabled = true;
    battleProperties["Sound_On"] = 1;
    playSE(2, 255, at(0), at(0));
    // Id 2 was never registered, so no copy of handle 1 is played.
    EXPECT_TRUE(TestSoundCopies(handle).empty());
}

TEST_F(SoundTables, RegisteringSharesFilesAndKeepsTheFirstBinding) {
    const int before = TestSoundCount();
    EXPECT_TRUE(registerSE(1, "tone.wav"));
    EXPECT_TRUE(registerSE(2, "tone.wav"));
    // Two ids on one path share a handle, and the file is loaded only once.
    EXPECT_EQ(TestSoundCount(), before + 1);
    EXPECT_EQ(soundEffectTable.handleById.at(1), soundEffectTable.handleById.at(2));

    const int first = soundEffectTable.handleById.at(1);
    EXPECT_TRUE(registerSE(1, "other.wav"));
    // Binding an id again to another path keeps its first handle.
    EXPECT_EQ(soundEffectTable.handleById.at(1), first);

    // A missing file: unbound while failed loads are logged, otherwise bound to -1 and silent.
    battleProperties["debug_LogPrint"] = 1;
    // Whether a missing file is bound depends on debug_LogPrint: at 1, registration fails and
    // neither the id nor the path is recorded; at 0, it succeeds with the id bound to -1.
    EXPECT_FALSE(registerSE(3, "missing.wav"));
    EXPECT_EQ(soundEffectTable.handleById.count(3), 0u);
    EXPECT_EQ(soundEffectTable.handleByPath.count("missing.wav"), 0u);
    battleProperties["debug_LogPrint"] = 0;
    EXPECT_TRUE(registerSE(3, "missing.wav"));
    EXPECT_EQ(soundEffectTable.handleById.at(3), -1);
    // Playing an id bound to -1 must simply return.
    playSE(3, 255, at(0), at(0));
}

TEST_F(SoundTables, TheEffectTableLoadsEachFileOnce) {
    TempGameDir withData;  // the game's Sounds folder, where it exists
    const int before = TestSoundCount();
    loadSETable();
    EXPECT_TRUE(soundEffectTable.loaded);
    EXPECT_EQ(soundEffectTable.handleById.size(), 144u);
    // The 144 ids share 121 paths, as ids 601 and 1121 do.
    EXPECT_EQ(soundEffectTable.handleByPath.size(), 121u);
    EXPECT_EQ(soundEffectTable.handleById.at(1037), soundEffectTable.handleByPath.at("./Sounds/bigshot1.wav"));
    EXPECT_EQ(soundEffectTable.handleById.at(601), soundEffectTable.handleById.at(1121));  // one shared file

    const int afterFirst = TestSoundCount();
    // At most one sound is loaded per distinct path, and a second load of the table adds none.
    EXPECT_LE(afterFirst - before, 121);
    loadSETable();
    EXPECT_EQ(TestSoundCount(), afterFirst);
    EXPECT_EQ(soundEffectTable.handleById.size(), 144u);
}

TEST_F(SoundTables, MusicTableHoldsItsEighteenEntriesWithTheirVolumes) {
    loadMusicTable();
    EXPECT_EQ(musicTable.entries.size(), 18u);
    // Ids 18 and 19 are absent while 20 is present, so the 18 entries do not run 1..18.
    EXPECT_EQ(musicTable.entries.count(18) + musicTable.entries.count(19), 0u);
    EXPECT_EQ(musicTable.entries.at(1).path, "./Musics/carnival.MP3");
    struct Case {
        int id;
        int volume;
    };
    for (const Case& c : {Case{1, 180}, Case{5, 250}, Case{7, 220}, Case{17, 180}, Case{20, 255}})
        EXPECT_EQ(musicTable.entries.at(c.id).volume, c.volume) << c.id;

    // Registered once: a later call changes nothing, and the volume was taken at registration.
    battleProperties["Music_Volume"] = 90;
    musicTable.entries.erase(1);
    // Once the table is loaded, loadMusicTable registers nothing again, so the erased entry stays
    // gone.
    loadMusicTable();
    EXPECT_EQ(musicTable.entries.size(), 17u);
    registerMusic(1, -1, "./Musics/carnival.MP3");
    // Volume -1 takes Music_Volume at the time of registration: 90 now, while entry 2 keeps the
    // 180 it took earlier.
    EXPECT_EQ(musicTable.entries.at(1).volume, 90);
    EXPECT_EQ(musicTable.entries.at(2).volume, 180);
}

TEST_F(SoundTables, MusicPlayedTwiceLoopsTwiceUntilEverythingIsStopped) {
    loadMusicTable();
    registerMusic(901, 90, "tone.wav");
    const int before = TestSoundCount();

    playMusic(901);
    playMusic(901);
    ASSERT_EQ(musicTable.playing.size(), 2u);
    const int a = musicTable.playing.front(), b = musicTable.playing.back();
    EXPECT_NE(a, b);
    // Each play loads a new sound, so the two plays give two distinct looping handles at the
    // registered volume 90.
    EXPECT_EQ(TestSoundCount(), before + 2);
    for (int h : {a, b}) {
        std::vector<TestSoundCopy> copies = TestSoundCopies(h);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(copies[0].looping);
        EXPECT_EQ(copies[0].volume, 90);
    }

    stopAllMusic();
    EXPECT_TRUE(musicTable.playing.empty());
    // stopAllMusic empties the list and deletes both sounds, bringing the count back to where it
    // was.
    EXPECT_EQ(TestSoundCount(), before);
    EXPECT_TRUE(TestSoundCopies(a).empty());
    EXPECT_TRUE(TestSoundCopies(b).empty());
}

TEST_F(SoundTables, MusicThatCannotPlayLeavesThePlayingListAsItWas) {
    loadMusicTable();
    registerMusic(901, 90, "tone.wav");
    const int before = TestSoundCount();
    struct Case {
        int id;
        int musicOn;
        bool enabled;
    };
    // Ids 18 and 19 are not in the table; the other two cases turn Music_On or the table's switch
    // off. In each case nothing is added to the list and no sound is loaded.
    const Case cases[] = {{18, 1, true}, {19, 1, true}, {901, 0, true}, {901, 1, false}};
    for (const Case& c : cases) {
        battleProperties["Music_On"] = c.musicOn;
        musicTable.enabled = c.enabled;
        playMusic(c.id);
        EXPECT_TRUE(musicTable.playing.empty()) << c.id;
        EXPECT_EQ(TestSoundCount(), before) << c.id;
    }

    // A missing file still takes its place in the list, and stopping passes it on harmlessly.
    battleProperties["Music_On"] = 1;
    musicTable.enabled = true;
    registerMusic(902, 90, "missing.wav");
    playMusic(902);
    // The missing file's -1 is still appended, and stopAllMusic clears it along with the rest.
    EXPECT_EQ(musicTable.playing, std::list<int>{-1});
    stopAllMusic();
    EXPECT_TRUE(musicTable.playing.empty());
}
