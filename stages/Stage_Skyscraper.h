// Stage 3: four skyscrapers against a black sky.
#pragma once

#include "stages/Stage.h"

class Stage_Skyscraper : public Stage {
public:
    Stage_Skyscraper();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int* buildings);
    void draw() override;

    int buildings[4] = {-1, -1, -1, -1};  // Building00 .. Building03
};
