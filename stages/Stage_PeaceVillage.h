// Stage 9: a quiet village on white.
#pragma once

#include "stages/Stage.h"

class Stage_PeaceVillage : public Stage {
public:
    Stage_PeaceVillage();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int* village01, int* village02, int* village03);
    void draw() override;

    int village01[5] = {-1, -1, -1, -1, -1};
    int village02[2] = {-1, -1};
    int village03[4] = {-1, -1, -1, -1};
};
