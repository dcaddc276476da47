// Stage 1: rows of apartment blocks in white fog.
#pragma once

#include "stages/Stage.h"

class Stage_Apartments : public Stage {
public:
    Stage_Apartments();

    int apartment = -1;
};
