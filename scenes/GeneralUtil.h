// A scene for trying things out (start scene 100 only): it builds a continue screen, a settings
// screen and a practice together and runs only the practice, never ending by itself.
#pragma once

#include "scenes/Scene.h"

class Continue;
class Settings;
class Practice;

class GeneralUtil : public Scene {
public:
    Continue* continueScreen = nullptr;  // owned
    Settings* settings = nullptr;        // owned
    Practice* practice = nullptr;        // owned

    GeneralUtil();
    ~GeneralUtil() override;
    GeneralUtil(const GeneralUtil&) = delete;
    GeneralUtil& operator=(const GeneralUtil&) = delete;

    // The practice's frame; its result is dropped: always 0.
    int8_t update() override;
};
