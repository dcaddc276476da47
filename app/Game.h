// The application object: loads the properties, runs the paced frame loop and switches scenes by
// the result codes of the current scene.
#pragma once

#include <cstdint>
#include <functional>

#include "scenes/Scene.h"
#include "scenes/SceneId.h"

// The frame floor in milliseconds.
constexpr int64_t kFrameFloorMs = 17;

class Game {
public:
    Scene* current = nullptr;  // the one scene that exists; owned
    SceneId sceneId = 0;
    uint64_t frameCount = 0;  // frames run by the loop so far
    // The soak tool's hooks: a frame floor of 0 runs the frames back to back, and beforeFrame (when
    // set) runs at the top of every frame, before the clear.
    int64_t frameFloorMicroseconds = kFrameFloorMs * 1000;
    std::function<void()> beforeFrame;

    Game() = default;
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // start, then the frame loop. Returns 0.
    int run();
    // Loads the nine properties files (PropertiesFileError escapes when one cannot be opened) and
    // builds the start scene named by the Game key startScene.
    void start();
    // The frame loop: runFrame until it says stop, then deletes the scene.
    void runLoop();
    // One frame of the loop: beforeFrame, then at least frameFloorMicroseconds (17 ms) measured from
    // just before the scene's update. False when the loop ends: on F9, on scene id -1, on a closed
    // window or a failed clear.
    bool runFrame();
    // Runs the current scene's update and switches scenes by its result.
    void update();
    // Deletes the current scene and builds the scene of id (sceneId is left to the caller).
    void changeScene(int32_t id);
};

// Reads the nine ./Properties/*.properties files into their maps, in the fixed order.
void loadAllProperties();
