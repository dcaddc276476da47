// Base of every screen. update runs once a frame and returns the scene's result code:
// 0 stays; any other value is turned into the next scene by Game::update.
// A plain Scene is valid: the placeholder before the first scene and the empty scene of id -1.
#pragma once

#include <cstdint>

class Scene {
public:
    virtual ~Scene() = default;
    virtual int8_t update() { return 0; }
};
