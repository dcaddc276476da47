// The three boss sections: the saucer (checkpoint 1700), the giant (2400) and the section of
// Enemy10 (3000). Each tells its boss's arrival as a short scene that ends with the boss's card,
// then clears the stage and adds a fresh boss for the fight with its music and gauge. Skipped (or
// rebuilt after a continue), the boss is added at once. The saucer's missiles and the giant's
// reinforcements are standing events that answer the boss's signal 10.
#include "events/scripts/EventScript.h"

#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/StorySteps.h"

namespace {

// What differs between the cards of the three bosses, and the fight that follows.
struct BossCard {
    const char* background;
    int backgroundScale;
    int plate;
    int nameX, nameY, nameScale, nameAlpha, nameEndX, nameEndY, nameEndScale;
    int introX, introY, introScale, introEndX, introEndY, introEndScale;
    const char* portrait;
    int portraitX, portraitY, portraitScale, portraitEndX, portraitEndY, portraitEndScale;
    bool arrivalSound;
    int music;  // -1: Enemy10's, which depends on Release_All
    int bossId, bossX;
    bool bossOnGround;
    int endOffset;  // the counter after the story: the checkpoint + this
};
constexpr BossCard kEnemy09Card{"./Graphics/B_Introduction.png", 100, 9, 400, 450, 100, 255, 450, 450, 100,
                                550, 540, 80, 500, 540, 80, "./Graphics/C_Enemy09.png", 450, 250, 150, 400, 250, 150,
                                false, 6, 8, 500, false, 4};
constexpr BossCard kEnemy08Card{"./Graphics/B_Introduction.png", 100, 8, 400, 450, 100, 255, 450, 450, 100,
                                550, 540, 80, 500, 540, 80, "./Graphics/C_Enemy08_Charge.png", 800, 200, 150, 750, 200,
                                150, false, 7, 7, 1000, false, 4};
constexpr BossCard kEnemy10Card{"./Graphics/O_WhiteOut.png", 400, 10, 450, 450, 100, 0, 450, 450, 120,
                                350, 540, 80, 350, 540, 100, "./Graphics/Ev_Takeshi.png", 400, 320, 100, 400, 320, 120,
                                true, -1, 9, 500, true, 3};

int bossMusic(const BossCard& b) {
    if (b.music >= 0) return b.music;
    return battleKeys.plain("Release_All") == 0 ? 20 : 5;
}
int bossY(const BossCard& b) { return enemyKeys.bounded(b.bossOnGround ? "EnemySpawn_Ground" : "EnemySpawn_Air"); }

// The card and the start of the fight: the closing steps of every boss story, built while the
// counter still holds the section's checkpoint.
void appendBossCard(EventScript& script, StorySteps& s, const BossCard& b) {
    constexpr int kCurtain = EventScript::kCurtainSlot;
    s.picture(0, b.background, 0, 0, b.backgroundScale, 0, 255, 0, 0);
    s.picture(11, script.namePlates[b.plate], b.nameX, b.nameY, b.nameScale, 0, b.nameAlpha, 1, 0);
    s.picture(12, script.introPlates[b.plate], b.introX, b.introY, b.introScale, 0, 255, 1, 0);
    s.picture(10, b.portrait, b.portraitX, b.portraitY, b.portraitScale, 0, 255, 1, 0);
    s.move(10, 180, b.portraitEndX, b.portraitEndY, b.portraitEndScale, 255);
    s.move(11, 180, b.nameEndX, b.nameEndY, b.nameEndScale, 255);
    s.move(12, 180, b.introEndX, b.introEndY, b.introEndScale, 255);
    if (b.arrivalSound) s.sound(610);
    s.wait(150).picture(kCurtain, "./Graphics/O_BlackOut.png", 1200, 0, 100, 0, 255, 0, 1);
    s.move(kCurtain, 30, -300, 0, 100, 255).zoom(-1, 0).music(bossMusic(b)).setVar(EventVar::BossGauge, 1).wait(90);
    s.hide(0).hide(1).hide(2).hide(10).hide(11).hide(12).vanish(KindEveryEnemy).addEnemy(b.bossId, b.bossX, bossY(b));
    s.count(script.event->eventCounter + b.endOffset).setVar(EventVar::HideHud, 0);
    script.entryFromWhite = 0;
}

}  // namespace

// The boss section's skip form: the boss, the counter two on, its music and its gauge.
bool EventScript::buildSkippedBoss(int bossId, int x, int y, int music) {
    const bool skipped = storiesSkipped() || event->checkpoint == event->eventCounter;
    if (!skipped) return false;
    const int n = nextCount++;
    StorySteps(appendOnceAt(n), event).addEnemy(bossId, x, y).count(n + 2).music(music).setVar(EventVar::BossGauge, 1);
    entryFromWhite = 1;
    return true;
}

// The first step of the saucer's and the giant's stories: the HUD goes, then the section entry
// lifts the white screen the previous section's exit left.
void EventScript::buildBossStoryEntry() {
    auto* ev = new EventData();
    StorySteps(ev, event).setVar(EventVar::HideHud, 1);
    buildSectionEntry(ev, 1);
}

void EventScript::buildEnemy09BossSection() {
    nextCount = event->eventCounter + 1;
    const BossCard& card = kEnemy09Card;
    if (!buildSkippedBoss(card.bossId, card.bossX, bossY(card), bossMusic(card))) {
        buildBossStoryEntry();
        StorySteps s(appendOnceAt(nextCount++), event);
        s.control(8).stopMusic().wait(30).addEnemy(4, 770, enemyKeys.bounded("EnemySpawn_Ground")).slide(450, 0, 180);
        s.enemyMethod(KindEnemy05, 0).wait(300).slide(200, 0, 240).wait(300).addEnemy(8, 550, 350).wait(10);
        s.enemyMethod(KindEnemy09, 0).sound(603).wait(60).slide(200, -500, 300).wait(200).sound(604).wait(160);
        appendBossCard(*this, s, card);
    }
    buildMissileLaunchEvent();
}

void EventScript::buildEnemy08BossSection() {
    nextCount = event->eventCounter + 1;
    const BossCard& card = kEnemy08Card;
    if (!buildSkippedBoss(card.bossId, card.bossX, bossY(card), bossMusic(card))) {
        const int ground = enemyKeys.bounded("EnemySpawn_Ground");
        buildBossStoryEntry();
        auto* ev = appendOnceAt(nextCount++);
        StorySteps s(ev, event);
        s.control(8).stopMusic();
        appendWipeIn(ev);
        s.wait(30).slide(-50, 0, 0).zoom(200, 0).placePlayer(335, 800).addEnemy(6, 270, ground).addEnemy(7, 950, ground);
        s.enemyMethod(KindEnemy07, 0).enemyMethod(KindEnemy08, 0).playerMethod(202).wait(60);
        appendWipeOut(ev);
        s.wait(180).zoom(150, 240).slide(100, 0, 240).wait(60).sound(606).wait(300).slide(200, 0, 60).wait(80);
        s.sound(604).wait(160);
        appendBossCard(*this, s, card);
    }
    buildMinionSummonEvent();
}

void EventScript::buildEnemy10BossSection() {
    nextCount = event->eventCounter + 1;
    const BossCard& card = kEnemy10Card;
    if (buildSkippedBoss(card.bossId, card.bossX, bossY(card), bossMusic(card))) return;
    const int ground = enemyKeys.bounded("EnemySpawn_Ground");
    StorySteps s(appendOnceAt(nextCount++), event);
    s.control(8).stopMusic().placePlayer(200, 800).setVar(EventVar::HideHud, 1);
    // Every ordinary kind stands frozen on the ground: factory id, x, kind.
    const int crowd[7][3] = {{4, 850, KindEnemy05}, {0, 550, KindEnemy01}, {1, 420, KindEnemy02}, {2, 800, KindEnemy03},
                             {3, 450, KindEnemy04}, {5, 900, KindEnemy06}, {6, 950, KindEnemy07}};
    for (const auto& [id, x, kind] : crowd) s.addEnemy(id, x, ground).enemyMethod(kind, 10);
    s.wait(30).move(kCurtainSlot, 90, 0, 0, 400, 0).wait(60).slide(450, 0, 240).wait(240).wait(60).sound(608);
    s.addEnemy(9, 650, 500).enemyMethod(KindEnemy10, 10).slide(450, -300, 240).wait(210).sound(609).wait(30);
    s.slide(450, -350, 420).wait(120).zoom(200, 420).wait(440);
    appendBossCard(*this, s, card);
}

void EventScript::buildMissileLaunchEvent() {
    appendEvent(true, {new EventDataInitiation_EventCoop(KindEnemy09, 10, event)},
                {new EventDataDetails_AddEnemy2(48, 0, 0, 0, event)});
}

void EventScript::buildMinionSummonEvent() {
    appendEvent(true, {new EventDataInitiation_EventCoop(KindEnemy08, 10, event)},
                {new EventDataDetails_AddEnemy2(6, 0, -100, -600, event)});
}
