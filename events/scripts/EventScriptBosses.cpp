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

// Where a card's picture starts, or where its tween ends: its centre and its size in percent.
struct CardPlace {
    int x, y, scale;
};

// What differs between the cards of the three bosses, and the fight that follows.
struct BossCard {
    const char* background;
    int backgroundScale;
    int plate;  // the boss's cell of the plate sheets
    CardPlace nameStart;
    int nameAlpha;
    CardPlace nameEnd;
    CardPlace introStart, introEnd;
    const char* portrait;
    CardPlace portraitStart, portraitEnd;
    bool arrivalSound;
    int music;  // -1: Enemy10's, which depends on Release_All
    int bossId, bossX;
    bool bossOnGround;
    int endOffset;  // the counter after the story: the checkpoint + this
};
constexpr BossCard kEnemy09Card{.background = "./Graphics/B_Introduction.png",
                                .backgroundScale = 100,
                                .plate = 9,
                                .nameStart = {400, 450, 100},
                                .nameAlpha = 255,
                                .nameEnd = {450, 450, 100},
                                .introStart = {550, 540, 80},
                                .introEnd = {500, 540, 80},
                                .portrait = "./Graphics/C_Enemy09.png",
                                .portraitStart = {450, 250, 150},
                                .portraitEnd = {400, 250, 150},
                                .arrivalSound = false,
                                .music = MusicId::Enemy09Fight,
                                .bossId = FactoryId::Enemy09,
                                .bossX = 500,
                                .bossOnGround = false,
                                .endOffset = 4};
constexpr BossCard kEnemy08Card{.background = "./Graphics/B_Introduction.png",
                                .backgroundScale = 100,
                                .plate = 8,
                                .nameStart = {400, 450, 100},
                                .nameAlpha = 255,
                                .nameEnd = {450, 450, 100},
                                .introStart = {550, 540, 80},
                                .introEnd = {500, 540, 80},
                                .portrait = "./Graphics/C_Enemy08_Charge.png",
                                .portraitStart = {800, 200, 150},
                                .portraitEnd = {750, 200, 150},
                                .arrivalSound = false,
                                .music = MusicId::Enemy08Fight,
                                .bossId = FactoryId::Enemy08,
                                .bossX = 1000,
                                .bossOnGround = false,
                                .endOffset = 4};
constexpr BossCard kEnemy10Card{.background = EventScript::kWhiteOutFile,
                                .backgroundScale = 400,
                                .plate = 10,
                                .nameStart = {450, 450, 100},
                                .nameAlpha = 0,
                                .nameEnd = {450, 450, 120},
                                .introStart = {350, 540, 80},
                                .introEnd = {350, 540, 100},
                                .portrait = "./Graphics/Ev_Takeshi.png",
                                .portraitStart = {400, 320, 100},
                                .portraitEnd = {400, 320, 120},
                                .arrivalSound = true,
                                .music = -1,
                                .bossId = FactoryId::Enemy10,
                                .bossX = 500,
                                .bossOnGround = true,
                                .endOffset = 3};

// The signal with which the saucer asks for a missile and the giant for a minion.
constexpr uint8_t kBossCallSignal = 10;
// The scripted reaction that freezes an ordinary enemy where it stands; Enemy10 answers any code with
// its advent.
constexpr int kStandFrozen = 10;
constexpr int kEnemy10Advent = 10;

int bossMusic(const BossCard& b) {
    if (b.music >= 0) return b.music;
    return battleKeys.plain("Release_All") == 0 ? MusicId::LastBattle : MusicId::Enemy10Released;
}
int bossY(const BossCard& b) { return enemyKeys.bounded(b.bossOnGround ? "EnemySpawn_Ground" : "EnemySpawn_Air"); }
PictureLook centredAt(const CardPlace& p, int alpha = 255) {
    return {.x = p.x, .y = p.y, .scale = p.scale, .alpha = alpha, .centred = true};
}
void moveTo(StorySteps& s, int slot, const CardPlace& p) { s.move(slot, 180, p.x, p.y, p.scale, 255); }

// The card and the start of the fight: the closing steps of every boss story, built while the
// counter still holds the section's checkpoint.
void appendBossCard(EventScript& script, StorySteps& s, const BossCard& b) {
    constexpr int kCurtain = EventScript::kCurtainSlot;
    constexpr int kBanner = EventScript::kStoryBannerSlot, kPortrait = EventScript::kStoryPortraitSlot;
    constexpr int kName = EventScript::kStoryNameSlot, kIntro = EventScript::kStoryIntroSlot;
    s.picture(kBanner, b.background, {.scale = b.backgroundScale});
    s.picture(kName, script.namePlates[b.plate], centredAt(b.nameStart, b.nameAlpha));
    s.picture(kIntro, script.introPlates[b.plate], centredAt(b.introStart));
    s.picture(kPortrait, b.portrait, centredAt(b.portraitStart));
    moveTo(s, kPortrait, b.portraitEnd);
    moveTo(s, kName, b.nameEnd);
    moveTo(s, kIntro, b.introEnd);
    if (b.arrivalSound) s.sound(SoundId::Shine);
    s.wait(150).picture(kCurtain, EventScript::kBlackOutFile, {.x = 1200, .flip = true});
    s.move(kCurtain, 30, -300, 0, 100, 255).zoom(-1, 0).music(bossMusic(b)).setVar(EventVar::BossGauge, 1).wait(90);
    s.hide(kBanner).hide(EventScript::kStoryLeftoverSlotA).hide(EventScript::kStoryLeftoverSlotB);
    s.hide(kPortrait).hide(kName).hide(kIntro).vanish(KindEveryEnemy).addEnemy(b.bossId, b.bossX, bossY(b));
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
        s.control(Controls::BothOff).stopMusic().wait(30);
        s.addEnemy(FactoryId::Enemy05, 770, enemyKeys.bounded("EnemySpawn_Ground")).slide(450, 0, 180);
        s.enemyMethod(KindEnemy05, 0).wait(300).slide(200, 0, 240).wait(300);
        s.addEnemy(FactoryId::Enemy09, 550, 350).wait(10);
        s.enemyMethod(KindEnemy09, 0).sound(SoundId::SaucerSignal).wait(60).slide(200, -500, 300).wait(200);
        s.sound(SoundId::CardWhoosh).wait(160);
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
        s.control(Controls::BothOff).stopMusic();
        appendWipeIn(ev);
        s.wait(30).slide(-50, 0, 0).zoom(200, 0).placePlayer(335, 800);
        s.addEnemy(FactoryId::Enemy07, 270, ground).addEnemy(FactoryId::Enemy08, 950, ground);
        s.enemyMethod(KindEnemy07, 0).enemyMethod(KindEnemy08, 0).playerMethod(HeroMethod::WaitingPose).wait(60);
        appendWipeOut(ev);
        s.wait(180).zoom(150, 240).slide(100, 0, 240).wait(60).sound(SoundId::Heartbeat).wait(300).slide(200, 0, 60);
        s.wait(80).sound(SoundId::CardWhoosh).wait(160);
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
    s.control(Controls::BothOff).stopMusic().placePlayer(200, 800).setVar(EventVar::HideHud, 1);
    // Every ordinary kind stands frozen on the ground: factory id, x, kind.
    const int crowd[7][3] = {{FactoryId::Enemy05, 850, KindEnemy05}, {FactoryId::Enemy01, 550, KindEnemy01},
                             {FactoryId::Enemy02, 420, KindEnemy02}, {FactoryId::Enemy03, 800, KindEnemy03},
                             {FactoryId::Enemy04, 450, KindEnemy04}, {FactoryId::Enemy06, 900, KindEnemy06},
                             {FactoryId::Enemy07, 950, KindEnemy07}};
    for (const auto& [id, x, kind] : crowd) s.addEnemy(id, x, ground).enemyMethod(kind, kStandFrozen);
    s.wait(30).move(kCurtainSlot, 90, 0, 0, 400, 0).wait(60).slide(450, 0, 240).wait(240).wait(60);
    s.sound(SoundId::Appear).addEnemy(FactoryId::Enemy10, 650, 500).enemyMethod(KindEnemy10, kEnemy10Advent);
    s.slide(450, -300, 240).wait(210).sound(SoundId::Bell).wait(30);
    s.slide(450, -350, 420).wait(120).zoom(200, 420).wait(440);
    appendBossCard(*this, s, card);
}

void EventScript::buildMissileLaunchEvent() {
    appendEvent(true, {new EventDataInitiation_EventCoop(KindEnemy09, kBossCallSignal, event)},
                {new EventDataDetails_AddEnemy2(FactoryId::Missile, 0, 0, 0, event)});
}

void EventScript::buildMinionSummonEvent() {
    appendEvent(true, {new EventDataInitiation_EventCoop(KindEnemy08, kBossCallSignal, event)},
                {new EventDataDetails_AddEnemy2(FactoryId::Enemy07, 0, -100, -600, event)});
}
