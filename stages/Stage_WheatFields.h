// Stage 6: wheat fields and a barn in dark grey fog.
#pragma once

#include "stages/Stage.h"

class Stage_WheatFields : public Stage {
public:
    Stage_WheatFields();
    void draw() override;

    int wheat = -1;
    int barn = -1;
};
