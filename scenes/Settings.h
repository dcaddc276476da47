// Interim form of the settings screen: a plain scene that shows its name and stays.
// The full scene replaces this file.
#pragma once

#include "scenes/Scene.h"

class Settings : public Scene {
public:
    int8_t update() override;
};
