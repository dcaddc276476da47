// The prayer after Enemy10's defeat: the curtain closes, the hero stands by the fallen Enemy10,
// then each of the seven ordinary kinds prays alone on a stage of its own, the screen flashes, a
// portrait is shown and the camera pulses before the curtain closes and the counter moves to the
// final section. Once the curtain has closed the skills are saved, and not again when the battle
// ends. Skipped, only the curtain, the saving and the move to the final section remain.
#include "events/scripts/EventScript.h"

#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyRoster.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/StorySteps.h"

namespace {

// The praying kinds in order: factory id (its kind is the roster's), and the stage each prays on.
struct Prayer {
    int factoryId;
    int stage;
};
constexpr Prayer kPrayers[] = {
    {0, 4}, {1, 3}, {2, 6}, {3, 4}, {4, 6}, {5, 1}, {6, 3},
};
int kindOf(const Prayer& p) { return enemyRow(p.factoryId)->kind; }

}  // namespace

void EventScript::buildPrayerSequence() {
    auto* ev = appendEvent(false, {new EventDataInitiation_EventCoop(KindEnemy10, 20, event)}, {});
    StorySteps s(ev, event);
    s.stopMusic().control(8);
    appendWipeIn(ev);
    if (storiesSkipped()) {
        s.wait(60).follow(0).setVar(EventVar::HideHud, 1).setVar(EventVar::BossGauge, 0);
        s.setVar(EventVar::SaveSkills, 1).setVar(EventVar::NoSkillSave, 1).count(EventCount::FinalSection);
        return;
    }
    s.wait(60).setVar(EventVar::HideHud, 1).setVar(EventVar::BossGauge, 0);
    s.setVar(EventVar::SaveSkills, 1).setVar(EventVar::NoSkillSave, 1);

    // The hero by the fallen Enemy10; the camera draws near, then the picture goes black.
    const int ground = enemyKeys.bounded("EnemySpawn_Ground");
    s.placePlayer(450, ground).placeEnemy(0, 600, ground).playerMethod(203).wait(60);
    appendWipeOut(ev);
    s.wait(120).music(14).wait(180).slide(150, 0, 120).zoom(150, 120).wait(180).wait(180);
    appendFadeToBlack(ev);
    s.hidePlayer(true);

    // The seven prayers, each while the previous one's enemy vanishes behind the black.
    for (size_t i = 0; i < std::size(kPrayers); ++i) {
        const Prayer& p = kPrayers[i];
        s.stage(p.stage).zoom(200, 0).slide(170, 0, 0);
        if (i > 0) s.vanish(kindOf(kPrayers[i - 1]));
        s.addEnemy(p.factoryId, 650, ground).enemyMethod(kindOf(p), 20).wait(30);
        appendFadeFromBlack(ev);
        s.wait(30).slide(170, -100, 120).wait(240).slide(170, -150, 60).zoom(150, 60).wait(150);
        appendFadeToBlack(ev);
    }

    // Back on the section's stage: a white flash.
    s.stage(2).hidePlayer(false).vanish(kindOf(kPrayers[std::size(kPrayers) - 1])).slide(150, 0, 0).zoom(150, 0);
    appendFadeFromBlack(ev);
    s.follow(4).wait(240);
    appendFadeToWhite(ev);
    s.wait(60);
    appendFadeFromWhite(ev);
    s.wait(120).wait(180);

    // The portrait.
    s.slide(-200, 0, 120).music(15).wait(180).zoom(200, 180).wait(380).sound(604).wait(100);
    s.slide(-160, 0, 60).zoom(300, 60).wait(60);
    s.picture(0, "./Graphics/B_Introduction.png", 0, 0, 100, 1, 255, 0, 0);
    s.picture(10, "./Graphics/Ev_Placebo.png", 300, 400, 120, 1, 255, 1, 0);
    s.move(10, 180, 250, 400, 120, 255).zoom(200, 0).slide(-200, 0, 0).wait(180);
    s.move(10, 60, 250, 400, 120, 0).move(0, 60, 0, 0, 100, 0).wait(60).hide(10).hide(0);

    // The camera pulses, draws back, and the curtain closes.
    s.wait(600).zoom(200, 120).wait(120).zoom(240, 120).wait(120).zoom(180, 120).wait(120).zoom(260, 60).wait(300);
    s.slide(0, 0, 120).zoom(120, 120).wait(180);
    appendWipeIn(ev);
    s.follow(0).count(EventCount::FinalSection);
}
