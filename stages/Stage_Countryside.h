// Stage 4: grass, flowers and hills under a black sky.
#pragma once

#include "stages/Stage.h"

class Stage_Countryside : public Stage {
public:
    Stage_Countryside();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int* grass, int* flower, int* other);
    void draw() override;

    int grass[5] = {-1, -1, -1, -1, -1};
    int flower[6] = {-1, -1, -1, -1, -1, -1};
    int other[3] = {-1, -1, -1};
};
