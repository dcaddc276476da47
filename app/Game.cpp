/*
 * Drives the game from properties to shutdown: start fills every properties map and builds the
 * start scene, runLoop repeats runFrame until it returns false, and each frame's update asks the
 * current scene for a result code that nextSceneId turns into the next scene id. changeScene
 * deletes the old scene before building the new one, so at most one Scene object exists at a time.
 */
#include "app/Game.h"

#include "core/Data_Accessor.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "scenes/Battle.h"
#include "scenes/GeneralUtil.h"
#include "scenes/Practice.h"
#include "scenes/Settings.h"
#include "scenes/Title.h"
#include "scenes/Tutorial.h"

namespace {
constexpr int kKeyF9 = 0x43;
}

// Each load fills the shared loadedIntProperties or loadedStringProperties buffer, so it must be
// copied into its own map before the next load replaces it.
void loadAllProperties() {
    struct IntFile {
        const char* path;
        IntProperties* map;
    };
    const IntFile intFiles[] = {
        {"./Properties/Game.properties", &gameProperties},
        {"./Properties/Battle.properties", &battleProperties},
        {"./Properties/Player.properties", &playerProperties},
        {"./Properties/PlayerAttack.properties", &playerAttackProperties},
        {"./Properties/SkillCommander.properties", &skillCommanderProperties},
        {"./Properties/Enemy.properties", &enemyProperties},
        {"./Properties/EnemyAttack.properties", &enemyAttackProperties},
    };
    for (const IntFile& f : intFiles) {
        loadIntProperties(f.path);
        *f.map = loadedIntProperties;
    }
    loadStringProperties("./Properties/SkillMST.properties");
    skillMstProperties = loadedStringProperties;
    loadStringProperties("./Properties/Others.properties");
    othersProperties = loadedStringProperties;
}

Game::~Game() { delete current; }

int Game::run() {
    start();
    runLoop();
    return 0;
}

void Game::start() {
    // The properties first: a log line reads the log's own switch among them.
    loadAllProperties();
    removeStaleSaveTemporaries();
    sceneId = SceneId(gameKeys.plain("startScene"));
    // A placeholder that changeScene deletes straight away.
    current = new Scene();
    changeScene(sceneId);
}

void Game::runLoop() {
    // A window already closed before the first frame skips the loop, but the scene is still
    // deleted.
    if (PumpWindowMessages() == 0) {
        while (runFrame()) {}
    }
    delete current;
    current = nullptr;
}

bool Game::runFrame() {
    if (beforeFrame) beforeFrame();
    if (ClearRenderTarget(nullptr) != 0) return false;
    // The platform clock is 64-bit and monotonic, so the difference below never wraps. It is read in
    // microseconds: a frame that starts partway through a millisecond still lasts 17 ms.
    const int64_t t0 = GetTimeMicroseconds();
    update();
    PresentFrame();
    ++frameCount;
    WaitUntilMicroseconds(t0 + frameFloorMicroseconds);
    // Checked after the frame is presented and paced, so a Quit result still gets one frame drawn
    // with the empty Scene.
    if (IsKeyDown(kKeyF9) == 1 || sceneId == SceneIds::Quit) return false;
    return PumpWindowMessages() == 0;
}

void Game::update() {
    // 0 keeps the current scene; any other value goes with the current id to nextSceneId.
    int8_t result = current->update();
    if (result == 0) return;
    sceneId = nextSceneId(sceneId, result);
    changeScene(sceneId);
}

void Game::changeScene(int32_t id) {
    delete current;
    current = nullptr;
    switch (id) {
        case SceneIds::Quit: current = new Scene(); break;
        case SceneIds::Title: current = new Title(); break;
        case SceneIds::Tutorial: current = new Tutorial(); break;
        case SceneIds::Settings: current = new Settings(); break;
        case SceneIds::Practice: current = new Practice(); break;
        case SceneIds::GeneralUtil: current = new GeneralUtil(); break;
        // Any id not listed builds a Battle.
        default: current = new Battle(); break;
    }
}
