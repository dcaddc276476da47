/*
 * Maps stage numbers to stage classes. A second mapping calls the same classes' static picture
 * loaders, so a stage's pictures can be cached without building the stage.
 */
#include "stages/StageFactory.h"

#include "stages/Stage_Apartments.h"
#include "stages/Stage_Countryside.h"
#include "stages/Stage_Cube.h"
#include "stages/Stage_Empire.h"
#include "stages/Stage_Heaven.h"
#include "stages/Stage_PeaceVillage.h"
#include "stages/Stage_Skyscraper.h"
#include "stages/Stage_Tutorial.h"
#include "stages/Stage_WheatFields.h"

std::unique_ptr<Stage> buildStage(int stageNumber) {
    switch (stageNumber) {
        case 1: return std::make_unique<Stage_Apartments>();
        case 2: return std::make_unique<Stage_Cube>();
        case 3: return std::make_unique<Stage_Skyscraper>();
        case 4: return std::make_unique<Stage_Countryside>();
        case 5: return std::make_unique<Stage_Tutorial>();
        case 6: return std::make_unique<Stage_WheatFields>();
        case 7: return std::make_unique<Stage_Heaven>();
        case 8: return std::make_unique<Stage_PreHeaven>();
        case 9: return std::make_unique<Stage_PeaceVillage>();
        case 10: return std::make_unique<Stage_Empire>();
        default: return std::make_unique<Stage>();
    }
}

void loadStagePictures(int stageNumber) {
    // Scratch handle arrays that are thrown away afterwards: only the filled cache matters. Nine
    // slots are enough for the largest grid loaded here, the nine-cell Heaven sheets.
    int a[9], b[9], c[9], d = -1;
    switch (stageNumber) {
        case 1: Stage_Apartments::loadPictures(d); break;
        case 2: Stage_Cube::loadPictures(d); break;
        case 3: Stage_Skyscraper::loadPictures(a); break;
        case 4: Stage_Countryside::loadPictures(a, b, c); break;
        case 6: Stage_WheatFields::loadPictures(a[0], b[0]); break;
        case 7:
        // Stages 7 and 8 use the same Heaven sheets.
        case 8: Stage_Heaven::loadPictures(a, b); break;
        case 9: Stage_PeaceVillage::loadPictures(a, b, c); break;
        case 10: Stage_Empire::loadPictures(a, b, c, d); break;
        default: break;  // the tutorial stage and the plain stage have no pictures
    }
}
