// Practice: a free sparring ground. One practice target to fight, pots that keep coming back to be
// broken, the pause menu, a title card at the start and the game-over rule without lives. The
// script uses no counter values and no variables of its own.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/ScriptPictures.h"

namespace {

constexpr int kPotX = 100;
constexpr int kPracticeCardCell = 1;

}  // namespace

void EventScript::buildPracticeEvents() {
    Event* const e = event;
    event->clearEvents();
    nextCount = 1;
    const int targetX = enemyKeys.bounded("Enemy11_BasePos_X");
    const int ground = enemyKeys.bounded("EnemySpawn_Ground");
    const int air = enemyKeys.bounded("EnemySpawn_Air");

    // Game over: the control number only; no continue screen follows.
    appendEvent(false, {new EventDataInitiation_PlayerLife(0, e)},
                {new EventDataDetails_SetEventControlNumber(kGameOverControlNumber, e)});
    buildPauseMenu();
    // The target and the music.
    appendEvent(false, {},
                {new EventDataDetails_AddEnemy(FactoryId::Enemy11, targetX, ground, e),
                 new EventDataDetails_PlayMusic(0, MusicId::Lessons)});
    // Whenever at most one enemy (souls aside) is left, one more pot.
    appendEvent(true, {new EventDataInitiation_RestEnemy(1, e)},
                {new EventDataDetails_AddEnemy2(FactoryId::Pot, -1, kPotX, air, e)});
    // The title card slides in, stays, and slides out as it fades.
    int card[2];
    loadImageGridCached(2, 1, 2, 600, 100, card, "./Graphics/T_Stage.png");
    appendEvent(
        false, {},
        {layerPicture(e, 1, kCardNumberSlot, card[kPracticeCardCell],
                      {.x = 380, .y = 300, .blend = Blend::Alpha, .alpha = 0, .centred = true}),
         new EventDataDetails_PictMove(1, kCardNumberSlot, 20, 350, 300, 100, 255, e), new EventDataDetails_Wait(80),
         new EventDataDetails_PictMove(1, kCardNumberSlot, 40, 240, 300, 100, 0, e)});
}
