// The whole game in one headless run of the real frame loop with the real data: the start screen,
// the title's new game, the opening, every section from checkpoint 0 through the introductions and
// the bosses, the prayer, the final fight in the sky and the ending, and back to the title. The
// scripts run in full; only the fights are ended by a helper that defeats every enemy a while
// after it has appeared, keeps the hero standing, and walks him to each door. Every checkpoint
// passed is recorded, and each story scene is saved to out/ (story_*.png).
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/SettingRecord.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"
#include "scenes/Battle.h"
#include "scenes/Title.h"
#include "tests/menus/MenuTestSupport.h"
#include "tests/support/KeyCodes.h"
#include "tests/enemies/Fighters.h"

namespace {

constexpr int kFinalCheckpoint = 3100;
// Frames a fighter is left alone after it came in, so that it shows itself and acts a little.
constexpr int kFirstBlow = 30;
// Frames the hero walks towards a door before he is placed on it (a wall may be in the way).
constexpr int kDoorWalk = 300;

// A story picture to save once it has stood in its slot for a while.
struct StoryScene {
    int layer, slot;
    std::string file;  // under ./Graphics, without .png
    std::string shot;
    int handle = -1;
    int seenFor = 0;
    bool saved = false;
};

class WholeGame : public MenuTest {
protected:
    std::vector<StoryScene> scenes{
        {1, 5, "Ev_Opening01", "story_opening_1"},      {1, 5, "Ev_Opening02", "story_opening_2"},
        {1, 5, "Ev_Opening03", "story_opening_3"},      {1, 5, "Ev_Opening04", "story_opening_4"},
        {1, 5, "Ev_Opening05", "story_opening_5"},      {1, 5, "Ev_Opening06", "story_opening_6"},
        {1, 5, "Ev_Opening07", "story_opening_7"},      {1, 5, "Ev_Opening08", "story_opening_8"},
        {1, 10, "Ev_Talvrin", "story_hero_card"},       {1, 10, "Ev_Neumann", "story_intro_enemy01"},
        {1, 10, "Ev_Galbraith", "story_intro_enemy02"}, {1, 10, "Ev_Enemy03", "story_intro_enemy03"},
        {1, 10, "Ev_Dandelion", "story_intro_enemy04"}, {1, 10, "Ev_Butane", "story_intro_enemy05"},
        {1, 10, "Ev_Lemon", "story_intro_enemy06"},     {1, 10, "Ev_Namo", "story_intro_enemy07"},
        {1, 10, "C_Enemy09", "story_boss_enemy09"},     {1, 10, "C_Enemy08_Charge", "story_boss_enemy08"},
        {1, 10, "Ev_Takeshi", "story_boss_enemy10"},    {1, 10, "Ev_Placebo", "story_prayer_portrait"},
        {1, 13, "Ev_TalvrinSky", "story_final_card"},
    };
    std::vector<int> checkpoints;
    std::map<int, int> prayersSaved;  // kind -> saved
    std::vector<std::string> saved;
    int frames = 0, defeated = 0, doorFallbacks = 0;

    void SetUp() override {
        MenuTest::SetUp();
        for (StoryScene& s : scenes) s.handle = loadImageCached("./Graphics/" + s.file + ".png");
    }

    void save(const std::string& name) {
        shot(name + ".png");
        saved.push_back(name);
    }

    // The story pictures that have stood in their slots for 130 frames (faded in, before they go).
    void saveStoryScenes(Event& ev) {
        for (StoryScene& s : scenes) {
            Picture* p = ev.picture(s.layer, s.slot);
            const bool showing = p && !p->vacant && p->visible && p->handle == s.handle;
            s.seenFor = showing ? s.seenFor + 1 : 0;
            if (s.seenFor == 130 && !s.saved) {
                save(s.shot);
                s.saved = true;
            }
        }
    }
};

// The fight helper: in play, every fighter is struck down once it has been in the battle for a
// while (a blow that empties its life, so it dies as in a fight, drops its souls and its signals
// follow), again every 10 frames until it falls; the hero is kept at full life.
class FightHelper {
public:
    void step(Battle& battle, int& defeated) {
        for (const auto& p : battle.players) p->life = p->maxLife;
        // Only in play: never an actor of a story scene (input off or the HUD hidden).
        if (!battle.input->keysEnabled || battle.event->getVariable(EventVar::HideHud) != 0) return;
        for (const auto& e : battle.enemies) {
            if (!isFighter(*e) || e->dying || e->dead) continue;
            const int a = age_[e]++;
            if (a < kFirstBlow || a % 10 != 0 || e->invincibleTimer > 0) continue;
            HitParams blow;
            blow.damage = e->life + 100000;
            blow.fatigue = 100000;
            blow.hitGroup = 70 + (a / 10) % 20;
            e->receiveHit(blow);
            defeated += e->life <= 0;
        }
    }

private:
    std::map<std::weak_ptr<Enemy>, int, std::owner_less<std::weak_ptr<Enemy>>> age_;
};

}  // namespace

TEST_F(WholeGame, FromTheTitleThroughEveryStoryAndBossToTheEndingAndBackToTheTitle) {
    Game game;
    game.start();
    game.frameFloorMicroseconds = 0;
    ScopedProperties quiet{battleProperties, {{"Sound_On", 0}, {"Music_On", 0}}};
    ASSERT_EQ(game.sceneId, SceneIds::Title);
    ScriptedMouse mouse([&] {
        EXPECT_TRUE(game.runFrame());
        return 0;
    });

    // The title: the start screen, then the menu's battle entry.
    mouse.run(40);
    mouse.click(400, 300);
    mouse.run(120);
    mouse.click(100, 175);
    ASSERT_TRUE(mouse.runUntil([&] { return game.sceneId == SceneIds::Battle; }, 40));

    FightHelper helper;
    std::shared_ptr<Enemy> door;
    int doorFrames = 0, endingShown = -1, skyFrames = 0, shownScore = -1;
    bool skySaved = false, fightCardSaved = false, clicked = false;

    while (game.sceneId == SceneIds::Battle && frames < 120000) {
        auto* battle = dynamic_cast<Battle*>(game.current);
        ASSERT_NE(battle, nullptr);
        Event& ev = *battle->event;
        if (checkpoints.empty() || checkpoints.back() != ev.checkpoint) {
            checkpoints.push_back(ev.checkpoint);
            std::printf("checkpoint %d from battle frame %d\n", ev.checkpoint, frames);
            std::fflush(stdout);
        }
        helper.step(*battle, defeated);
        // The hero walks to the door once it stands (placed on it when the way is blocked).
        door.reset();
        for (const auto& e : battle->enemies)
            if (e->getType() == KindStageDoor && !e->dead) door = e;
        Player& hero = *battle->players.front();
        const float dx = door ? door->getPosition().x1 - hero.getPosition().x1 : 0.0f;
        TestSetKey(kRightKey, door && dx > 10);
        TestSetKey(kLeftKey, door && dx < -10);
        doorFrames = door ? doorFrames + 1 : 0;
        if (doorFrames == kDoorWalk) {
            hero.setPosition(door->getPosition());
            ++doorFallbacks;
        }
        // The ending picture takes the click once the score is shown.
        if (ev.checkpoint == kFinalCheckpoint && ev.getVariable(EventVar::ChoiceState) == 1) {
            if (endingShown < 0) endingShown = frames;
            shownScore = ev.getVariable(EventVar::FinalScore);
            if (frames == endingShown + 70) save("story_ending");
            if (frames == endingShown + 80) TestSetMousePosition(400, 300);
            if (frames == endingShown + 81) TestSetMouseButtons(1);
            if (frames == endingShown + 82) {
                TestSetMouseButtons(0);
                clicked = true;
            }
        }

        ++frames;
        ASSERT_TRUE(game.runFrame());
        if (game.sceneId != SceneIds::Battle) break;

        saveStoryScenes(ev);
        if (ev.checkpoint == 3000 && battle->players.front()->noDraw == 1) {  // the prayers: the hero hidden
            for (const auto& e : battle->enemies) {
                const int kind = e->getType();
                if (kind < KindEnemy01 || kind > KindEnemy07 || e->dead) continue;
                if (++prayersSaved[kind] == 300) save("story_prayer_" + std::to_string(kind - KindEnemy01 + 1));
            }
        }
        Picture* card = ev.picture(1, 18);
        if (ev.checkpoint == kFinalCheckpoint && !fightCardSaved && card && card->visible && card->alpha >= 255.0f) {
            save("story_final_fight_card");
            fightCardSaved = true;
        }
        if (ev.checkpoint == kFinalCheckpoint && ev.eventCounter == 3103 && ++skyFrames == 400 && !skySaved) {
            save("story_final_fight");
            skySaved = true;
        }
    }
    TestReleaseAllInput();
    std::printf("whole game: %d battle frames, %d blows that felled a fighter, %d door placements; checkpoints:",
                frames, defeated, doorFallbacks);
    for (int c : checkpoints) std::printf(" %d", c);
    std::printf("\nsaved:");
    for (const auto& s : saved) std::printf(" %s", s.c_str());
    std::printf("\n");

    std::vector<int> expected;
    for (int c = 0; c <= kFinalCheckpoint; c += 100) expected.push_back(c);
    EXPECT_EQ(checkpoints, expected);
    for (const StoryScene& s : scenes) EXPECT_TRUE(s.saved) << s.shot;
    EXPECT_TRUE(fightCardSaved);
    EXPECT_TRUE(skySaved);

    // The finished game: the ending's click, the title again, the best score kept.
    for (int kind = KindEnemy01; kind <= KindEnemy07; ++kind) EXPECT_GE(prayersSaved[kind], 300) << kind;
    EXPECT_TRUE(clicked);
    ASSERT_EQ(game.sceneId, SceneIds::Title);
    mouse.run(40);
    ASSERT_NE(dynamic_cast<Title*>(game.current), nullptr);
    save("story_title_again");
    EXPECT_TRUE(std::filesystem::exists("Others.sav"));
    EXPECT_EQ(othersValues.at(1), shownScore) << "the score the ending showed is kept as the best score";
}
