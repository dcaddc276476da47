// Every key the game looks up is present in its properties file: each scene that exists runs
// headless for a while with the store recording lookups of missing keys, and none may be recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/TestEnv.h"

namespace {

std::string Joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) out += "\n  " + k;
    return out;
}

class MissingKeys : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<TempGameDir>();  // the real Properties/ and data; Log.txt and saves stay here
        ASSERT_EQ(InitializeLibrary(), 0);
        SetColorKey(255, 103, 139);
        SelectDrawTarget(-2);
        loadAllProperties();
        TestSeedRandom(6);
    }
    void TearDown() override {
        TestReleaseAllInput();
        DeleteAllImages(0);
        DeleteAllSounds();
        ShutdownLibrary();
        dir_.reset();
    }
    // Runs the scene for some frames (idle, then clicks moving over the screen) and returns the
    // missing keys it looked up.
    static std::vector<std::string> missingKeysOf(Game& game) {
        startRecordingMissingKeys();
        for (int frame = 0; frame < 240 && game.current; ++frame) {
            TestSetMousePosition(200 + frame % 400, 150 + frame % 300);
            TestSetMouseButtons(frame >= 120 && frame % 20 < 2 ? 1 : 0);
            ClearRenderTarget(nullptr);
            game.current->update();
            PresentFrame();
        }
        TestReleaseAllInput();
        stopRecordingMissingKeys();
        return recordedMissingKeys();
    }
    std::unique_ptr<TempGameDir> dir_;
};

TEST_F(MissingKeys, EverySceneRunsWithoutLookingUpAMissingKey) {
    const SceneId scenes[] = {SceneIds::Title,    SceneIds::Settings, SceneIds::Tutorial,
                              SceneIds::Practice, SceneIds::Battle,   SceneIds::GeneralUtil};
    for (SceneId id : scenes) {
        SCOPED_TRACE("scene " + std::to_string(int(id)));
        Game game;
        game.sceneId = id;
        game.changeScene(id);
        std::vector<std::string> missing = missingKeysOf(game);
        EXPECT_TRUE(missing.empty()) << missing.size() << " missing keys:" << Joined(missing);
    }
}

// The harness itself: a scene that reads a key no file has is caught, with the file named.
TEST_F(MissingKeys, ALookupOfAnAbsentKeyDuringAFrameIsReported) {
    struct ReadsAbsentKey : Scene {
        int8_t update() override {
            getProperty(battleProperties, "NoSuchKey_ForTheHarness");
            return 0;
        }
    };
    Game game;
    game.current = new ReadsAbsentKey();
    EXPECT_EQ(missingKeysOf(game), std::vector<std::string>{"Battle.properties:NoSuchKey_ForTheHarness"});
}

}  // namespace
