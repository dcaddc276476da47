/*
 * Keeps the global table of effect picture handles. A table of pointers to members ties each
 * nine-cell array to its file, so the constructor and loadEffectGraphs walk the same list. The
 * constructor sets every handle to -1. loadEffectGraphs fills them through the image cache,
 * loading the three-cell UFO sheet just before the tenth table entry and the single Murvex picture
 * last.
 */
#include "effects/EffectGraphs.h"

#include <algorithm>
#include <iterator>

#include "core/GraphCache.h"

EffectGraphs effectGraphs;

namespace {

// A sheet of nine 300 x 300 cells, three across and three down.
struct NineCellSheet {
    // A pointer to a nine-int member of EffectGraphs, applied to an instance with ->* or .* to
    // reach that array.
    int (EffectGraphs::*cells)[9];
    const char* path;
};

// In loading order; graphUFOBlastX comes after the first nine, graphMurvex last.
const NineCellSheet kNineCellSheets[] = {
    {&EffectGraphs::graphSlash01, "./Graphics/E_Talvrin_Slash01.png"},
    {&EffectGraphs::graphSlash02, "./Graphics/E_Talvrin_Slash02.png"},
    {&EffectGraphs::graphSlash01Critical, "./Graphics/E_Talvrin_Slash01_Critical.png"},
    {&EffectGraphs::graphWarp, "./Graphics/E_Talvrin_Warp.png"},
    {&EffectGraphs::graphSmoke, "./Graphics/E_Smoke.png"},
    {&EffectGraphs::graphMoveWave, "./Graphics/E_MoveWave.png"},
    {&EffectGraphs::graphBomb, "./Graphics/E_Bomb.png"},
    {&EffectGraphs::graphStardust, "./Graphics/E_Stardust.png"},
    {&EffectGraphs::graphSoul, "./Graphics/E_Soul.png"},
    {&EffectGraphs::graphSaber, "./Graphics/E_Saber.png"},
    {&EffectGraphs::graphCapture, "./Graphics/E_Capture.png"},
    {&EffectGraphs::graphAttack15, "./Graphics/C_Talvrin_Attack15.png"},
    {&EffectGraphs::graphMurvex3, "./Graphics/E_Murvex3.png"},
    {&EffectGraphs::graphSkyBattle, "./Graphics/E_SkyBattle.png"},
    {&EffectGraphs::graphHeart, "./Graphics/E_Heart.png"},
    {&EffectGraphs::graphCompany, "./Graphics/E_Company.png"},
};
// Table position where the loader puts graphUFOBlastX: after Slash01 through Soul, before Saber.
// Reordering the table moves that point.
constexpr int kSheetsBeforeUFOBlast = 9;

}  // namespace

EffectGraphs::EffectGraphs() {
    for (const NineCellSheet& sheet : kNineCellSheets)
        std::fill(std::begin(this->*sheet.cells), std::end(this->*sheet.cells), -1);
    // graphUFOBlastX and graphMurvex are not in the table, so they are set to -1 separately.
    std::fill(std::begin(graphUFOBlastX), std::end(graphUFOBlastX), -1);
    graphMurvex = -1;
}

void loadEffectGraphs() {
    EffectGraphs& g = effectGraphs;
    int n = 0;
    for (const NineCellSheet& sheet : kNineCellSheets) {
        // n counts table entries. When it reaches 9, just before the tenth sheet, the UFO sheet is
        // loaded first.
        if (n++ == kSheetsBeforeUFOBlast) {
            // Same argument layout as the nine-cell call below: three 900 x 300 cells, one across
            // and three down.
            loadImageGridCached(3, 1, 3, 900, 300, g.graphUFOBlastX, "./Graphics/E_UFOBlastX.png");
        }
        loadImageGridCached(9, 3, 3, 300, 300, g.*sheet.cells, sheet.path);
    }
    g.graphMurvex = loadImageCached("./Graphics/E_Murvex.png");
}
