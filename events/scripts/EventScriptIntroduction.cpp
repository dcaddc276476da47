// The introduction of a new enemy kind at the start of its section: once the field is clear the
// camera slides over, the newcomer comes in, the battle freezes under its card (banner, name,
// introduction line, portrait) and a black curtain closes the scene. Skipped, the newcomer is
// simply added.
#include "events/scripts/EventScript.h"

#include "core/Properties.h"
#include "events/Event.h"
#include "events/EventDataDetails.h"
#include "enemies/EnemyRoster.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventVariables.h"
#include "events/scripts/StorySteps.h"

namespace {

// The card's end lets the battle run again, unless the pause menu is open or on its way: the
// menu's own close lifts the freeze then, and the battle stays still under the menu until it does.
class ThawUnlessPaused : public EventDataDetails {
public:
    explicit ThawUnlessPaused(Event* runner) : runner_(runner) {}
    int run() override {
        if (runner_->freezeFlag && runner_->getVariable(EventVar::PauseMenuState) == 0) *runner_->freezeFlag = 0;
        return 1;
    }

private:
    Event* runner_;
};

// The portrait of each introduced kind (factory ids 0 to 6) and its x before and after its tween.
struct Portrait {
    const char* file;
    int startX;
    int endX;
};
constexpr Portrait kPortraits[] = {
    {"./Graphics/Ev_Neumann.png", 200, 200}, {"./Graphics/Ev_Galbraith.png", 200, 200},
    {"./Graphics/Ev_Enemy03.png", 200, 200}, {"./Graphics/Ev_Dandelion.png", 200, 200},
    {"./Graphics/Ev_Butane.png", 300, 300},  {"./Graphics/Ev_Lemon.png", 200, 200},
    {"./Graphics/Ev_Namo.png", 370, 320},
};
constexpr int kPortraitCount = static_cast<int>(sizeof(kPortraits) / sizeof(kPortraits[0]));

// What the roster says of factory id `id`; an id without a row comes in the air, without plates.
bool onGround(int id) { return enemyRow(id) && enemyRow(id)->onGround; }
bool introducedOnGround(int id) { return enemyRow(id) && enemyRow(id)->introducedOnGround; }
int plateOf(int id) { return enemyRow(id) ? enemyRow(id)->plate : -1; }

}  // namespace

void EventScript::buildEnemyIntroSection(EventData*, int factoryId) {
    const bool skipped = storiesSkipped() || event->checkpoint == event->eventCounter;
    if (skipped) {
        const bool ground = onGround(factoryId);
        const int n = nextCount++;
        StorySteps(appendOnceAt(n), event)
            .addEnemy(factoryId, 500, enemyKeys.bounded(ground ? "EnemySpawn_Ground" : "EnemySpawn_Air"))
            .count(n + 2);
        entryFromWhite = 1;
        return;
    }
    buildSectionEntry(new EventData(), 1);
    auto* intro = new EventData();
    appendEnemyIntroduction(intro, factoryId);
    StorySteps(intro, event).count(nextCount + 1);
    entryFromWhite = 0;
}

void EventScript::appendEnemyIntroduction(EventData* ev, int factoryId) {
    ev->triggers.push_back(new EventDataInitiation_EvCount(nextCount++, event));
    ev->triggers.push_back(new EventDataInitiation_RestEnemy(0, event));
    event->events.push_back(ev);
    const bool ground = introducedOnGround(factoryId);
    const int x = enemyKeys.bounded(ground ? "EnemySpawn_Intro_X_Ground" : "EnemySpawn_Intro_X_Air");
    const int y = enemyKeys.bounded(ground ? "EnemySpawn_Ground" : "EnemySpawn_Air");
    const int plate = plateOf(factoryId);
    const bool platesExist = plate >= 1 && plate < kPlates;

    StorySteps s(ev, event);
    s.control(Controls::BothOff).wait(60).slide(250, 0, 90).wait(120).addEnemy(factoryId, x, y).wait(60);
    s.add(new EventDataDetails_AddEnemyDelay(60, event)).wait(30).zoom(250, 40).wait(40);
    // The battle stands still under the card. The freeze is set and cleared outright rather than
    // toggled: the pause menu writes the same flag, and a pause during the card would otherwise
    // leave the battle frozen once the card has gone. A menu still open at the card's end keeps
    // the freeze until it closes.
    s.freeze(1);
    s.picture(kStoryBannerSlot, "./Graphics/B_Introduction.png", {});
    s.picture(kStoryNameSlot, platesExist ? namePlates[plate] : -1, {.x = 530, .y = 400, .centred = true});
    s.picture(kStoryIntroSlot, platesExist ? introPlates[plate] : -1,
              {.x = 550, .y = 480, .scale = 80, .centred = true});
    s.sound(SoundId::Card);
    if (factoryId >= 0 && factoryId < kPortraitCount) {
        const Portrait& p = kPortraits[factoryId];
        s.picture(kStoryPortraitSlot, p.file, {.x = p.startX, .y = 350, .centred = true});
        s.move(kStoryPortraitSlot, 180, p.endX, 350, 110, 255);
    }
    s.move(kStoryNameSlot, 180, 600, 400, 100, 255).move(kStoryIntroSlot, 180, 500, 480, 80, 255);
    s.move(kStoryLeftoverSlotA, 180, 600, 100, 100, 255).move(kStoryLeftoverSlotB, 180, 650, 600, 100, 255).wait(150);
    s.picture(kCurtainSlot, kBlackOutFile, {.x = 1200, .flip = true});
    s.move(kCurtainSlot, 30, -300, 0, 100, 255).zoom(-1, 0).wait(90);
    s.hide(kStoryBannerSlot).hide(kStoryLeftoverSlotA).hide(kStoryLeftoverSlotB);
    s.hide(kStoryPortraitSlot).hide(kStoryNameSlot).hide(kStoryIntroSlot).add(new ThawUnlessPaused(event));
}
