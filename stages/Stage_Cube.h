// Stage 2: fifty cubes floating at random places in white fog.
#pragma once

#include "stages/Stage.h"

class Stage_Cube : public Stage {
public:
    Stage_Cube();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int& cube);

    int cube = -1;
};
