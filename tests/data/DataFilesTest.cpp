// The generated data set: every picture, sound and music file the game names exists after set-up
// and loads through the platform, at the size its grid and its keys need.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MusicTable.h"
#include "core/Properties.h"
#include "core/SoundFiles.h"
#include "core/SoundTable.h"
#include "platform/platform.h"
#include "platform/testing_media.h"
#include "tests/support/TestEnv.h"
// The generator's table of data files is the one list of them; the test checks the output against it.
#include "tools/datagen/AssetTable.h"

namespace {

namespace fs = std::filesystem;

std::string OnDisk(const char* gamePath) { return ProjectRoot() + "/" + std::string(gamePath).substr(2); }

class DataFiles : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<TempGameDir>();
        ASSERT_EQ(InitializeLibrary(), 0);
        SetColorKey(255, 103, 139);
    }
    void TearDown() override {
        DeleteAllImages(0);
        DeleteAllSounds();
        ShutdownLibrary();
        dir_.reset();
    }
    std::unique_ptr<TempGameDir> dir_;
};

// The value of a Battle key, or 0 when the file does not have it.
int BattleKey(const std::string& key) {
    std::ifstream in(ProjectRoot() + "/Properties/Battle.properties");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return std::atoi(line.c_str() + key.size() + 1);
    return 0;
}

// The file's own size, and its pixels, read with libpng.
struct PngFile {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
bool ReadPng(const std::string& file, PngFile& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    out.width = int(image.width), out.height = int(image.height);
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// Each picture loads through the platform the way the game loads it: cut into its grid, or whole.
TEST_F(DataFiles, EveryPictureLoadsThroughThePlatformWithItsGrid) {
    for (const PictureEntry& p : Pictures()) {
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(fs::exists(OnDisk(p.path))) << "run the set-up (tools/setup.sh) to generate the data";
        if (p.cells == 1 || p.cellWidth == 0) {  // whole, or a grid sized by keys (checked below)
            int image = LoadImageFile(p.path, 0), w = 0, h = 0;
            ASSERT_GT(image, 0);
            ASSERT_EQ(QueryImageSize(image, &w, &h), 0);
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
            continue;
        }
        std::vector<int> cells(size_t(p.cells), -1);
        ASSERT_NE(LoadImageGrid(p.path, p.cells, p.perRow, p.rows, p.cellWidth, p.cellHeight, cells.data(), 0), -1);
        for (int handle : cells) {
            int w = 0, h = 0;
            ASSERT_GT(handle, 0);
            EXPECT_EQ(QueryImageSize(handle, &w, &h), 0);
            EXPECT_EQ(w, p.cellWidth);
            EXPECT_EQ(h, p.cellHeight);
        }
    }
}

// Every grid fits in its file, and only a pixel meant to vanish may carry the colour key:
// a visible one would turn transparent on load.
TEST_F(DataFiles, PictureFilesHoldTheirGridAndNoVisibleKeyColour) {
    for (const PictureEntry& p : Pictures()) {
        SCOPED_TRACE(p.path);
        PngFile png;
        ASSERT_TRUE(ReadPng(OnDisk(p.path), png));
        EXPECT_GE(png.width, p.perRow * p.cellWidth);
        EXPECT_GE(png.height, p.rows * p.cellHeight);
        size_t keyed = 0;
        for (size_t i = 0; i < png.rgba.size(); i += 4)
            keyed += png.rgba[i + 3] > 0 && png.rgba[i] == 255 && png.rgba[i + 1] == 103 && png.rgba[i + 2] == 139;
        EXPECT_EQ(keyed, 0u);
    }
}

TEST_F(DataFiles, GaugePicturesMatchTheirKeys) {
    int soulW = BattleKey("SoulGage_Graphic_Width"), soulH = BattleKey("SoulGage_Graphic_Height");
    int enemyW = BattleKey("EnemyLifeGage_Graphic_Width"), enemyL = BattleKey("EnemyLifeGage_Graphic_Length");
    int w = 0, h = 0;
    if (soulW > 0 && soulH > 0) {
        QueryImageSize(LoadImageFile("./Graphics/O_SoulGage.png", 0), &w, &h);
        EXPECT_EQ(w, soulW);
        EXPECT_EQ(h, 2 * soulH);
    }
    if (enemyW > 0 && enemyL > 0) {
        QueryImageSize(LoadImageFile("./Graphics/O_EnemyLifeGage02.png", 0), &w, &h);
        EXPECT_GE(w, enemyW);
        EXPECT_GE(h, enemyL);
    }
    QueryImageSize(LoadImageFile("./Graphics/O_LifeGage.png", 0), &w, &h);
    EXPECT_EQ(w, 400);  // 4 x 2 cells of 100 x 100: the fill keys count rows of a 100-pixel cell
    EXPECT_EQ(h, 200);
}

TEST_F(DataFiles, EverySoundAndMusicFileDecodes) {
    for (const SoundEntry& s : SoundFiles()) {
        SCOPED_TRACE(s.path);
        ASSERT_TRUE(fs::exists(OnDisk(s.path))) << "run the set-up (tools/setup.sh) to generate the data";
        int sound = LoadSoundFile(s.path, 3, -1);
        EXPECT_GT(sound, 0);
        DeleteResourceHandle(sound, 0);
    }
}

// The generator takes its sound files from the game's table: each file the game registers is made,
// and no sound it makes is one the game does not know.
TEST(DataTable, TheGeneratorMakesEverySoundFileTheGameRegistersAndNoOther) {
    std::set<std::string> made;
    for (const SoundEntry& s : SoundFiles())
        if (!s.music) made.insert(s.path);
    std::set<std::string> registered;
    for (const SoundFile& s : kSoundFiles) registered.insert(std::string("./Sounds/") + s.file);
    EXPECT_EQ(made, registered);
}

// Likewise the music files: each one the game's music table names is made, and no other.
TEST(DataTable, TheGeneratorMakesEveryMusicFileTheGameRegistersAndNoOther) {
    std::set<std::string> made;
    for (const SoundEntry& s : SoundFiles())
        if (s.music) made.insert(s.path);
    std::set<std::string> registered;
    for (const MusicFile& m : kMusicFiles) registered.insert(std::string("./Musics/") + m.file);
    EXPECT_EQ(made, registered);
}

// Every sound and music id the game registers, and so can play, has its generated file on disk,
// and every sound file loads when the game's tables are loaded.
TEST_F(DataFiles, EverySoundAndMusicIdTheGameCanPlayHasAGeneratedFile) {
    loadMusicTable();
    ASSERT_EQ(musicTable.entries.size(), std::size(kMusicFiles));
    for (const auto& [id, entry] : musicTable.entries) {
        EXPECT_TRUE(fs::exists(OnDisk(entry.path.c_str()))) << "music " << id << ": " << entry.path;
    }
    loadSETable();
    ASSERT_EQ(soundEffectTable.handleById.size(), std::size(kSoundFiles));
    for (const SoundFile& s : kSoundFiles) {
        EXPECT_TRUE(fs::exists(ProjectRoot() + "/Sounds/" + s.file)) << "sound " << s.id << ": " << s.file;
        EXPECT_GT(soundEffectTable.handleById.at(s.id), 0) << "sound " << s.id << ": " << s.file;
    }
    // The tables go back to empty: the handles end with the platform in TearDown.
    soundEffectTable.handleById.clear();
    soundEffectTable.handleByPath.clear();
    soundEffectTable.loaded = false;
    musicTable.entries.clear();
    musicTable.loaded = false;
}

TEST_F(DataFiles, CursorDecodesWithItsHotSpotOnTheArrowTip) {
    std::ifstream cur(ProjectRoot() + "/Properties/G_Cursor.cur", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(cur)), std::istreambuf_iterator<char>());
    CursorPicture picture;
    ASSERT_TRUE(DecodeCursorFile(bytes, picture));
    EXPECT_EQ(picture.width, 32);
    EXPECT_EQ(picture.height, 32);
    uint32_t tip = picture.pixels[size_t(picture.hotY) * 32 + picture.hotX];
    EXPECT_GT(tip >> 24, 0u) << "the hot spot lies on a visible pixel";
    EXPECT_EQ(picture.pixels[size_t(31) * 32 + 31] >> 24, 0u) << "the corner away from the arrow is clear";
    EXPECT_TRUE(fs::exists(ProjectRoot() + "/Properties/icon.png"));
}

}  // namespace
