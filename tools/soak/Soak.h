// One soak: the game's own frame loop, without the frame floor, from a chosen scene and checkpoint,
// fed seeded random input until it has run the asked number of frames. The soak stays with its
// scene: when the game quits (scene -1) or goes on to another scene, it starts again from the same
// place (after one frame of the other scene). The platform must be started and the working
// directory must hold the game's data; the save files and Log.txt it writes land there.
#pragma once

#include <cstdint>
#include <string>

#include "tools/soak/SoakScenes.h"

struct SoakFigures {
    uint64_t frames = 0;
    double slowestFrameMs = 0;
    uint64_t slowestFrame = 0;  // its index, counted from 0
    long memoryKb = 0;          // resident at the end
    long peakMemoryKb = 0;      // the most resident so far in this process
    int restarts = 0;           // times the game quit or left the scene and the soak started it again
    bool endedEarly = false;    // the loop ended by itself (window closed, failed clear): frames fall short
    int32_t lastSceneId = 0;    // the scene id when the last loop ended
    // A hash of the scene id of every frame and of the picture every 256 frames and at the end: the
    // same seed gives the same value.
    uint64_t fingerprint = 0;
};

SoakFigures runSoak(const SoakStart& start, uint64_t frames, uint64_t seed);

// "title", "battle@1700", ... as listed, or "<scene id>" / "<scene id>@<checkpoint>"; false when
// the text names neither.
bool parseSoakStart(const std::string& text, SoakStart& start);
