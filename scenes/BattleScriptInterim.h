// The scene script as the battle and the continue screen use it.
//
// INTERIM: until events/scripts/EventScript.h lands, this file declares the least of the scene
// script that the battle needs: a section build that only moves the counter past its checkpoint
// (no events, no enemy waves), and notices and wipes that build nothing. Once the real header
// exists it is used instead, and the definitions in BattleScriptInterim.cpp drop out; this pair
// of files can then be deleted (include the real header where this one is included).
#pragma once

#if __has_include("events/scripts/EventScript.h")
#include "events/scripts/EventScript.h"
#else

#include <string>

class Event;

class EventScript {
public:
    explicit EventScript(Event* runner);
    ~EventScript();
    EventScript(const EventScript&) = delete;
    EventScript& operator=(const EventScript&) = delete;

    // Clears the runner and builds the section of the current checkpoint: the first build takes
    // Battle key debug_EventCount, later ones the counter rounded down to a multiple of 100; the
    // counter ends one past the checkpoint.
    void buildStageEvents();
    void buildSkillReleaseNotice(const std::string& skillName);
    void buildResumeWipe();
    void buildContinueEvents();

    Event* event;
    int font = -1;
    int sectionBuilds = 0;    // how many sections were built (tests read it)
    int releaseNotices = 0;   // how many release notices were asked for
    std::string lastNotice;   // the name of the last one
};

#endif
