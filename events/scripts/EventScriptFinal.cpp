// The final section: the battle turns to the sky. On the story path the stage becomes the sky
// before heaven, the hero (now flying) and the final boss play their scene, both are introduced on
// one card, and behind a black curtain the stage becomes heaven and a fresh final boss is placed.
// The skip path sets the same fight up at once. Both end with the fight card. Variable 24 holds the
// section's own title card, door and exit back for good: the section ends only through the ending.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/scripts/StorySteps.h"

namespace {

constexpr int kFinalBossId = FactoryId::Enemy12;
constexpr int kFightCardSlot = 18;
// Layer-1 slots of the hero's half of the card (the final boss's half takes the story slots).
constexpr int kHeroPortraitSlot = 13, kHeroNameSlot = 14, kHeroIntroSlot = 15;
// The plate cells of the hero in the sky and of the final boss.
constexpr int kSkyHeroPlate = 11, kFinalBossPlate = 12;

}  // namespace

void EventScript::buildFinalBossSection() {
    const int c = event->eventCounter;
    nextCount = c + 1;
    const bool skipped = storiesSkipped() || event->checkpoint == event->eventCounter;
    int stageCards[6];
    loadImageGridCached(6, 1, 6, 600, 100, stageCards, "./Graphics/T_Stage.png");
    StorySteps s(appendOnceAt(nextCount++), event);

    if (skipped) {
        const int music = battleKeys.plain("Release_All") == 0 ? MusicId::LastBattle : MusicId::FinalFight;
        s.setVar(EventVar::SkyMode, 1).vanish(KindEveryEnemy).stage(StageId::Heaven).zoom(100, 0);
        s.addEnemy(kFinalBossId, 700, 500).music(music).setVar(EventVar::HideHud, 0);
        s.setVar(EventVar::BossGauge, 1).setVar(EventVar::NoTitleCard, 1).control(Controls::BothOn).count(c + 3);
    } else {
        s.control(Controls::BothOff).music(MusicId::FinalStory).setVar(EventVar::HideHud, 1);
        s.setVar(EventVar::BossGauge, 1).setVar(EventVar::NoTitleCard, 1).wait(120);
        // The sky: the scene's final boss below, the hero (replaced by the flying hero next frame).
        s.stage(StageId::PreHeaven).setVar(EventVar::SkyMode, 1).vanish(KindEveryEnemy);
        s.addEnemy(kFinalBossId, 700, 800);
        s.placePlayer(300, 50).wait(5).zoom(-1, 0).slide(250, -600, 1).follow(CameraFollow::Stay).wait(60);
        s.placePlayer(400, 680).enemyMethod(KindEnemy12, 0).playerMethod(HeroMethod::RiseToSky);
        appendWipeOut(s.event());
        s.wait(1200).sound(SoundId::CardWhoosh).wait(160);
        // The card: the hero on the left, the final boss on the right.
        s.picture(kStoryBannerSlot, "./Graphics/B_Introduction.png", {});
        s.picture(kHeroPortraitSlot, "./Graphics/Ev_TalvrinSky.png",
                  {.x = -100, .y = 450, .scale = 150, .centred = true});
        s.picture(kHeroNameSlot, namePlates[kSkyHeroPlate], {.x = 230, .y = 100, .centred = true});
        s.picture(kHeroIntroSlot, introPlates[kSkyHeroPlate], {.x = 150, .y = 190, .scale = 80, .centred = true});
        s.move(kHeroPortraitSlot, 240, 0, 450, 150, 255).move(kHeroNameSlot, 240, 280, 100, 100, 255);
        s.move(kHeroIntroSlot, 240, 100, 190, 80, 255);
        s.picture(kStoryPortraitSlot, "./Graphics/Ev_TakeshiSky.png",
                  {.x = 700, .y = 450, .scale = 150, .centred = true});
        s.picture(kStoryNameSlot, namePlates[kFinalBossPlate], {.x = 720, .y = 100, .centred = true});
        s.picture(kStoryIntroSlot, introPlates[kFinalBossPlate], {.x = 550, .y = 190, .scale = 80, .centred = true});
        s.move(kStoryPortraitSlot, 240, 600, 450, 150, 255).move(kStoryNameSlot, 240, 670, 100, 100, 255);
        s.move(kStoryIntroSlot, 240, 600, 190, 80, 255);
        s.wait(200).picture(kCurtainSlot, kBlackOutFile, {.x = 1200, .flip = true});
        s.move(kCurtainSlot, 30, -300, 0, 100, 255).zoom(-1, 0).music(MusicId::FinalFight).wait(90);
        s.hide(kStoryBannerSlot).hide(kStoryLeftoverSlotA).hide(kStoryLeftoverSlotB);
        for (const int slot :
             {kStoryPortraitSlot, kStoryNameSlot, kStoryIntroSlot, kHeroPortraitSlot, kHeroNameSlot, kHeroIntroSlot}) {
            s.hide(slot);
        }
        s.vanish(KindEveryEnemy).stage(StageId::Heaven).zoom(100, 0).addEnemy(kFinalBossId, 700, 500).count(c + 3);
        s.setVar(EventVar::HideHud, 0).control(Controls::BothOn);
    }
    // The fight card.
    s.control(Controls::BothOn);
    s.picture(kFightCardSlot, stageCards[2], {.x = 380, .y = 300, .blend = Blend::Alpha, .alpha = 0, .centred = true});
    s.move(kFightCardSlot, 20, 350, 300, 100, 255)
        .wait(100)
        .move(kFightCardSlot, 20, 350, 300, 120, 0)
        .wait(50)
        .wait(60);
    entryFromWhite = 0;
}
