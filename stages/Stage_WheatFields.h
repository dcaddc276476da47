// Stage 6: wheat fields and a barn in dark grey fog.
#pragma once

#include "stages/Stage.h"

class Stage_WheatFields : public Stage {
public:
    Stage_WheatFields();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int& wheat, int& barn);
    void draw() override;

    int wheat = -1;
    int barn = -1;
};
