// Stage 1: rows of apartment blocks in white fog.
#pragma once

#include "stages/Stage.h"

class Stage_Apartments : public Stage {
public:
    Stage_Apartments();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int& apartment);

    int apartment = -1;
};
