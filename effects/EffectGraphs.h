// The eighteen effect picture sheets that effects, attacks, enemies and the player draw from.
//
// The battle scene fills them in its constructor with loadEffectGraphs(), through the image cache,
// so later battles reuse the same handles. Until a battle has loaded them every handle is -1,
// which draws nothing.
#pragma once

struct EffectGraphs {
    int graphSlash01[9];
    int graphSlash02[9];
    int graphSlash01Critical[9];
    int graphWarp[9];
    int graphSmoke[9];
    int graphMoveWave[9];
    int graphBomb[9];
    int graphStardust[9];
    int graphSoul[9];
    int graphUFOBlastX[3];
    int graphSaber[9];
    int graphCapture[9];
    int graphAttack15[9];
    int graphMurvex3[9];
    int graphSkyBattle[9];
    int graphHeart[9];
    int graphCompany[9];
    int graphMurvex;

    EffectGraphs();  // every handle -1
};

extern EffectGraphs effectGraphs;

// Loads the eighteen sheets in table order through the image cache (later calls reuse the handles).
void loadEffectGraphs();
