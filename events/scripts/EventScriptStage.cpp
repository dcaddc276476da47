// The stage-section dispatcher: replaces the battle's events with the section of the current
// checkpoint (a multiple of 100: 0 to 3100, and 5000): the standing rules (game over, pause menu,
// one-up), the checkpoint's own content, then the frame every section shares: entry, title card,
// spawn waves, stage door and exit to the next checkpoint.
#include "events/scripts/EventScript.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFactory.h"
#include "player/Player.h"

namespace {

// The debug start is kept this far inside the int range, so that the section's counter values
// (the checkpoint plus at most a few hundred) never overflow.
constexpr int kDebugStartLimit = 1'000'000'000;

void appendAction(EventData* ev, EventDataDetails* action) { ev->actions.push_back(action); }

// A boss's defeat (its event signal) releases a skill: the saucer's, Enemy09, and the giant's, Enemy08.
constexpr uint8_t kDefeatSignal = 5;
constexpr int8_t kSaucerSkill = 34;
constexpr int8_t kGiantSkill = 29;

// A new event without triggers (it starts in the next update), appended to the list.
EventData* appendAtStart(Event* event) {
    auto* ev = new EventData();
    event->events.push_back(ev);
    return ev;
}

// Every enemy the section's events can add (its waves, its story, a boss and what the boss calls)
// is made once and dropped, so that its sheets are read into the image cache while the section is
// built and not in a frame of play.
void loadSectionEnemies(const Event& event) {
    std::set<int> ids;
    for (const EventData* ev : event.events)
        for (const EventDataDetails* action : ev->actions)
            if (const auto* add = dynamic_cast<const EventDataDetails_AddEnemy*>(action)) ids.insert(add->id);
    for (int id : ids) std::unique_ptr<Enemy>(makeEnemyOfId(id, 0, 0)).reset();
}

}  // namespace

void EventScript::buildStageEvents() {
    const ImageBatch pictures;  // what the section loads is decoded together at the end
    beginSectionPictures();
    event->clearEvents();
    clearSkillReleaseNotice();
    nextCount = 1;
    if (eventCountLoaded == 0) {
        event->eventCounter = std::clamp(battleKeys.plain("debug_EventCount"), -kDebugStartLimit, kDebugStartLimit);
        eventCountLoaded = 1;
    }
    const int counter = event->eventCounter;

    // Game over: control number 999, one life less, the battle's continue step starts.
    auto* gameOver = new EventData();
    gameOver->triggers.push_back(new EventDataInitiation_PlayerLife(0, event));
    appendAction(gameOver, new EventDataDetails_SetEventControlNumber(kGameOverControlNumber, event));
    appendAction(gameOver,
                 new EventDataDetails_CalcVariable(EventVar::Lives, EventDataDetails_CalcVariable::Subtract, 1, event));
    appendAction(gameOver,
                 new EventDataDetails_CalcVariable(EventVar::GameOver, EventDataDetails_CalcVariable::Set, 1, event));
    event->events.push_back(gameOver);
    buildPauseMenu();
    buildOneUpRule();

    nextCount = counter + 1;
    buildCheckpointContent(counter);
    event->checkpoint = counter;
    if (Player* p = event->firstPlayer()) event->checkpointSoul = p->soul;

    buildSectionEntry(new EventData(), entryFromWhite == 1 ? 1 : 0);
    buildStageTitleCard(new EventData(), counter / 100);
    // Only the 31 sections of the table have waves; a negative counter has no section index.
    const SpawnSection* section = counter >= 0 ? spawnTable->section(counter / 100) : nullptr;
    if (section) {
        for (const auto& wave : section->waves) {
            auto* ev = new EventData();
            buildWaveTrigger(ev, wave->maxRemaining);
            for (const auto& point : wave->points) {
                appendAction(ev, new EventDataDetails_AddEnemy(point->factoryId, static_cast<int>(point->position.x1),
                                                               static_cast<int>(point->position.y1), event));
            }
        }
    }
    buildStageClear(new EventData());
    auto* exit = new EventData();
    buildStageExit(exit);
    // Past the final section (the extra section or a debug start) the door leads back to the title
    // instead of into an endless row of empty sections.
    appendAction(exit, new EventDataDetails_SetEventCount(
                           counter > EventCount::FinalSection ? EventCount::Quit : counter + 100, event));
    loadSectionEnemies(*event);
    endSectionPictures();  // the pictures of earlier sections that this one does not use give up their pixels
    event->eventCounter = counter + 1;
}

void EventScript::buildCheckpointContent(int checkpoint) {
    const auto atStart = [this](std::initializer_list<EventDataDetails*> actions) {
        EventData* ev = appendAtStart(event);
        for (auto* a : actions) appendAction(ev, a);
    };
    const auto bossDefeat = [this](int bossType, int8_t skill) {
        auto* ev = new EventData();
        ev->triggers.push_back(new EventDataInitiation_EventCoop(bossType, kDefeatSignal, event));
        appendAction(ev, new EventDataDetails_ReleaseSkill(skill, event));
        appendAction(ev, new EventDataDetails_Wait(60));
        appendAction(
            ev, new EventDataDetails_CalcVariable(EventVar::BossGauge, EventDataDetails_CalcVariable::Set, 0, event));
        event->events.push_back(ev);
    };

    switch (checkpoint) {
        case 0:
            buildOpening();
            // The opening starts in silence: whatever played before (the title's music) stops.
            atStart({new EventDataDetails_SetDifficulty(Difficulty::First, event),
                     new EventDataDetails_ChangeStage(StageId::Cube, event), new EventDataDetails_PlayMusic(1)});
            break;
        case 100:
            buildMusicCue(nullptr, MusicId::Countryside);
            buildEnemyIntroSection(nullptr, FactoryId::Enemy01);
            atStart({new EventDataDetails_ChangeStage(StageId::Countryside, event)});
            break;
        case 300: buildEnemyIntroSection(nullptr, FactoryId::Enemy02); break;
        case 600: buildEnemyIntroSection(nullptr, FactoryId::Enemy03); break;
        case 1000:
            buildMusicCue(nullptr, MusicId::WheatFields);
            buildEnemyIntroSection(nullptr, FactoryId::Enemy04);
            atStart({new EventDataDetails_ChangeStage(StageId::WheatFields, event)});
            break;
        case 1400: buildEnemyIntroSection(nullptr, FactoryId::Enemy05); break;
        case 1700:
            buildEnemy09BossSection();
            bossDefeat(KindEnemy09, kSaucerSkill);
            break;
        case 1800:
            atStart({new EventDataDetails_ChangeStage(StageId::Apartments, event),
                     new EventDataDetails_SetDifficulty(Difficulty::Second, event)});
            buildMusicCue(nullptr, MusicId::Apartments);
            break;
        case 2000: buildEnemyIntroSection(nullptr, FactoryId::Enemy06); break;
        case 2200:
            atStart({new EventDataDetails_ChangeStage(StageId::Skyscraper, event)});
            buildMusicCue(nullptr, MusicId::Skyscraper);
            break;
        case 2300: buildEnemyIntroSection(nullptr, FactoryId::Enemy07); break;
        case 2400:
            buildEnemy08BossSection();
            bossDefeat(KindEnemy08, kGiantSkill);
            break;
        case 2500:
            atStart({new EventDataDetails_ChangeStage(StageId::PeaceVillage, event),
                     new EventDataDetails_SetDifficulty(Difficulty::Third, event)});
            buildMusicCue(nullptr, MusicId::PeaceVillage);
            break;
        case 3000:
            buildEnemy10BossSection();
            buildPrayerSequence();
            atStart({new EventDataDetails_ChangeStage(StageId::Cube, event)});
            break;
        case 3100:
            buildFinalBossSection();
            buildEnding();
            break;
        case 5000:
            atStart(
                {new EventDataDetails_ChangeStage(StageId::Empire, event),
                 new EventDataDetails_CalcVariable(EventVar::HideHud, EventDataDetails_CalcVariable::Set, 1, event)});
            break;
        default: entryFromWhite = 1; break;
    }
}
