// Builds the stage of a stage number: 1 to 10 the ten stages, any other number the plain Stage.
#pragma once

#include <memory>

#include "stages/Stage.h"

std::unique_ptr<Stage> buildStage(int stageNumber);
// Loads the pictures of the stage of a stage number into the image cache, without building it
// (building a stage draws from the random generator).
void loadStagePictures(int stageNumber);
