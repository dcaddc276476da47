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
    {"./Graphics/Ev_Neumann.png", 200, 200},   {"./Graphics/Ev_Galbraith.png", 200, 200},
    {"./Graphics/Ev_Enemy03.png", 200, 200},   {"./Graphics/Ev_Dandelion.png", 200, 200},
    {"./Graphics/Ev_Butane.png", 300, 300},    {"./Graphics/Ev_Lemon.png", 200, 200},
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
    s.control(8).wait(60).slide(250, 0, 90).wait(120).addEnemy(factoryId, x, y).wait(60);
    s.add(new EventDataDetails_AddEnemyDelay(60, event)).wait(30).zoom(250, 40).wait(40);
    // The battle stands still under the card. The freeze is set and cleared outright rather than
    // toggled: the pause menu writes the same flag, and a pause during the card would otherwise
    // leave the battle frozen once the card has gone. A menu still open at the card's end keeps
    // the freeze until it closes.
    s.freeze(1);
    s.picture(0, "./Graphics/B_Introduction.png", 0, 0, 100, 0, 255, 0, 0);
    s.picture(11, platesExist ? namePlates[plate] : -1, 530, 400, 100, 0, 255, 1, 0);
    s.picture(12, platesExist ? introPlates[plate] : -1, 550, 480, 80, 0, 255, 1, 0);
    s.sound(601);
    if (factoryId >= 0 && factoryId < kPortraitCount) {
        const Portrait& p = kPortraits[factoryId];
        s.picture(10, p.file, p.startX, 350, 100, 0, 255, 1, 0).move(10, 180, p.endX, 350, 110, 255);
    }
    s.move(11, 180, 600, 400, 100, 255).move(12, 180, 500, 480, 80, 255);
    s.move(1, 180, 600, 100, 100, 255).move(2, 180, 650, 600, 100, 255).wait(150);
    s.picture(kCurtainSlot, "./Graphics/O_BlackOut.png", 1200, 0, 100, 0, 255, 0, 1);
    s.move(kCurtainSlot, 30, -300, 0, 100, 255).zoom(-1, 0).wait(90);
    s.hide(0).hide(1).hide(2).hide(10).hide(11).hide(12).add(new ThawUnlessPaused(event));
}
