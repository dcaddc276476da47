// Shared pieces of the story tests: a recorder that plays a built script frame by frame in the
// event tests' bare scene and writes down, with the frame it happened in, everything a story shows
// and sends: the counter, the variables, the freeze flag, the input switches, which picture each
// slot shows or hides, the music, the enemies it adds and the scripted calls they receive.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "screen/Picture.h"
#include "tests/events/EventTestKit.h"  // StubEnemy
#include "tests/menus/MusicById.h"
#include "tests/sections/SectionsTestSupport.h"

// The story's pictures, so a slot's image handle can be named by its file.
inline std::map<int, std::string> storyPictureNames() {
    std::map<int, std::string> names;
    const char* files[] = {"O_BlackOut",       "O_WhiteOut",   "B_Introduction", "Ev_Talvrin",    "Ev_Opening01",
                           "Ev_Opening02",     "Ev_Opening03", "Ev_Opening04",   "Ev_Opening05",  "Ev_Opening06",
                           "Ev_Opening07",     "Ev_Opening08", "Ev_Neumann",     "Ev_Galbraith",  "Ev_Enemy03",
                           "Ev_Dandelion",     "Ev_Butane",    "Ev_Lemon",       "Ev_Namo",       "C_Enemy09",
                           "C_Enemy08_Charge", "Ev_Takeshi",   "Ev_Placebo",     "Ev_TalvrinSky", "Ev_TakeshiSky",
                           "Ev_TrueED",        "T_Score"};
    for (const char* f : files) {
        const int h = loadImageCached("./Graphics/" + std::string(f) + ".png");
        if (h != -1) names[h] = f;
    }
    int cells[14];
    loadImageGridCached(14, 1, 14, 600, 150, cells, "./Graphics/T_Name.png");
    for (int i = 0; i < 14; ++i) names[cells[i]] = "name" + std::to_string(i);
    loadImageGridCached(14, 1, 14, 600, 75, cells, "./Graphics/T_Introduction.png");
    for (int i = 0; i < 14; ++i) names[cells[i]] = "intro" + std::to_string(i);
    loadImageGridCached(6, 1, 6, 600, 100, cells, "./Graphics/T_Stage.png");
    for (int i = 0; i < 6; ++i) names[cells[i]] = "stage" + std::to_string(i);
    loadImageGridCached(2, 1, 2, 400, 50, cells, "./Graphics/T_OpeningSelect.png");
    for (int i = 0; i < 2; ++i) names[cells[i]] = "choice" + std::to_string(i);
    return names;
}

// A stand-in that writes every scripted call it receives into a shared log, in the order received.
struct RecordingStandIn : StubEnemy {
    std::vector<std::string>* calls;
    RecordingStandIn(int kind, std::vector<std::string>* log) : StubEnemy(kind), calls(log) {}
    void runEventMethod(int code) override {
        StubEnemy::runEventMethod(code);
        calls->push_back("method " + std::to_string(getType()) + " " + std::to_string(code));
    }
};

class StoryRecorder {
public:
    using Entry = std::pair<int, std::string>;

    explicit StoryRecorder(ScriptScene& s) : s_(s), names_(storyPictureNames()) {
        stopAllMusic();  // whatever an earlier scene left playing
        snapshot();
    }

    // Puts a recording stand-in of this kind at the head of the enemy list: the scripted calls for
    // the kind reach it first, and a signal raised on it is what the story's trigger reads.
    StubEnemy& standIn(int kind) {
        auto e = std::make_shared<RecordingStandIn>(kind, &calls_);
        s_.enemies.push_front(e);
        ++knownEnemies_;
        return *e;
    }

    // One frame: the runner, then the layers (their tweens advance while drawn), then the log.
    void step() {
        ++frame;
        s_.input.readFrame();
        s_.ev.update();
        s_.ev.draw();
        record();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    // Frames until the entry is logged (at most limit); true when it is.
    bool runUntil(const std::string& what, int limit) {
        for (int i = 0; i < limit && frameOf(what) < 0; ++i) step();
        return frameOf(what) >= 0;
    }

    // The first frame the entry was logged in, or -1; counted from `from` (frame 1 = the first step).
    int frameOf(const std::string& what, int from = 0) const {
        for (const Entry& e : log)
            if (e.first >= from && e.second == what) return e.first;
        return -1;
    }
    int countOf(const std::string& what) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const Entry& e) { return e.second == what; }));
    }
    // Every entry that starts with the prefix, in order, without frames.
    std::vector<std::string> entries(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const Entry& e : log)
            if (e.second.rfind(prefix, 0) == 0) out.push_back(e.second);
        return out;
    }
    // The frame of every entry that starts with the prefix.
    std::vector<int> framesOf(const std::string& prefix) const {
        std::vector<int> out;
        for (const Entry& e : log)
            if (e.second.rfind(prefix, 0) == 0) out.push_back(e.first);
        return out;
    }

    int frame = 0;
    std::vector<Entry> log;

private:
    struct Slot {
        int handle = -1;
        bool visible = false;
    };

    void note(const std::string& what) { log.emplace_back(frame, what); }

    std::string nameOf(int handle) const {
        const auto it = names_.find(handle);
        return it != names_.end() ? it->second : handle == -1 ? "none" : "image";
    }

    Slot slotOf(int layer, int i) const {
        Picture* p = s_.ev.picture(layer, i);
        if (!p || p->vacant) return {};
        return {p->handle, p->visible != 0};
    }

    void snapshot() {
        counter_ = s_.ev.eventCounter;
        for (int i = 0; i < 50; ++i) vars_[i] = s_.ev.getVariable(i);
        freeze_ = s_.freeze;
        keys_ = s_.input.keysEnabled;
        mouse_ = s_.input.mouseEnabled;
        for (int layer = 1; layer <= 2; ++layer)
            for (int i = 0; i < 60; ++i) slots_[layer - 1][i] = slotOf(layer, i);
        music_ = MusicById::playing();
        playerHidden_ = s_.player().noDraw;
    }

    void record() {
        if (s_.ev.eventCounter != counter_) note("count " + std::to_string(s_.ev.eventCounter));
        for (int i = 0; i < 50; ++i)
            if (s_.ev.getVariable(i) != vars_[i])
                note("var " + std::to_string(i) + " = " + std::to_string(s_.ev.getVariable(i)));
        if (s_.freeze != freeze_) note("freeze " + std::to_string(s_.freeze));
        if (s_.input.keysEnabled != keys_) note(std::string("keys ") + (s_.input.keysEnabled ? "on" : "off"));
        if (s_.input.mouseEnabled != mouse_) note(std::string("mouse ") + (s_.input.mouseEnabled ? "on" : "off"));
        for (int layer = 1; layer <= 2; ++layer)
            for (int i = 0; i < 60; ++i) {
                const Slot now = slotOf(layer, i), was = slots_[layer - 1][i];
                std::string at = "L";
                at += std::to_string(layer);
                at += ':';
                at += std::to_string(i);
                at += ' ';
                if (now.visible && (!was.visible || now.handle != was.handle)) note(at + nameOf(now.handle));
                if (!now.visible && was.visible) note(at + "hidden");
            }
        if (MusicById::playing() != music_) {
            const auto ids = MusicById::playing();
            note(ids.empty() ? "music off" : "music " + std::to_string(ids.back()));
        }
        if (s_.player().noDraw != playerHidden_) note(s_.player().noDraw ? "player hidden" : "player shown");
        size_t index = 0;
        for (const auto& e : s_.enemies)
            if (index++ >= knownEnemies_) note("enemy " + std::to_string(e->getType()));
        knownEnemies_ = s_.enemies.size();
        for (const std::string& call : calls_) note(call);
        calls_.clear();
        snapshot();
    }

    ScriptScene& s_;
    std::map<int, std::string> names_;
    int counter_ = 0;
    int vars_[50] = {};
    uint8_t freeze_ = 0, keys_ = 1, mouse_ = 1, playerHidden_ = 0;
    Slot slots_[2][60];
    std::vector<int> music_;
    size_t knownEnemies_ = 0;
    std::vector<std::string> calls_;
};

// The keys of a played story: stories on, sound off, music on (so the recorder hears it), the
// spawn heights known; no save files' best score and the skip setting off.
class StoryTest : public ::testing::Test {
protected:
    ScopedProperties battleKeys{battleProperties,
                                {{"Event_Skip", 0},
                                 {"Event_Talvrin_Skip", 0},
                                 {"Release_All", 0},
                                 {"Sound_On", 0},
                                 {"Music_On", 1},
                                 {"debug_EventCount", 0}}};
    ScopedProperties enemyKeys{enemyProperties,
                               {{"EnemySpawn_Ground", 850},
                                {"EnemySpawn_Air", 500},
                                {"EnemySpawn_Intro_X_Ground", 900},
                                {"EnemySpawn_Intro_X_Air", 950}}};
    MusicById music;

    // Builds the section of the checkpoint as the battle does when the section before it ends (the
    // runner's checkpoint still holds an earlier one, so the story is shown unless skipped).
    static void buildAt(ScriptScene& s, int checkpoint, int previous = 0) {
        s.ev.eventCounter = checkpoint;
        s.ev.checkpoint = previous;
        s.script->eventCountLoaded = 1;
        s.script->buildStageEvents();
    }

    void SetUp() override {
        savedSettings_ = settingRecords;
        savedOthers_ = othersValues;
        if (!settingRecords.empty()) settingRecords[0].value = 0;
        if (othersValues.size() > 1) othersValues[1] = 0;
        TestReleaseAllInput();
    }
    void TearDown() override {
        settingRecords = savedSettings_;
        othersValues = savedOthers_;
        TestReleaseAllInput();
    }

private:
    std::vector<SettingRecord> savedSettings_;
    std::vector<int32_t> savedOthers_;
};
