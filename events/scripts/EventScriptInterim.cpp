// INTERIM: the story builders come in later work. Until then each
// story section is built in its "story skipped" form: no pictures and no scene, only what the
// section needs to be played through (the new enemy kind or the boss comes in, the counter moves
// on, the entry fades in from white). Replace this file piece by piece
// as the real builders land.
#include "events/scripts/EventScript.h"

#include "core/Properties.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"

namespace {

int enemyKey(const char* key) { return getProperty(enemyProperties, key); }

}  // namespace

// INTERIM: the skipped opening: one event that moves the counter to checkpoint + 3.
void EventScript::buildOpening() {
    const int c = event->eventCounter;
    nextCount = c + 1;
    EventData* ev = appendOnceAt(nextCount++);
    ev->actions.push_back(new EventDataDetails_SetEventCount(c + 3, event));
    entryFromWhite = 1;
}

// INTERIM: the skipped introduction: the new kind is added at x 500.
void EventScript::buildEnemyIntroSection(EventData*, int factoryId) {
    const bool ground = factoryId == 3 || factoryId == 5;
    const int y = enemyKey(ground ? "EnemySpawn_Ground" : "EnemySpawn_Air");
    const int n = nextCount++;
    EventData* ev = appendOnceAt(n);
    ev->actions.push_back(new EventDataDetails_AddEnemy(factoryId, 500, y, event));
    ev->actions.push_back(new EventDataDetails_SetEventCount(n + 2, event));
    entryFromWhite = 1;
}

namespace {

// INTERIM: a skipped boss story: the boss comes in, its music starts and the boss gauge shows.
void buildSkippedBoss(EventScript& s, int bossId, int x, int y, int music) {
    const int c = s.event->eventCounter;
    s.nextCount = c + 1;
    auto* ev = new EventData();
    ev->triggers.push_back(new EventDataInitiation_EvCount(c + 1, s.event));
    ev->actions.push_back(new EventDataDetails_AddEnemy(bossId, x, y, s.event));
    ev->actions.push_back(new EventDataDetails_SetEventCount(c + 3, s.event));
    ev->actions.push_back(new EventDataDetails_PlayMusic(0, music));
    ev->actions.push_back(new EventDataDetails_CalcVariable(EventVar::BossGauge, EventDataDetails_CalcVariable::Set, 1, s.event));
    s.event->events.push_back(ev);
    s.nextCount = c + 2;
    s.entryFromWhite = 1;
}

}  // namespace

void EventScript::buildEnemy09BossSection() { buildSkippedBoss(*this, 8, 500, enemyKey("EnemySpawn_Air"), 6); }
void EventScript::buildEnemy08BossSection() { buildSkippedBoss(*this, 7, 1000, enemyKey("EnemySpawn_Air"), 7); }
void EventScript::buildEnemy10BossSection() {
    const int music = getProperty(battleProperties, "Release_All") == 0 ? 20 : 5;
    buildSkippedBoss(*this, 9, 500, enemyKey("EnemySpawn_Ground"), music);
}

// INTERIM: no prayer sequence, final boss or ending yet; their sections get the shared frame only.
void EventScript::buildPrayerSequence() {}
void EventScript::buildFinalBossSection() { entryFromWhite = 1; }
void EventScript::buildEnding() {}
