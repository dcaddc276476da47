// A headless run of the game's own frame loop from a chosen scene and checkpoint, for looking at a
// first play: screenshots at chosen frames, scripted key and mouse input, and a per-frame hook that
// may steer the hero. The platform must be started and the working directory must hold the data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Game;

struct RunPlan {
    int sceneId = 1;
    int checkpoint = 0;
    uint64_t frames = 600;
    uint32_t seed = 1;
    bool realTime = false;  // keep the game's 17 ms frame floor (for recordings)
    // Property overrides applied after the files are read: "Battle.Event_Skip=1".
    std::vector<std::string> overrides;
    // Frame (counted from 1, the first frame run) -> PNG written from that frame's picture.
    std::vector<std::pair<uint64_t, std::string>> shots;
    // Counter value, frames after the frame in which the battle's counter first reached it -> PNG.
    struct CounterShot {
        int counter;
        uint64_t after;
        std::string path;
    };
    std::vector<CounterShot> counterShots;
    // Frames after the first frame that shows a guard holding one of the hero's blows -> PNG.
    std::vector<std::pair<uint64_t, std::string>> guardShots;
    // Keys held over a range of frames: scan code, first frame, last frame.
    struct Hold {
        int scanCode;
        uint64_t from, to;
    };
    std::vector<Hold> holds;
    // Mouse: position from a frame on; a left click (pressed one frame) at a frame.
    struct MouseStep {
        uint64_t frame;
        int x, y;
        bool click;
    };
    std::vector<MouseStep> mouse;
    uint64_t logEvery = 0;  // print the battle's state every N frames (0: never)
    // Called at the top of every frame with the frame about to run (from 1); returns false to stop.
    std::function<bool(Game&, uint64_t)> steer;
};

// Runs the plan; the number of frames run.
uint64_t runPlan(const RunPlan& plan);

// Applies "File.key=value" to the loaded properties; false when the file or value is unknown.
bool applyOverride(const std::string& text);
