// INTERIM: see BattleScriptInterim.h.
#include "scenes/BattleScriptInterim.h"

#if !__has_include("events/scripts/EventScript.h")

#include "core/Properties.h"
#include "events/Event.h"
#include "player/Player.h"

EventScript::EventScript(Event* runner) : event(runner) {}
EventScript::~EventScript() = default;

// Later builds round the counter down to a hundred: a counter of 437 gives checkpoint 400 and a
// new counter of 401. The first player's soul is saved with the checkpoint when the runner has
// players.
void EventScript::buildStageEvents() {
    event->clearEvents();
    int checkpoint = 0;
    if (sectionBuilds == 0) {
        checkpoint = getProperty(battleProperties, "debug_EventCount");
    } else {
        checkpoint = event->eventCounter - event->eventCounter % 100;
    }
    event->checkpoint = checkpoint;
    if (event->players && !event->players->empty()) event->checkpointSoul = event->players->front()->soul;
    event->eventCounter = checkpoint + 1;
    ++sectionBuilds;
}

// No notice is built; the call is counted and the name kept for tests to read.
void EventScript::buildSkillReleaseNotice(const std::string& skillName) {
    ++releaseNotices;
    lastNotice = skillName;
}

void EventScript::buildResumeWipe() {}
void EventScript::buildContinueEvents() {}

#endif
