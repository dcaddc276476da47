// The cards of the stories fit the screen: on every frame of the opening, the enemy introductions,
// the boss cards, the prayer's portrait, the final card and the ending, whatever a shown picture draws
// (its visible pixels, read back from the generated image; of the giant's card, which crops its
// body, its head and eye) lies inside the 800 x 600 screen at the position, scale and mirror the
// script gives it then; so do the scaled pictures of the title once its menu has come in. The curtains that sweep across the screen are left out. Each story names the
// pictures it must have checked, so that a missing picture (or no data at all) fails rather than
// passing with nothing looked at.
#include <map>
#include <set>

#include "platform/testing.h"
#include "tests/story/StoryTestSupport.h"
#include "tools/datagen/AssetTable.h"

namespace {

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 one past the last visible pixel
    bool empty = true;
};

// The box of an image's pixels that show (alpha above 8), once per handle.
Box visibleBox(int handle) {
    static std::map<int, Box> boxes;
    const auto known = boxes.find(handle);
    if (known != boxes.end()) return known->second;
    int w = 0, h = 0;
    QueryImageSize(handle, &w, &h);
    Box b{w, h, 0, 0, true};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((TestReadImagePixel(handle, x, y) >> 24) > 8) {
                b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x + 1), b.y2 = std::max(b.y2, y + 1);
                b.empty = false;
            }
    boxes[handle] = b;
    return b;
}

// The part of a picture that must stay on the screen: its visible pixels, or for a card that crops
// its picture by design (the giant's charge pose, whose body runs past the screen), the part that
// must show whole.
Box mustShow(int handle, const std::string& name) {
    if (name == "C_Enemy08_Charge") {
        const PictureBox& head = kGiantChargeHead;
        return Box{head.x1, head.y1, head.x2, head.y2, false};
    }
    return visibleBox(handle);
}

// Where that part lands on the screen now, as the picture is drawn (stretched over its screen
// rectangle, mirrored when flipped).
Box onScreen(Picture& p, const std::string& name) {
    int w = 0, h = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QueryImageSize(p.handle, &w, &h);
    p.getScreenRect(&x1, &y1, &x2, &y2);
    const Box v = mustShow(p.handle, name);
    if (v.empty || w <= 0 || h <= 0) return v;
    const float sx = float(x2 - x1) / float(w), sy = float(y2 - y1) / float(h);
    Box b;
    b.empty = false;
    b.x1 = p.flip ? x2 - int(float(v.x2) * sx) : x1 + int(float(v.x1) * sx);
    b.x2 = p.flip ? x2 - int(float(v.x1) * sx) : x1 + int(float(v.x2) * sx);
    b.y1 = y1 + int(float(v.y1) * sy);
    b.y2 = y1 + int(float(v.y2) * sy);
    return b;
}

bool shows(const Picture& p) {
    const bool blended = p.blendMode >= 1 && p.blendMode <= 3;
    return !p.vacant && p.visible == 1 && p.handle != -1 && !(blended && p.alpha < 1.0f);
}

class PlacedPicturesTest : public StoryTest {
protected:
    // Plays the built story for the frames and, from frame `from` on, notes every picture that
    // reaches past the screen, once per slot and picture, with the frame and the box. With `only`,
    // just those slots (layer * 100 + slot) are looked at.
    void play(ScriptScene& s, StoryRecorder& r, int frames, int from = 0, const std::set<int>& only = {}) {
        for (int f = 0; f < frames; ++f) {
            r.step();
            if (r.frame >= from) checkFrame(s, r.frame, only);
        }
    }
    void play(ScriptScene& s, int frames, const std::vector<int>& standIns = {}) {
        StoryRecorder r(s);
        for (int kind : standIns) r.standIn(kind);
        play(s, r, frames);
    }

    // Fails the test for each of the pictures ("L<layer>:<slot> <name>") that no frame showed and
    // checked since the last call.
    void expectChecked(const std::vector<std::string>& pictures) {
        for (const std::string& p : pictures)
            EXPECT_TRUE(checked_.count(p)) << p << " was never checked (are the pictures made?)";
        checked_.clear();
    }

private:
    void checkFrame(ScriptScene& s, int frame, const std::set<int>& only) {
        static const std::map<int, std::string> names = [] {
            std::map<int, std::string> n = storyPictureNames();
            for (const char* f : {"O_RedOut", "T_Title_Logo", "T_TopScore", "Ev_BrellowayLogo"}) {
                const int h = loadImageCached("./Graphics/" + std::string(f) + ".png");
                if (h != -1) n[h] = f;
            }
            return n;
        }();
        for (int layer = 1; layer <= 2; ++layer)
            for (int slot = 0; slot < 60; ++slot) {
                if (!only.empty() && !only.count(layer * 100 + slot)) continue;
                Picture* p = s.ev.picture(layer, slot);
                if (!p || !shows(*p)) continue;
                const auto named = names.find(p->handle);
                const std::string name = named != names.end() ? named->second : "image";
                if (name == "O_BlackOut" || name == "O_WhiteOut" || name == "O_RedOut") continue;  // curtains
                const Box b = onScreen(*p, name);
                if (b.empty) continue;
                std::string what = "L";  // appended piece by piece: GCC 12 warns on a chain of + here
                what += std::to_string(layer);
                what += ':';
                what += std::to_string(slot);
                what += ' ';
                what += name;
                checked_.insert(what);
                if (b.x1 >= 0 && b.y1 >= 0 && b.x2 <= 800 && b.y2 <= 600) continue;
                if (reported_.insert(what).second)
                    ADD_FAILURE() << what << " reaches (" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2
                                  << ") in frame " << frame;
            }
    }

    std::set<std::string> reported_, checked_;
};

}  // namespace

TEST_F(PlacedPicturesTest, TheEnemyIntroductionsStayOnScreen) {
    // The checkpoint, and the portrait and name plate its story must show.
    const std::vector<std::pair<int, std::vector<std::string>>> stories = {
        {100, {"L1:10 Ev_Neumann", "L1:11 name1"}}, {300, {"L1:10 Ev_Galbraith", "L1:11 name2"}},
        {600, {"L1:10 Ev_Enemy03", "L1:11 name3"}}, {1000, {"L1:10 Ev_Dandelion", "L1:11 name4"}},
        {1400, {"L1:10 Ev_Butane", "L1:11 name5"}}, {2000, {"L1:10 Ev_Lemon", "L1:11 name6"}},
        {2300, {"L1:10 Ev_Namo", "L1:11 name7"}},
    };
    for (const auto& [checkpoint, card] : stories) {
        SCOPED_TRACE(checkpoint);
        ScriptScene s;
        buildAt(s, checkpoint);
        play(s, 700);
        expectChecked(card);
    }
}

// A later game's choice to watch or skip the story (each button grows to 120 % under the mouse), then,
// skipped, the hero's card with its caption at 80 %.
TEST_F(PlacedPicturesTest, TheOpeningsChoiceAndTheHerosCardStayOnScreen) {
    othersValues.assign(3, 0);
    othersValues[1] = 4200;  // a best score: the choice is offered
    ScriptScene s;
    s.script->buildStageEvents();
    StoryRecorder r(s);
    play(s, r, 60);
    for (const int y : {250, 350}) {
        TestSetMousePosition(400, y);
        play(s, r, 20);
    }
    TestSetMouseButtons(1);  // on SKIP
    play(s, r, 1);
    TestSetMouseButtons(0);
    play(s, r, 1200);
    expectChecked({"L2:5 choice0", "L2:6 choice1", "L1:10 Ev_Talvrin", "L1:11 name0", "L1:12 intro0"});
}

TEST_F(PlacedPicturesTest, TheBossCardsAndTheFinalCardStayOnScreen) {
    struct Story {
        int checkpoint, previous, frames;
        std::vector<int> standIns;
        std::vector<std::string> cards;  // what the story must have shown and checked
    };
    const Story stories[] = {
        {1700, 0, 1400, {KindEnemy05, KindEnemy09}, {"L1:10 C_Enemy09", "L1:11 name9", "L1:12 intro9"}},
        {2400, 0, 1400, {KindEnemy07, KindEnemy08}, {"L1:10 C_Enemy08_Charge", "L1:11 name8", "L1:12 intro8"}},
        {3000,
         0,
         1450,
         {KindEnemy01, KindEnemy02, KindEnemy03, KindEnemy04, KindEnemy05, KindEnemy06, KindEnemy07, KindEnemy10},
         {"L1:10 Ev_Takeshi", "L1:12 intro10"}},
        {3100,
         3000,
         2100,
         {KindEnemy12},
         {"L1:10 Ev_TakeshiSky", "L1:13 Ev_TalvrinSky", "L1:11 name12", "L1:14 name11"}},
    };
    for (const Story& st : stories) {
        SCOPED_TRACE(st.checkpoint);
        ScriptScene s;
        buildAt(s, st.checkpoint, st.previous);
        play(s, st.frames, st.standIns);
        expectChecked(st.cards);
    }
}

// The prayer's portrait of the healer, at 120 %, after Enemy10's defeat.
TEST_F(PlacedPicturesTest, ThePrayersPortraitStaysOnScreen) {
    ScriptScene s;
    s.ev.eventCounter = 3001;
    s.ev.setVariable(EventVar::BossGauge, 1);
    s.script->buildPrayerSequence();
    StoryRecorder r(s);
    for (int kind = KindEnemy07; kind >= KindEnemy01; --kind) r.standIn(kind);
    r.standIn(KindEnemy10).eventSignal = 20;
    play(s, r, 7300);
    expectChecked({"L1:10 Ev_Placebo"});
}

// The ending's score word and score, at 80 %, after the final boss falls.
TEST_F(PlacedPicturesTest, TheEndingsScoreStaysOnScreen) {
    ScopedProperties keys{battleProperties, {{"Event_Skip", 1}}};
    ScriptScene s;
    buildAt(s, 3100, 3000);
    StoryRecorder r(s);
    r.step();
    StubEnemy& boss = r.standIn(KindEnemy12);  // after the set-up's clearing of the stage
    s.score.score = 123456;
    r.run(50);
    boss.eventSignal = 5;
    r.run(80);
    boss.eventSignal = 10;
    play(s, r, 2600);
    expectChecked({"L2:21 Ev_TrueED", "L2:22 T_Score", "L2:23 image"});
}

// The title's scaled pictures once the menu has come in: the logo, the best score's word and digits
// at 50 % and the maker's logo at 50 %. (Its backdrop, hero and portrait slide past the edges by design.)
TEST_F(PlacedPicturesTest, TheTitlesScaledPicturesStayOnScreen) {
    ScriptScene s;
    s.script->buildTitleEvents();
    StoryRecorder r(s);
    r.run(10);
    s.ev.eventCounter = EventCount::TitleStartClick;
    play(s, r, 300, 200, {235, 240, 247, 248});
    expectChecked({"L2:35 Ev_BrellowayLogo", "L2:40 T_Title_Logo", "L2:47 T_TopScore", "L2:48 image"});
}
