// Stage 10: the empire's town and palace on black.
#pragma once

#include "stages/Stage.h"

class Stage_Empire : public Stage {
public:
    Stage_Empire();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int* empire01, int* empire02, int* empire03, int& empire04);
    void draw() override;

    int empire01[5] = {-1, -1, -1, -1, -1};
    int empire02[2] = {-1, -1};
    int empire03[4] = {-1, -1, -1, -1};
    int empire04 = -1;
};
