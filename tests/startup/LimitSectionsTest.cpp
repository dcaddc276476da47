// Every number key a boss section reads, set alone to 0, -1 and the two ends of the int range while
// the section plays: the boss fights on (every one of its attacks shows with the project's keys) and
// no key makes an overflow, an endless loop or an allocation the size of a key. A first run with the
// project's keys notes which keys the section reads and the attack each one first served. Then each
// key in turn takes each value: its attack is started at once, the key keeps the value until a few
// frames after it was read, gets the project's value back, and the next key takes its turn in the
// same battle. The battle is built again when it left its section (the boss beaten, the hero's game
// over, the scene changed) or when a key read only while the section starts waits in vain. The final
// section also plays on to the ending once. Chance is seeded, so a walk plays the same frames each run.
// The saucer's homing missiles never expire on their own and may circle the hero for good: each key's
// window first shoots down those left from earlier windows, so they do not pile up window after window.
#include <fnmatch.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "enemies/Enemy.h"
#include "enemies/Enemy08/Enemy08.h"
#include "enemies/Enemy09/Enemy09.h"
#include "enemies/Enemy09/Enemy09_Missile.h"
#include "enemies/Enemy10/Enemy10.h"
#include "enemies/Enemy12/Enemy12.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "player/Player.h"
#include "tests/startup/LimitGame.h"

namespace {

constexpr int kLimitValues[] = {0, -1, INT_MAX, INT_MIN};
constexpr int kTailFrames = 8;           // frames a key keeps its value after it was first read
constexpr int kWaitFrames = 300;         // frames a key waits to be read (again after one rebuild)
constexpr int kBossGone = 600;           // frames without the boss after which the section is rebuilt
constexpr int kPhaseFrames = 500;        // the boss's life steps down a phase this often
constexpr int kMostPlainFrames = 20000;  // the run with the project's keys ends once every attack showed

// The walks check the game's logic, not its pixels (those are tested with the platform and the
// pictures): their frames are played with the pixels skipped, every draw still placed, clipped and
// checked as before.
struct PixelsSkipped {
    PixelsSkipped() { SetPixelsSkipped(true); }
    ~PixelsSkipped() { SetPixelsSkipped(false); }
    PixelsSkipped(const PixelsSkipped&) = delete;
    PixelsSkipped& operator=(const PixelsSkipped&) = delete;
};

// A boss's attacks by name: which one it is running, and starting one afresh.
struct BossAttacks {
    std::set<std::string> names;
    std::function<const char*(Enemy&)> running;             // nullptr when none
    std::function<void(Enemy&, const std::string&)> start;  // from its first phase, next update
};

template <class Boss> BossAttacks attacksOf(std::vector<std::pair<EnemyActionOf<Boss>, const char*>> attacks) {
    BossAttacks a;
    for (const auto& entry : attacks) a.names.insert(entry.second);
    a.running = [attacks](Enemy& e) -> const char* {
        auto* boss = dynamic_cast<Boss*>(&e);
        if (!boss) return nullptr;
        for (const auto& [action, name] : attacks)
            if (boss->currentAction == action) return name;
        return nullptr;
    };
    a.start = [attacks](Enemy& e, const std::string& which) {
        auto* boss = dynamic_cast<Boss*>(&e);
        if (!boss) return;
        for (const auto& [action, name] : attacks) {
            if (which != name) continue;
            boss->resetAction();
            boss->timeline.clear();
            boss->currentAction = action;
        }
    };
    return a;
}

struct BossSection {
    int checkpoint;
    int bossKind;
    BossAttacks attacks;
};

BossSection section(int checkpoint) {
    switch (checkpoint) {
        case 1700:
            return {1700, KindEnemy09,
                    attacksOf<Enemy09>({{&Enemy09::attackAction, "beam"},
                                        {&Enemy09::callMissile, "missile"},
                                        {&Enemy09::beamBarrage, "barrage"}})};
        case 2400:
            return {2400, KindEnemy08,
                    attacksOf<Enemy08>({{&Enemy08::attackAction, "punch"},
                                        {&Enemy08::attack02, "slam"},
                                        {&Enemy08::attack03, "thrust"},
                                        {&Enemy08::attack04, "charge"},
                                        {&Enemy08::attack06, "jump slam"}})};
        case 3000:
            return {3000, KindEnemy10,
                    attacksOf<Enemy10>({{&Enemy10::attackAction, "cut 1"},
                                        {&Enemy10::attack02, "cut 2"},
                                        {&Enemy10::attack03, "cut 3"},
                                        {&Enemy10::attack04, "gun"},
                                        {&Enemy10::attack05, "dash slash"},
                                        {&Enemy10::attack06, "impact"}})};
        default:
            return {3100, KindEnemy12,
                    attacksOf<Enemy12>({{&Enemy12::attackAction, "arrow"},
                                        {&Enemy12::attack02, "dash"},
                                        {&Enemy12::attack03, "torpedoes"},
                                        {&Enemy12::attack04, "star rain"},
                                        {&Enemy12::attack05, "fan"},
                                        {&Enemy12::attack06, "blast"},
                                        {&Enemy12::attack07, "ring"}})};
    }
}

// True when the walk takes the key "File.properties:key": always, unless TALVRIN_LIMIT_KEYS holds a
// comma-separated list of shell patterns, each matched against the key and the whole name (to walk a
// few keys again without the section's hundreds): a key is taken when a plain pattern matches it (or
// there is none) and no pattern written after a '!' does.
bool walkTakes(const std::string& name) {
    const char* list = std::getenv("TALVRIN_LIMIT_KEYS");
    if (!list || !*list) return true;
    const std::string key = name.substr(name.find(':') + 1);
    const auto matches = [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), key.c_str(), 0) == 0 || fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    };
    std::istringstream patterns(list);
    std::string pattern;
    bool anyPlain = false, taken = false;
    while (std::getline(patterns, pattern, ',')) {
        if (pattern.empty()) continue;
        if (pattern[0] == '!') {
            if (matches(pattern.substr(1))) return false;
            continue;
        }
        anyPlain = true;
        taken = taken || matches(pattern);
    }
    return taken || !anyPlain;
}

// The number map of a "File.properties:key" name, and the key.
std::pair<IntProperties*, std::string> splitKey(const std::string& name) {
    const std::string file = name.substr(0, name.find(':'));
    for (IntProperties* map : {&gameProperties, &battleProperties, &playerProperties, &playerAttackProperties,
                               &skillCommanderProperties, &enemyProperties, &enemyAttackProperties}) {
        if (file == propertiesFileName(map)) return {map, name.substr(name.find(':') + 1)};
    }
    return {nullptr, ""};
}

// The battle of one section, played on deterministic input with the hero kept alive; built again on
// demand. Counts what it did.
class SectionPlay {
public:
    explicit SectionPlay(const BossSection& s) : section_(s) { build(); }

    void build() {
        game_ = std::make_unique<Game>();
        game_->sceneId = SceneIds::Battle;
        game_->changeScene(game_->sceneId);
        ++builds;
        bossGoneFor_ = 0;
        sectionFrame_ = 0;
        boss_.reset();
    }

    // True when the battle has left its section or has been without its boss for a while.
    bool leftSection() {
        auto* battle = dynamic_cast<Battle*>(game_->current);
        if (game_->sceneId != SceneIds::Battle || !battle) return true;
        if (battle->event->checkpoint != section_.checkpoint && sectionFrame_ > 10) return true;
        return bossGoneFor_ > kBossGone;
    }

    void frame() {
        auto* battle = dynamic_cast<Battle*>(game_->current);
        if (battle) steer(*battle);
        ClearRenderTarget(nullptr);
        game_->update();
        PresentFrame();
        ++frames;
        ++sectionFrame_;
        const std::shared_ptr<Enemy> boss = boss_.lock();
        running_ = boss ? section_.attacks.running(*boss) : nullptr;
        if (running_) attacksSeen.insert(running_);
    }

    // The attack the boss ran in the last frame, or "" (none, or no boss).
    std::string runningAttack() const { return running_ ? running_ : ""; }
    // Starts the boss's attack afresh; false without a boss.
    bool startAttack(const std::string& name) {
        const std::shared_ptr<Enemy> boss = boss_.lock();
        if (!boss || boss->dead || boss->dying) return false;
        section_.attacks.start(*boss, name);
        return true;
    }

    // Shoots down the saucer's missiles still flying (each then blasts and goes, as when the hero
    // hits it); the number shot down.
    int shootDownMissiles() {
        auto* battle = dynamic_cast<Battle*>(game_->current);
        int shot = 0;
        if (!battle) return shot;
        for (const auto& e : battle->enemies) {
            auto* missile = dynamic_cast<Enemy09_Missile*>(e.get());
            if (missile && !missile->destroyed && !missile->dead) {
                missile->destroyed = 1;
                ++shot;
            }
        }
        return shot;
    }

    Game& game() { return *game_; }

    std::set<std::string> attacksSeen;
    uint64_t frames = 0;
    int builds = 0;
    bool steering = true;     // false: no input from the play
    bool weakenBoss = false;  // the ending run: the boss goes down at once

private:
    void steer(Battle& battle) {
        const int i = static_cast<int>(frames);
        std::shared_ptr<Enemy> boss;
        for (const auto& e : battle.enemies)
            if (e->getType() == section_.bossKind && !e->dead && !e->dying) boss = e;
        boss_ = boss;
        bossGoneFor_ = boss ? 0 : bossGoneFor_ + 1;
        if (!steering) return;
        // The hero walks back and forth, jumps, attacks, turns the skill sets, and does not die.
        const bool right = (i / 120) % 2 == 0;
        TestSetKey(KeyD, right);
        TestSetKey(KeyA, !right);
        TestSetKey(KeyW, i % 30 == 0 || (i / 40) % 3 == 0);  // in the sky: up a while
        TestSetKey(KeyS, (i / 40) % 3 == 2);
        TestSetMouseButtons(i % 8 < 4 ? MouseLeft : 0);
        TestSetKey(KeySpace, i % 300 == 0);
        if (i % 400 == 200) TestAddWheelNotches(1);
        for (const auto& p : battle.players) {
            if (p->life < p->maxLife) p->life = p->maxLife;
        }
        if (!boss) return;
        if (weakenBoss) {
            HitParams blow;
            blow.damage = boss->life + 100000;
            blow.fatigue = 100000;
            blow.hitGroup = 70 + (i / 10) % 20;
            if (i % 10 == 0 && boss->invincibleTimer <= 0) boss->receiveHit(blow);
            return;
        }
        // The life steps down through its phases (the late attacks open below a share of it) and
        // never runs out, so the boss keeps fighting.
        const int64_t full = std::max(boss->maxLife, 1);
        const int64_t phase = (i / kPhaseFrames) % 4;
        const int64_t floor = full * (phase == 3 ? 5 : 100 - 30 * phase) / 100;
        if (i % kPhaseFrames == 0 || boss->life < full / 20)
            boss->life = static_cast<int32_t>(std::max<int64_t>(floor, 1));
    }

    const BossSection& section_;
    std::unique_ptr<Game> game_;
    std::weak_ptr<Enemy> boss_;
    const char* running_ = nullptr;
    int bossGoneFor_ = 0;
    int sectionFrame_ = 0;
};

// The steps of a section's limit test, in the LimitGame folder.
class SectionWalk {
public:
    // The project's keys, the stories skipped and no sound, the battle starting at the checkpoint,
    // chance seeded with it.
    static void startAt(int checkpoint) {
        TestSeedRandom(static_cast<uint32_t>(checkpoint));
        LimitGame::writeNumberFiles("", {}, {},
                                    {{"Game.properties:startScene", "1"},
                                     {"Battle.properties:Event_Skip", "1"},
                                     {"Battle.properties:Sound_On", "0"},
                                     {"Battle.properties:Music_On", "0"},
                                     {"Battle.properties:debug_EventCount", std::to_string(checkpoint)}});
        loadAllProperties();
    }

    void runSection(int checkpoint) {
        const PixelsSkipped skipped;
        startAt(checkpoint);
        const BossSection s = section(checkpoint);
        SectionPlay play(s);
        playPlain(play, s);
        walkKeys(play);
        TestReleaseAllInput();
        expectEachRefusalLoggedOnce();
    }

private:
    // The section with the project's keys, played until the boss has used every attack: notes every
    // key read and the attack the boss ran in the frame it was first read ("" for none).
    void playPlain(SectionPlay& play, const BossSection& s) {
        while (play.attacksSeen.size() < s.attacks.names.size() && play.frames < kMostPlainFrames) {
            if (play.leftSection()) play.build();
            startRecordingReadKeys();
            play.frame();
            stopRecordingReadKeys();
            for (const std::string& key : recordedReadKeys()) keys_.emplace(key, play.runningAttack());
        }
        std::printf("section %d with the project's keys: %" PRIu64 " frames, %zu keys read, attacks seen:",
                    s.checkpoint, play.frames, keys_.size());
        for (const std::string& a : play.attacksSeen) std::printf(" %s", a.c_str());
        std::printf("\n");
        std::fflush(stdout);
        EXPECT_EQ(play.attacksSeen, s.attacks.names) << "the boss shows every attack";
    }

    // Each read key alone at each limit value, in the running battle.
    void walkKeys(SectionPlay& play) {
        int unread = 0, windows = 0, missiles = 0;
        const uint64_t start = play.frames;
        std::size_t walked = 0;
        for (const auto& [name, attack] : keys_) {
            auto [map, key] = splitKey(name);
            if (!map || !walkTakes(name)) continue;
            ++walked;
            const auto kept = map->find(key);
            const bool hadKey = kept != map->end();
            const int project = hadKey ? kept->second : 0;
            std::printf("%s\n", name.c_str());  // a sanitizer's report ends the run: the last key named is the one
            std::fflush(stdout);
            for (const int value : kLimitValues) {
                SCOPED_TRACE(name + "=" + std::to_string(value));
                ++windows;
                (*map)[key] = value;
                missiles += play.shootDownMissiles();
                startRecordingReadKeys();
                if (!attack.empty()) play.startAttack(attack);
                bool rebuilt = false;
                int waited = 0, tail = -1;
                while (tail < kTailFrames && waited < (rebuilt ? 2 : 1) * kWaitFrames) {
                    if (play.leftSection() || (!rebuilt && waited == kWaitFrames)) {
                        play.build();
                        rebuilt = true;
                    }
                    play.frame();
                    if (tail >= 0 || recordedRead(*map, key)) ++tail;
                    ++waited;
                    if (::testing::Test::HasFailure()) break;
                }
                stopRecordingReadKeys();
                if (hadKey) (*map)[key] = project;
                else map->erase(key);
                unread += tail < 0;
                if (::testing::Test::HasFailure()) return;
            }
        }
        std::printf("%zu of %zu keys at %zu values: %d windows, %d not read in their window, %" PRIu64
                    " frames, %d builds of the section, %d missiles of earlier windows shot down\n",
                    walked, keys_.size(), std::size(kLimitValues), windows, unread, play.frames - start, play.builds,
                    missiles);
        std::fflush(stdout);
    }

    // Each refused value is named in Log.txt once.
    static void expectEachRefusalLoggedOnce() {
        std::istringstream log(readFile("Log.txt"));
        std::map<std::string, int> refusals;
        std::string line;
        while (std::getline(log, line))
            if (line.find("is out of range") != std::string::npos) ++refusals[line.substr(line.find(".properties"))];
        for (const auto& [text, times] : refusals) EXPECT_EQ(times, 1) << text;
        std::printf("%zu refused values named in Log.txt\n", refusals.size());
    }

    std::map<std::string, std::string> keys_;  // "File.properties:key" -> the attack that read it first
};

TEST_F(LimitGame, Section1700Enemy09) { SectionWalk().runSection(1700); }
TEST_F(LimitGame, Section2400Enemy08) { SectionWalk().runSection(2400); }
TEST_F(LimitGame, Section3000Enemy10) { SectionWalk().runSection(3000); }
TEST_F(LimitGame, Section3100FinalBossInTheSky) { SectionWalk().runSection(3100); }

// The final section with the project's keys, the boss struck down as it comes: the ending shows its
// picture, takes the click and the game goes back to the title.
TEST_F(LimitGame, Section3100PlaysOnToTheEnding) {
    const PixelsSkipped skipped;
    SectionWalk::startAt(3100);
    const BossSection s = section(3100);
    SectionPlay play(s);
    play.weakenBoss = true;
    int endingShown = -1;
    for (int i = 0; i < 20000 && play.frames < 20000; ++i) {
        auto* battle = dynamic_cast<Battle*>(play.game().current);
        if (!battle) break;
        if (endingShown < 0 && battle->event->getVariable(EventVar::ChoiceState) == 1) endingShown = i;
        if (endingShown >= 0) {
            play.steering = false;
            TestSetMousePosition(400, 300);
            TestSetMouseButtons(i == endingShown + 80 ? MouseLeft : 0);
        }
        play.frame();
    }
    TestReleaseAllInput();
    EXPECT_GE(endingShown, 0) << "the ending showed";
    EXPECT_EQ(play.game().sceneId, SceneIds::Title);
}

}  // namespace
