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

constexpr int kPreHeaven = 8, kHeaven = 7;
constexpr int kFinalBossId = 11;
constexpr int kFightCardSlot = 18;

}  // namespace

void EventScript::buildFinalBossSection() {
    const int c = event->eventCounter;
    nextCount = c + 1;
    const bool skipped = storiesSkipped() || event->checkpoint == event->eventCounter;
    int stageCards[6];
    loadImageGridCached(6, 1, 6, 600, 100, stageCards, "./Graphics/T_Stage.png");
    StorySteps s(appendOnceAt(nextCount++), event);

    if (skipped) {
        const int music = battleKeys.plain("Release_All") == 0 ? 20 : 8;
        s.setVar(EventVar::SkyMode, 1).vanish(KindEveryEnemy).stage(kHeaven).zoom(100, 0);
        s.addEnemy(kFinalBossId, 700, 500).music(music).setVar(EventVar::HideHud, 0);
        s.setVar(EventVar::BossGauge, 1).setVar(EventVar::NoTitleCard, 1).control(7).count(c + 3);
    } else {
        s.control(8).music(13).setVar(EventVar::HideHud, 1).setVar(EventVar::BossGauge, 1);
        s.setVar(EventVar::NoTitleCard, 1).wait(120);
        // The sky: the scene's final boss below, the hero (replaced by the flying hero next frame).
        s.stage(kPreHeaven).setVar(EventVar::SkyMode, 1).vanish(KindEveryEnemy).addEnemy(kFinalBossId, 700, 800);
        s.placePlayer(300, 50).wait(5).zoom(-1, 0).slide(250, -600, 1).follow(4).wait(60);
        s.placePlayer(400, 680).enemyMethod(KindEnemy12, 0).playerMethod(204);
        appendWipeOut(s.event());
        s.wait(1200).sound(604).wait(160);
        // The card: the hero on the left, the final boss on the right.
        s.picture(0, "./Graphics/B_Introduction.png", 0, 0, 100, 0, 255, 0, 0);
        s.picture(13, "./Graphics/Ev_TalvrinSky.png", -100, 450, 150, 0, 255, 1, 0);
        s.picture(14, namePlates[11], 230, 100, 100, 0, 255, 1, 0);
        s.picture(15, introPlates[11], 150, 190, 80, 0, 255, 1, 0);
        s.move(13, 240, 0, 450, 150, 255).move(14, 240, 280, 100, 100, 255).move(15, 240, 100, 190, 80, 255);
        s.picture(10, "./Graphics/Ev_TakeshiSky.png", 700, 450, 150, 0, 255, 1, 0);
        s.picture(11, namePlates[12], 720, 100, 100, 0, 255, 1, 0);
        s.picture(12, introPlates[12], 550, 190, 80, 0, 255, 1, 0);
        s.move(10, 240, 600, 450, 150, 255).move(11, 240, 670, 100, 100, 255).move(12, 240, 600, 190, 80, 255);
        s.wait(200).picture(kCurtainSlot, "./Graphics/O_BlackOut.png", 1200, 0, 100, 0, 255, 0, 1);
        s.move(kCurtainSlot, 30, -300, 0, 100, 255).zoom(-1, 0).music(8).wait(90);
        s.hide(0).hide(1).hide(2);
        for (int slot = 10; slot <= 15; ++slot) s.hide(slot);
        s.vanish(KindEveryEnemy).stage(kHeaven).zoom(100, 0).addEnemy(kFinalBossId, 700, 500).count(c + 3);
        s.setVar(EventVar::HideHud, 0).control(7);
    }
    // The fight card.
    s.control(7).picture(kFightCardSlot, stageCards[2], 380, 300, 100, 1, 0, 1, 0);
    s.move(kFightCardSlot, 20, 350, 300, 100, 255).wait(100).move(kFightCardSlot, 20, 350, 300, 120, 0).wait(50).wait(60);
    entryFromWhite = 0;
}
