// Stage 5: a white wire room on grey, for practice and the tutorial.
#pragma once

#include "stages/Stage.h"

class Stage_Tutorial : public Stage {
public:
    Stage_Tutorial();
    void draw() override;
};
