// Stage 2: fifty cubes floating at random places in white fog.
#pragma once

#include "stages/Stage.h"

class Stage_Cube : public Stage {
public:
    Stage_Cube();

    int cube = -1;
};
