// The builder of a scene's scripted content. One EventScript belongs to each scene that shows
// events; it is made right after the scene's Event and fills that Event's list with events
// (EventData with triggers and actions). This header holds the builder itself, the small pieces
// from which the stage sections are assembled (curtain fades and wipes, section entry, title card,
// wave trigger, stage clear, stage exit, music cue, one-up rule, resume wipe), the pause menu and
// the stage-section dispatcher buildStageEvents.
//
// The counter chain: a piece that starts a step waits for EvCount(nextCount) and advances
// nextCount by one; its last action sets the counter to the advanced value, so the piece built
// next starts when this one ends.
//
// The story builders (opening, enemy introductions, boss sections, prayer sequence, final boss,
// ending) are declared here too, each in a file of its own. The title, continue and settings
// screens, the tutorial and practice have a builder each.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "enemies/EnemyRoster.h"
#include "events/EnemySpawnTable.h"
#include "events/EventVariables.h"
#include "events/scripts/ScriptIds.h"

class Event;
class EventData;
class EventDataDetails;
class EventDataInitiation;

class EventScript {
public:
    static constexpr int kPlates = kPlateCells;
    // The black and the white full-screen pictures of the curtains, fades and covers.
    static constexpr const char* kBlackOutFile = "./Graphics/O_BlackOut.png";
    static constexpr const char* kWhiteOutFile = "./Graphics/O_WhiteOut.png";
    // Layer-1 slots of the stage pieces: the curtain, the title card's word and number.
    static constexpr int kCurtainSlot = 20;
    static constexpr int kCardWordSlot = 18;
    static constexpr int kCardNumberSlot = 19;
    // Layer-1 slots of the story cards: the banner (the black screen before the opening's entrance),
    // the portrait, the name plate and the introduction plate. A card also moves and hides slots 1
    // and 2, whatever an earlier script left there.
    static constexpr int kStoryBannerSlot = 0;
    static constexpr int kStoryLeftoverSlotA = 1;
    static constexpr int kStoryLeftoverSlotB = 2;
    static constexpr int kStoryPortraitSlot = 10;
    static constexpr int kStoryNameSlot = 11;
    static constexpr int kStoryIntroSlot = 12;
    // Layer-1 slots of the skill-release notice: the banner and the skill's name.
    static constexpr int kNoticeBannerSlot = 28;
    static constexpr const char* kNoticeBannerFile = "./Graphics/B_SkillRelease.png";
    static constexpr int kNoticeNameSlot = 30;
    // Layer-2 slots of the pause menu, and the values of its state variable (EventVar::PauseMenuState).
    static constexpr int kResumeSlot = 40;
    static constexpr int kQuitSlot = 41;
    static constexpr int kMenuTransition = 5;
    static constexpr int kMenuOpen = 1;
    // Layer-2 slots of the settings screen: option i's label, off picture and on picture.
    static constexpr int kSettingsLabelSlot = 10;
    static constexpr int kSettingsOffSlot = 20;
    static constexpr int kSettingsOnSlot = 25;
    static constexpr int kSettingsBackSlot = 19;
    // The scene's control number on a game over.
    static constexpr int kGameOverControlNumber = 999;

    std::unique_ptr<EnemySpawnTable> spawnTable;  // owned; built by the constructor
    uint8_t eventCountLoaded = 0;                 // 1 once the first buildStageEvents read debug_EventCount
    uint8_t entryFromWhite = 0;  // next section entry: 1 fades in from white, 0 wipes the black curtain
    int nextCount = 0;           // the counter value the next built step waits for
    Event* event;                // not owned
    int scriptFont = -1;         // owned font handle ("MS UI Gothic", 20)
    int namePlates[kPlates];     // cells of T_Name.png: 0 the hero, k + 1 the kind of factory id k
    int introPlates[kPlates];    // cells of T_Introduction.png, indexed alike

    explicit EventScript(Event* event);
    ~EventScript();
    EventScript(const EventScript&) = delete;
    EventScript& operator=(const EventScript&) = delete;

    // The spawn table of every section (called by the constructor).
    void buildSpawnTable();

    // Curtain pieces (layer-1 slot 20): append actions to ev; no trigger, ev is not appended.
    void appendWipeIn(EventData* ev);
    void appendWipeOut(EventData* ev);
    void appendFadeToBlack(EventData* ev);
    void appendFadeFromBlack(EventData* ev);
    void appendFadeToWhite(EventData* ev);
    void appendFadeFromWhite(EventData* ev);

    // Stage pieces: each fills ev (fresh from the caller) and appends it to the list.
    // transition 0 wipe-out, 1 fade from white, 2 fade from white when stories are skipped else
    // wipe-out, anything else no curtain.
    void buildSectionEntry(EventData* ev, int transition);
    void buildStageTitleCard(EventData* ev, int sectionNumber);
    // The caller adds the wave's AddEnemy actions to ev afterwards.
    void buildWaveTrigger(EventData* ev, int maxRemaining);
    void buildStageClear(EventData* ev);
    // The caller adds the final SetEventCount.
    void buildStageExit(EventData* ev);
    // A separate event on the current nextCount (not advanced); the first argument is not used.
    void buildMusicCue(EventData* ignored, int musicId);
    void buildOneUpRule();
    void buildResumeWipe();

    // The nine standing events of the pause menu.
    void buildPauseMenu();

    // Replaces every event with the section of the current counter value.
    void buildStageEvents();

    // Story builders, called by buildStageEvents for their checkpoints. Each sets entryFromWhite:
    // 0 when its scene is shown (the next entry wipes its black curtain away), 1 when skipped.
    void buildOpening();
    // The new kind's introduction, or (skipped, or rebuilt after a continue) the kind added at x 500.
    void buildEnemyIntroSection(EventData* ignored, int factoryId);
    // The introduction itself, into ev (fresh and empty), which is appended to the list; the caller
    // adds its final SetEventCount.
    void appendEnemyIntroduction(EventData* ev, int factoryId);
    void buildEnemy09BossSection();
    void buildEnemy08BossSection();
    void buildEnemy10BossSection();
    // The standing answers to the saucer's and the giant's signal 10: a missile from the saucer,
    // an Enemy07 dropping in beside the giant.
    void buildMissileLaunchEvent();
    void buildMinionSummonEvent();
    void buildPrayerSequence();
    void buildFinalBossSection();
    void buildEnding();

    // The battle's skill-release notice: one event appended to the list (nothing else changes).
    void buildSkillReleaseNotice(std::string skillName);
    // Takes a notice's pictures off the screen (when its event is cleared before its fade ran).
    void clearSkillReleaseNotice();

    // The screens outside play. Each replaces every event of the runner with the screen's own.
    // The title: start screen, main title, menu, credits; a choice sets the counter to 11-15.
    void buildTitleEvents();
    // The continue screen for the lives in variable 10: continue (counter 11) or give up and the
    // game over (counter 12); without lives the game over comes at once.
    void buildContinueEvents();
    // The settings screen: five on/off options and the back button (counter 100).
    void buildSettingsEvents();
    // The tutorial's lessons (counter 1 to 15; the scene opens the skill commander at 8 and closes
    // it at 14). Replaces every event.
    void buildTutorialEvents();
    // Practice: the practice target, pots that keep coming, the pause menu, the title card and the
    // game-over rule without lives. Replaces every event.
    void buildPracticeEvents();

    // True when story scenes are skipped: battle key Event_Skip is 1 or the skip-events option is on.
    static bool storiesSkipped();
    // Loads the name and introduction plates into the cells given (kPlates each).
    static void loadPlates(int* names, int* intros);
    // Asks the image cache for the pictures that the opening (the first section of a new game)
    // shows, as buildOpening would, without building anything: to have them decoded ahead.
    static void requestOpeningPictures();

private:
    // A new once-event waiting for EvCount(n), appended to the list.
    EventData* appendOnceAt(int n);
    // A new event (endless or once) with these triggers and actions, appended to the list.
    EventData* appendEvent(bool endless, std::initializer_list<EventDataInitiation*> triggers,
                           std::initializer_list<EventDataDetails*> actions);
    // Pieces of the screens' events: a tween of a layer-2 picture (PictMove), the menu state
    // (variable 1) tested and set, and an interface sound (centred, full volume).
    EventDataDetails* moveL2(int slot, int frames, int x, int y, int scale, int alpha);
    EventDataInitiation* menuStateIs(int state);
    EventDataDetails* setMenuState(int state);
    static EventDataDetails* menuSound(int id);
    // The content of the checkpoint's own row of the section table.
    void buildCheckpointContent(int checkpoint);
    // A boss section's skip form when its story is skipped or the section is rebuilt after a
    // continue (then true); otherwise nothing is built and false.
    bool buildSkippedBoss(int bossId, int x, int y, int music);
    // The first step of the saucer's and the giant's stories: HUD off, then the section entry.
    void buildBossStoryEntry();
};
