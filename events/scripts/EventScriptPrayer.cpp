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
    {FactoryId::Enemy01, StageId::Countryside}, {FactoryId::Enemy02, StageId::Skyscraper},
    {FactoryId::Enemy03, StageId::WheatFields}, {FactoryId::Enemy04, StageId::Countryside},
    {FactoryId::Enemy05, StageId::WheatFields}, {FactoryId::Enemy06, StageId::Apartments},
    {FactoryId::Enemy07, StageId::Skyscraper},
};
// The signal Enemy10 raises when its defeat has played out, and the reaction with which an enemy prays.
constexpr uint8_t kEnemy10Fallen = 20;
constexpr int kPray = 20;
int kindOf(const Prayer& p) { return enemyRow(p.factoryId)->kind; }

}  // namespace

void EventScript::buildPrayerSequence() {
    auto* ev = appendEvent(false, {new EventDataInitiation_EventCoop(KindEnemy10, kEnemy10Fallen, event)}, {});
    StorySteps s(ev, event);
    s.stopMusic().control(Controls::BothOff);
    appendWipeIn(ev);
    if (storiesSkipped()) {
        s.wait(60).follow(CameraFollow::Limited).setVar(EventVar::HideHud, 1).setVar(EventVar::BossGauge, 0);
        s.setVar(EventVar::SaveSkills, 1).setVar(EventVar::NoSkillSave, 1).count(EventCount::FinalSection);
        return;
    }
    s.wait(60).setVar(EventVar::HideHud, 1).setVar(EventVar::BossGauge, 0);
    s.setVar(EventVar::SaveSkills, 1).setVar(EventVar::NoSkillSave, 1);

    // The hero by the fallen Enemy10; the camera draws near, then the picture goes black.
    const int ground = enemyKeys.bounded("EnemySpawn_Ground");
    s.placePlayer(450, ground).placeEnemy(0, 600, ground).playerMethod(HeroMethod::PrayAndAscend).wait(60);
    appendWipeOut(ev);
    s.wait(120).music(MusicId::PrayerVigil).wait(180).slide(150, 0, 120).zoom(150, 120).wait(180).wait(180);
    appendFadeToBlack(ev);
    s.hidePlayer(true);

    // The seven prayers, each while the previous one's enemy vanishes behind the black.
    for (size_t i = 0; i < std::size(kPrayers); ++i) {
        const Prayer& p = kPrayers[i];
        s.stage(p.stage).zoom(200, 0).slide(170, 0, 0);
        if (i > 0) s.vanish(kindOf(kPrayers[i - 1]));
        s.addEnemy(p.factoryId, 650, ground).enemyMethod(kindOf(p), kPray).wait(30);
        appendFadeFromBlack(ev);
        s.wait(30).slide(170, -100, 120).wait(240).slide(170, -150, 60).zoom(150, 60).wait(150);
        appendFadeToBlack(ev);
    }

    // Back on the section's stage: a white flash.
    s.stage(StageId::Cube).hidePlayer(false).vanish(kindOf(kPrayers[std::size(kPrayers) - 1]));
    s.slide(150, 0, 0).zoom(150, 0);
    appendFadeFromBlack(ev);
    s.follow(CameraFollow::Stay).wait(240);
    appendFadeToWhite(ev);
    s.wait(60);
    appendFadeFromWhite(ev);
    s.wait(120).wait(180);

    // The portrait.
    s.slide(-200, 0, 120).music(MusicId::PrayerPortrait).wait(180).zoom(200, 180).wait(380);
    s.sound(SoundId::CardWhoosh).wait(100).slide(-160, 0, 60).zoom(300, 60).wait(60);
    s.picture(kStoryBannerSlot, "./Graphics/B_Introduction.png", {.blend = Blend::Alpha});
    s.picture(kStoryPortraitSlot, "./Graphics/Ev_Placebo.png",
              {.x = 300, .y = 400, .scale = 120, .blend = Blend::Alpha, .centred = true});
    s.move(kStoryPortraitSlot, 180, 250, 400, 120, 255).zoom(200, 0).slide(-200, 0, 0).wait(180);
    s.move(kStoryPortraitSlot, 60, 250, 400, 120, 0).move(kStoryBannerSlot, 60, 0, 0, 100, 0).wait(60);
    s.hide(kStoryPortraitSlot).hide(kStoryBannerSlot);

    // The camera pulses, draws back, and the curtain closes.
    s.wait(600).zoom(200, 120).wait(120).zoom(240, 120).wait(120).zoom(180, 120).wait(120).zoom(260, 60).wait(300);
    s.slide(0, 0, 120).zoom(120, 120).wait(180);
    appendWipeIn(ev);
    s.follow(CameraFollow::Limited).count(EventCount::FinalSection);
}
