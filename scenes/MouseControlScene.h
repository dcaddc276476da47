// Base of the scenes driven by the mouse (title, settings, continue screen): their whole content is
// events that a script builds into the scene's own runner. The scene owns what it lends the
// runner: the input state, a score (never drawn here), empty player and enemy lists, the freeze
// byte and the control number, and the picture vectors that the runner fills with its pictures.
// The scene itself only feeds the runner each frame and reads the script's answer off the counter.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/OpponentList.h"
#include "scenes/Scene.h"

class Picture;
class InputState;
class Event;
class EventScript;
class Score;

class MouseControlScene : public Scene {
public:
    std::vector<Picture*> pictureLayer1;  // lent to the runner (continue and settings only)
    std::vector<Picture*> pictureLayer2;  // lent to the runner by every mouse-driven scene
    InputState* input = nullptr;          // owned, as are the four below
    Event* event = nullptr;
    EventScript* eventScript = nullptr;
    Score* score = nullptr;
    uint8_t freezeFlag = 0;
    PlayerList players;  // stays empty
    EnemyList enemies;   // stays empty
    int32_t controlNumber = 0;

    MouseControlScene() = default;
    // The script, the runner (which takes its pictures out of the vectors), the score and the
    // input state; then whatever pictures the vectors still hold.
    ~MouseControlScene() override;
    MouseControlScene(const MouseControlScene&) = delete;
    MouseControlScene& operator=(const MouseControlScene&) = delete;

protected:
    // Makes the input state (keys and mouse enabled), the score, the active runner with layer 2
    // (and layer 1 when asked) lent to it, and the script working on that runner.
    void startRunner(bool lendLayer1);
    // Draws the runner's pictures (layer 1, then layer 2); under one that covers the screen, the
    // pictures below it are drawn without writing a pixel.
    void drawPictures();
};
