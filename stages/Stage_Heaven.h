// Stages 7 and 8: drifting (or sinking) clouds and pulsing light shafts on dark red.
#pragma once

#include "stages/Stage.h"

class Stage_Heaven : public Stage {
public:
    Stage_Heaven();
    // Loads its pictures into the handles given (the constructor does; the battle, to load them ahead).
    static void loadPictures(int* light, int* cloud);
    void draw() override;

    int light[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int cloud[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};

protected:
    // Shared by the pre-heaven stage: grid and fog, pictures, clouds by the given rule, then the lights.
    enum class Clouds { Drifting, Sinking };
    Stage_Heaven(int gridWidth, int gridHeight, Clouds clouds);

private:
    void addClouds(Clouds clouds);
    void addLights();
};

class Stage_PreHeaven : public Stage_Heaven {
public:
    Stage_PreHeaven();
};
