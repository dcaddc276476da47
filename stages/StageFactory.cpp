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
