// The tutorial's pages turned with Enter in the real scene and script: a page turns when Enter
// goes down, so a press held on, however long, turns one page, and each new press turns the next.
#include <vector>

#include "events/Event.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace {

constexpr int kSpaceKey = 0x39;  // switches the skill set; the player tests it as a key press

// Frames [from, to) during which a key is held, counted from the first frame a page waits.
struct Hold {
    int key, from, to;
};

class TutorialPages : public TrainingSceneTest {
protected:
    // Frames until the counter reaches `counter` (at most limit); true when it does.
    static bool runUntil(Tutorial& scene, int counter, int limit) {
        for (int f = 0; f < limit && scene.event->eventCounter < counter; ++f) step(scene);
        return scene.event->eventCounter >= counter;
    }
    // From the start to the page that waits at `counter`: 1 (the first page) or 6 (the page after
    // the training fight, whose next page turns after a wait of only 10 frames). The fight itself is
    // played in PlayThroughTest; here the training enemy is taken off the field.
    static void reach(Tutorial& scene, int counter) {
        ASSERT_TRUE(runUntil(scene, 1, 20));
        const int afterTap[] = {20, 200, 300, 20};  // frames each page takes to move the counter on
        for (int page = 1; page < counter && page <= 4; ++page) {
            tap(scene, kEnterKey);
            ASSERT_TRUE(runUntil(scene, page + 1, afterTap[page - 1])) << "page " << page;
        }
        if (counter < 6) return;
        scene.enemies.clear();
        ASSERT_TRUE(runUntil(scene, 6, 300));
    }
};

}  // namespace

TEST_F(TutorialPages, OnePressOfEnterTurnsOnePage) {
    struct Case {
        const char* name;
        int counter;  // the page waiting when the keys go down
        std::vector<Hold> holds;
        int pagesTurned;
    };
    const Case cases[] = {
        {"Enter held for 30 frames on the first page", 1, {{kEnterKey, 0, 30}}, 1},
        {"Enter held for 30 frames after the fight", 6, {{kEnterKey, 0, 30}}, 1},
        {"two short presses after the fight", 6, {{kEnterKey, 0, 1}, {kEnterKey, 20, 21}}, 2},
        {"Enter held while another key is tapped", 6, {{kEnterKey, 0, 30}, {kSpaceKey, 15, 16}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestReleaseAllInput();
        Tutorial scene;
        reach(scene, c.counter);
        if (HasFatalFailure()) return;
        ASSERT_EQ(scene.event->eventCounter, c.counter);
        // Long enough for a lesson page turned by a second press to move the counter on.
        for (int f = 0; f < 300; ++f) {
            for (const int key : {kEnterKey, kSpaceKey}) {
                bool down = false;
                for (const Hold& h : c.holds) down = down || (h.key == key && h.from <= f && f < h.to);
                TestSetKey(key, down);
            }
            ASSERT_EQ(step(scene), 0) << "frame " << f;
        }
        EXPECT_EQ(scene.event->eventCounter, c.counter + c.pagesTurned);
    }
}

// A debug start at a later page: the events of the pages after it all wait for Enter, and one press
// turns one page. (Were every waiting event to see the press, one press would run on through the
// pages and bring the training enemy at once.)
TEST_F(TutorialPages, OnePressFromADebugStartTurnsOnePage) {
    ScopedProperties start(battleProperties, {{"debug_EventCount", 12}});
    Tutorial scene;
    for (int f = 0; f < 2; ++f) ASSERT_EQ(step(scene), 0);
    const int counter = scene.event->eventCounter;
    ASSERT_EQ(tap(scene, kEnterKey), 0);
    EXPECT_EQ(scene.event->eventCounter, counter) << "the page's own wait comes before the next counter";
    for (int f = 0; f < 60; ++f) {
        ASSERT_TRUE(scene.enemies.empty()) << "the training enemy came " << f << " frames after the press";
        ASSERT_EQ(step(scene), 0);
    }
}
