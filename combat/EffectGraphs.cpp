/*
 * Builds a global table of sprite handles for the effects. The constructor sets every slot to -1,
 * so a slot the loader never fills keeps that value. loadEffectGraphs then fills the table through
 * the cached image loaders: most sheets as nine-cell grids, one as a three-cell grid and one as a
 * single image. The constructor runs when effectGraphs is built, so the -1 marks exist before
 * loadEffectGraphs is called.
 */
#include "combat/EffectGraphs.h"

#include <algorithm>
#include <iterator>

#include "core/GraphCache.h"

EffectGraphs effectGraphs;

EffectGraphs::EffectGraphs() {
    for (int* sheet : {graphSlash01, graphSlash02, graphSlash01Critical, graphWarp, graphSmoke, graphMoveWave,
                       graphBomb, graphStardust, graphSoul, graphSaber, graphCapture, graphAttack15, graphMurvex3,
                       graphSkyBattle, graphHeart, graphCompany}) {
        // Only the first nine ints of each listed array are cleared, the same nine cells that each
        // nine-cell load fills.
        std::fill(sheet, sheet + 9, -1);
    }
    // This array is cleared over its whole length, because it takes a grid of a different shape.
    std::fill(std::begin(graphUFOBlastX), std::end(graphUFOBlastX), -1);
    graphMurvex = -1;
}

void loadEffectGraphs() {
    EffectGraphs& g = effectGraphs;
    // All nine-cell sheets use the same grid arguments, so the lambda keeps them in one place.
    const auto nine = [](int* out, const char* path) { loadImageGridCached(9, 3, 3, 300, 300, out, path); };
    nine(g.graphSlash01, "./Graphics/E_Talvrin_Slash01.png");
    nine(g.graphSlash02, "./Graphics/E_Talvrin_Slash02.png");
    nine(g.graphSlash01Critical, "./Graphics/E_Talvrin_Slash01_Critical.png");
    nine(g.graphWarp, "./Graphics/E_Talvrin_Warp.png");
    nine(g.graphSmoke, "./Graphics/E_Smoke.png");
    nine(g.graphMoveWave, "./Graphics/E_MoveWave.png");
    nine(g.graphBomb, "./Graphics/E_Bomb.png");
    nine(g.graphStardust, "./Graphics/E_Stardust.png");
    nine(g.graphSoul, "./Graphics/E_Soul.png");
    // Unlike the sheets around it, this one is loaded with a count of 3 and a 900-wide cell size.
    loadImageGridCached(3, 1, 3, 900, 300, g.graphUFOBlastX, "./Graphics/E_UFOBlastX.png");
    nine(g.graphSaber, "./Graphics/E_Saber.png");
    nine(g.graphCapture, "./Graphics/E_Capture.png");
    nine(g.graphAttack15, "./Graphics/C_Talvrin_Attack15.png");
    nine(g.graphMurvex3, "./Graphics/E_Murvex3.png");
    nine(g.graphSkyBattle, "./Graphics/E_SkyBattle.png");
    nine(g.graphHeart, "./Graphics/E_Heart.png");
    nine(g.graphCompany, "./Graphics/E_Company.png");
    // A single image, not a grid, so it needs only one int.
    g.graphMurvex = loadImageCached("./Graphics/E_Murvex.png");
}
