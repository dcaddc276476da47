// The cards of the stories fit the screen: on every frame of the enemy introductions, the boss
// cards and the final card, whatever a shown picture draws (its visible pixels, read back from the
// generated image) lies inside the 800 x 600 screen at the position, scale and mirror the script
// gives it then. The curtains that sweep across the screen, and the bosses' own battle pictures
// that their cards show larger than the screen, are left out.
#include <map>
#include <set>

#include "platform/testing.h"
#include "tests/story/StoryTestSupport.h"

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

// Where the picture's visible pixels land on the screen now, as it is drawn (stretched over its
// screen rectangle, mirrored when flipped).
Box onScreen(Picture& p) {
    int w = 0, h = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QueryImageSize(p.handle, &w, &h);
    p.getScreenRect(&x1, &y1, &x2, &y2);
    const Box v = visibleBox(p.handle);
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
    // Plays the built story for the frames and notes every picture that reaches past the screen,
    // once per slot and picture, with the frame and the box.
    void play(ScriptScene& s, int frames, const std::vector<int>& standIns = {}) {
        StoryRecorder r(s);
        for (int kind : standIns) r.standIn(kind);
        const std::map<int, std::string> names = storyPictureNames();
        std::set<std::string> exempt;
        for (const char* file : {"O_BlackOut", "O_WhiteOut", "C_Enemy09", "C_Enemy08_Charge"}) exempt.insert(file);
        for (int f = 0; f < frames; ++f) {
            r.step();
            for (int layer = 1; layer <= 2; ++layer)
                for (int slot = 0; slot < 60; ++slot) {
                    Picture* p = s.ev.picture(layer, slot);
                    if (!p || !shows(*p)) continue;
                    const auto named = names.find(p->handle);
                    const std::string name = named != names.end() ? named->second : "image";
                    if (exempt.count(name)) continue;
                    const Box b = onScreen(*p);
                    if (b.empty || (b.x1 >= 0 && b.y1 >= 0 && b.x2 <= 800 && b.y2 <= 600)) continue;
                    std::string what = "L";  // appended piece by piece: GCC 12 warns on a chain of + here
                    what += std::to_string(layer);
                    what += ':';
                    what += std::to_string(slot);
                    what += ' ';
                    what += name;
                    if (reported_.insert(what).second)
                        ADD_FAILURE() << what << " reaches (" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2
                                      << ") in frame " << r.frame;
                }
        }
    }

private:
    std::set<std::string> reported_;
};

}  // namespace

TEST_F(PlacedPicturesTest, TheEnemyIntroductionsStayOnScreen) {
    for (int checkpoint : {100, 300, 600, 1000, 1400, 2000, 2300}) {
        SCOPED_TRACE(checkpoint);
        ScriptScene s;
        buildAt(s, checkpoint);
        play(s, 700);
    }
}

TEST_F(PlacedPicturesTest, TheBossCardsAndTheFinalCardStayOnScreen) {
    struct Story {
        int checkpoint, previous, frames;
        std::vector<int> standIns;
    };
    const Story stories[] = {
        {1700, 0, 1400, {KindEnemy05, KindEnemy09}},
        {2400, 0, 1400, {KindEnemy07, KindEnemy08}},
        {3000,
         0,
         1450,
         {KindEnemy01, KindEnemy02, KindEnemy03, KindEnemy04, KindEnemy05, KindEnemy06, KindEnemy07, KindEnemy10}},
        {3100, 3000, 2100, {KindEnemy12}},
    };
    for (const Story& st : stories) {
        SCOPED_TRACE(st.checkpoint);
        ScriptScene s;
        buildAt(s, st.checkpoint, st.previous);
        play(s, st.frames, st.standIns);
    }
}
