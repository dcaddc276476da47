// The EventScript itself and the stage pieces: curtain fades and wipes, section entry, title card,
// wave trigger, stage clear, stage exit, music cue, one-up rule and resume wipe.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventNumberGraph.h"
#include "events/scripts/ScriptPictures.h"
#include "platform/platform.h"

namespace {

constexpr int kCurtain = EventScript::kCurtainSlot;

// The order of add calls is the order in which the actions are listed in the event; triggers
// likewise.
void add(EventData* ev, EventDataDetails* action) { ev->actions.push_back(action); }
void when(EventData* ev, EventDataInitiation* trigger) { ev->triggers.push_back(trigger); }

}  // namespace

EventScript::EventScript(Event* ev) : event(ev) {
    scriptFont = MakeFontHandle("MS UI Gothic", 20, 0, 0);
    loadPlates(namePlates, introPlates);
    // The font and both plate strips are made before the spawn table is built.
    buildSpawnTable();
}

void EventScript::loadPlates(int* names, int* intros) {
    // Each strip holds kPlates cells in a single column, 600 pixels wide: name plates 150 high,
    // introduction plates 75.
    loadImageGridCached(kPlates, 1, kPlates, 600, 150, names, "./Graphics/T_Name.png");
    loadImageGridCached(kPlates, 1, kPlates, 600, 75, intros, "./Graphics/T_Introduction.png");
}

EventScript::~EventScript() {
    // -1 marks no handle, so only a handle the constructor obtained is released.
    if (scriptFont != -1) ReleaseHandle(scriptFont);
}

void EventScript::buildSpawnTable() {
    spawnTable = std::make_unique<EnemySpawnTable>();
    fillSpawnTable(*spawnTable);
}

bool EventScript::storiesSkipped() {
    // Option 0 of the settings is read as the skip-events option; with no settings loaded only the
    // battle key decides.
    const bool optionOn = !settingRecords.empty() && settingRecords[0].value == 1;
    return battleKeys.plain("Event_Skip") == 1 || optionOn;
}

EventData* EventScript::appendOnceAt(int n) {
    auto* ev = new EventData();
    // EvCount holds from n onward (n or more), not only at n.
    when(ev, new EventDataInitiation_EvCount(n, event));
    event->events.push_back(ev);
    return ev;
}

EventData* EventScript::appendEvent(bool endless, std::initializer_list<EventDataInitiation*> triggers,
                                    std::initializer_list<EventDataDetails*> actions) {
    // Triggers go in before actions, each list in the order given.
    EventData* ev = endless ? new EventData_Endless() : new EventData();
    for (auto* t : triggers) when(ev, t);
    for (auto* a : actions) add(ev, a);
    event->events.push_back(ev);
    return ev;
}

EventDataDetails* EventScript::moveL2(int slot, int frames, int x, int y, int scale, int alpha) {
    // Always layer 2, the layer the screens' buttons live on.
    return new EventDataDetails_PictMove(2, slot, frames, x, y, scale, alpha, event);
}

EventDataInitiation* EventScript::menuStateIs(int state) {
    return new EventDataInitiation_VariableCheck(EventVar::MenuState, EventDataInitiation_VariableCheck::Equal, state,
                                                 event);
}

EventDataDetails* EventScript::setMenuState(int state) {
    return new EventDataDetails_CalcVariable(EventVar::MenuState, EventDataDetails_CalcVariable::Set, state, event);
}

EventDataDetails* EventScript::menuSound(int id) { return new EventDataDetails_PlaySound(id, SoundId::FullVolume); }

// ---- curtain ---------------------------------------------------------------------------------------

void EventScript::appendWipeIn(EventData* ev) {
    // Starts flipped at x 1200 and slides to x -300, opaque, over 30 frames; the piece then waits
    // 120.
    add(ev, layerPicture(event, 1, kCurtain, kBlackOutFile, {.x = 1200, .flip = true}));
    add(ev, new EventDataDetails_PictMove(1, kCurtain, 30, -300, 0, 100, 255, event));
    add(ev, new EventDataDetails_Wait(120));
}

void EventScript::appendWipeOut(EventData* ev) {
    // Placed with default options, then moved to x -1200 over 30 frames.
    add(ev, layerPicture(event, 1, kCurtain, kBlackOutFile, {}));
    add(ev, new EventDataDetails_PictMove(1, kCurtain, 30, -1200, 0, 100, 255, event));
    add(ev, new EventDataDetails_Wait(60));
}

void EventScript::appendFadeToBlack(EventData* ev) {
    // Sits at x -300, where the wipe-in ends, fully transparent; only the alpha changes, 0 to 255
    // over 30 frames.
    add(ev,
        layerPicture(event, 1, kCurtain, kBlackOutFile, {.x = -300, .blend = Blend::Alpha, .alpha = 0, .flip = true}));
    add(ev, new EventDataDetails_PictMove(1, kCurtain, 30, -300, 0, 100, 255, event));
    add(ev, new EventDataDetails_Wait(120));
}

void EventScript::appendFadeFromBlack(EventData* ev) {
    // Same position with the default alpha, tweened to 0 over 30 frames.
    add(ev, layerPicture(event, 1, kCurtain, kBlackOutFile, {.x = -300, .blend = Blend::Alpha, .flip = true}));
    add(ev, new EventDataDetails_PictMove(1, kCurtain, 30, -300, 0, 100, 0, event));
    add(ev, new EventDataDetails_Wait(60));
}

void EventScript::appendFadeToWhite(EventData* ev) {
    add(ev, layerPicture(event, 1, kCurtain, kWhiteOutFile,
                         {.scale = 400, .blend = Blend::Alpha, .alpha = 0, .flip = true}));
    add(ev, new EventDataDetails_PictMove(1, kCurtain, 10, 0, 0, 400, 255, event));
    add(ev, new EventDataDetails_Wait(90));
}

void EventScript::appendFadeFromWhite(EventData* ev) {
    // No picture is placed: it fades whatever is in the curtain slot, so it relies on the white
    // picture appendFadeToWhite left there (the stage exit does this), taking it to alpha 0 over
    // 90 frames.
    add(ev, new EventDataDetails_PictMove(1, kCurtain, 90, 0, 0, 400, 0, event));
    add(ev, new EventDataDetails_Wait(60));
}

// ---- stage pieces ----------------------------------------------------------------------------------

void EventScript::buildSectionEntry(EventData* ev, int transition) {
    // Claims one counter value: with nextCount 5 this waits for 5, nextCount becomes 6, and the
    // last action sets the counter to 6.
    const int n = nextCount++;
    when(ev, new EventDataInitiation_EvCount(n, event));
    add(ev, new EventDataDetails_ScoreReset(event));
    add(ev, new EventDataDetails_SetForceCamera(CameraFollow::Snap));
    add(ev, new EventDataDetails_SetPlayerPos(300, 500, 1, event));
    // Transition 2 is resolved while building, so a later change of the skip setting does not
    // affect an entry already built.
    if (transition == 2) transition = storiesSkipped() ? 1 : 0;
    if (transition == 0) appendWipeOut(ev);
    if (transition == 1) appendFadeFromWhite(ev);
    // The camera snaps for the move to (300, 500) and goes back to limited following only after
    // the curtain.
    add(ev, new EventDataDetails_SetForceCamera(CameraFollow::Limited));
    add(ev, new EventDataDetails_SetEventCount(n + 1, event));
    event->events.push_back(ev);
}

void EventScript::buildStageTitleCard(EventData* ev, int sectionNumber) {
    int word[6];
    // Only cell 0 of the six-cell strip is shown.
    loadImageGridCached(6, 1, 6, 600, 100, word, "./Graphics/T_Stage.png");
    // For section 12 this is two 70-pixel cells with the digits drawn 40 pixels apart.
    const int number = makeNumberGraph(sectionNumber, 70, 100, "./Graphics/T_Number.png", 40);
    const int n = nextCount++;
    when(ev, new EventDataInitiation_VariableCheck(EventVar::NoTitleCard, EventDataInitiation_VariableCheck::Equal, 0,
                                                   event));
    when(ev, new EventDataInitiation_EvCount(n, event));
    add(ev, new EventDataDetails_ControlWait(Controls::BothOn, event));
    add(ev, layerPicture(event, 1, kCardWordSlot, word[0],
                         {.x = 380, .y = 300, .blend = Blend::Alpha, .alpha = 0, .centred = true}));
    add(ev, new EventDataDetails_PictMove(1, kCardWordSlot, 20, 350, 300, 100, 255, event));
    add(ev, new EventDataDetails_Wait(50));
    add(ev, new EventDataDetails_PictMove(1, kCardWordSlot, 20, 300, 300, 100, 255, event));
    add(ev, layerPicture(event, 1, kCardNumberSlot, number,
                         {.x = 460, .y = 300, .blend = Blend::Alpha, .alpha = 0, .centred = true}));
    add(ev, new EventDataDetails_PictMove(1, kCardNumberSlot, 20, 460, 300, 100, 255, event));
    add(ev, new EventDataDetails_Wait(50));
    // Word and number both slide 60 pixels left (300 to 240, 460 to 400) while fading to 0 over 40
    // frames.
    add(ev, new EventDataDetails_PictMove(1, kCardWordSlot, 40, 240, 300, 100, 0, event));
    add(ev, new EventDataDetails_PictMove(1, kCardNumberSlot, 40, 400, 300, 100, 0, event));
    add(ev, new EventDataDetails_Wait(60));
    add(ev, new EventDataDetails_SetEventCount(n + 1, event));
    event->events.push_back(ev);
}

void EventScript::buildWaveTrigger(EventData* ev, int maxRemaining) {
    const int n = nextCount++;
    when(ev, new EventDataInitiation_EvCount(n, event));
    // The next wave comes as soon as at most maxRemaining non-soul enemies are left; with 2 it
    // starts while two still stand.
    when(ev, new EventDataInitiation_RestEnemy(maxRemaining, event));
    add(ev, new EventDataDetails_SetEventCount(n + 1, event));
    event->events.push_back(ev);
}

void EventScript::buildStageClear(EventData* ev) {
    const int n = nextCount;
    // Claims two counter values: n + 1 is set before the door is added and n + 2 after it, so the
    // piece built next waits for n + 2.
    nextCount += 2;
    when(ev, new EventDataInitiation_EvCount(n, event));
    when(ev, new EventDataInitiation_RestEnemy(0, event));
    add(ev, new EventDataDetails_SetEventCount(n + 1, event));
    // This door at (700, 880) is the one the stage exit's NextStage waits for the player to touch.
    add(ev, new EventDataDetails_AddEnemy(FactoryId::StageDoor, 700, 880, event));
    add(ev, new EventDataDetails_SetEventCount(n + 2, event));
    event->events.push_back(ev);
}

void EventScript::buildStageExit(EventData* ev) {
    const int n = nextCount++;
    when(ev, new EventDataInitiation_EvCount(n, event));
    // NextStage makes the door vanish once it holds.
    when(ev, new EventDataInitiation_NextStage(event));
    add(ev, new EventDataDetails_ControlWait(Controls::BothOff, event));
    add(ev, new EventDataDetails_PlaySound(SoundId::StageExit, SoundId::FullVolume));
    appendFadeToWhite(ev);
    // The player is put back at the entry position under the white cover.
    add(ev, new EventDataDetails_SetPlayerPos(300, 500, 1, event));
    add(ev, new EventDataDetails_Wait(30));
    event->events.push_back(ev);
}

void EventScript::buildMusicCue(EventData*, int musicId) {
    // Waits for the value the next piece will claim without claiming it, so the music starts
    // together with that piece.
    EventData* ev = appendOnceAt(nextCount);
    add(ev, new EventDataDetails_PlayMusic(0, musicId));
}

void EventScript::buildOneUpRule() {
    auto* ev = new EventData_Endless();
    when(ev,
         new EventDataInitiation_VariableCheck(EventVar::OneUp, EventDataInitiation_VariableCheck::Equal, 1, event));
    add(ev, new EventDataDetails_AddEffect_Player(1, event));
    add(ev, new EventDataDetails_PlaySound(SoundId::OneUp, SoundId::FullVolume));
    add(ev, new EventDataDetails_CalcVariable(EventVar::Lives, EventDataDetails_CalcVariable::Add, 1, event));
    // Clearing OneUp last stops the trigger from holding again until the hit resolution sets it to
    // 1 anew, so each raise gives one life.
    add(ev, new EventDataDetails_CalcVariable(EventVar::OneUp, EventDataDetails_CalcVariable::Set, 0, event));
    event->events.push_back(ev);
}

void EventScript::buildResumeWipe() {
    auto* ev = new EventData();
    appendWipeOut(ev);
    event->events.push_back(ev);
}
