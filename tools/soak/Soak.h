// One soak: the game's own frame loop, without the frame floor, from a chosen scene and checkpoint,
// fed seeded random input until it has run the asked number of frames. The soak follows the game
// wherever play takes it (the battle's continue screen, the title, a new battle, the ending); it
// starts again from the same place when the game quits (scene -1) or has stayed away from the start
// scene for kMostFramesAway frames. The platform must be started and the working directory must
// hold the game's data; the save files and Log.txt it writes land there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/soak/SoakScenes.h"

// Frames away from the start scene after which a soak starts again.
constexpr uint64_t kMostFramesAway = 10000;

struct SoakOptions {
    // The bosses' life (and the shields and guards that keep it) at a twentieth: random play beats
    // them, so a soak reaches the sections after them and the ending.
    // In the sky fight random input also aims at the final boss and fires more often.
    bool weakBosses = false;
    // The hero's life at a twentieth: random play dies and the continue screen shows.
    bool weakHero = false;
    // Above 0: each frame that takes at least this much processor time is printed with the scenes
    // before and after it and the picture loads it made (their count, wall time and the heaviest).
    double slowFrameMs = 0;
};

struct SoakFigures {
    uint64_t frames = 0;
    double slowestFrameMs = 0;     // wall time of the slowest frame
    double slowestFrameCpuMs = 0;  // the processor time the process spent in that frame
    uint64_t slowestFrame = 0;     // its index, counted from 0
    double mostCpuFrameMs = 0;     // the most processor time of any frame
    uint64_t mostCpuFrame = 0;
    long memoryKb = 0;               // resident at the end
    long peakMemoryKb = 0;           // the most resident during this soak
    int restarts = 0;                // times the game quit or stayed away and the soak started it again
    int sceneChanges = 0;            // times the game went on to another scene
    uint64_t framesAway = 0;         // frames run in scenes other than the start scene
    uint64_t continueFrames = 0;     // battle frames with the continue screen up
    int endings = 0;                 // times the ending's picture showed
    bool endedEarly = false;         // the loop ended by itself (window closed, failed clear): frames fall short
    int32_t lastSceneId = 0;         // the scene id when the last loop ended
    std::size_t cachedPictures = 0;  // picture files in the game's picture cache at the end
    long heapInUseKb = 0;            // bytes the allocator has handed out and not taken back, at the end
    // A hash of the scene id of every frame and of the picture every 256 frames and at the end: the
    // same seed gives the same value.
    uint64_t fingerprint = 0;
};

SoakFigures runSoak(const SoakStart& start, uint64_t frames, uint64_t seed, const SoakOptions& options = {});

// "title", "battle@1700", ... as listed, or "<scene id>" / "<scene id>@<checkpoint>"; false when
// the text names neither.
bool parseSoakStart(const std::string& text, SoakStart& start);
