// From the title into the battle's sections: the opening's checkpoint silences the title's music,
// later checkpoints start their own, and a section without music of its own keeps what plays.
#include <memory>

#include "core/MusicTable.h"
#include "events/scripts/EventScript.h"
#include "tests/events/EventTestKit.h"  // MiniScene
#include "tests/menus/MenuTestSupport.h"
#include "tests/menus/MusicById.h"

TEST_F(MenuTest, TheOpeningSilencesTheTitleMusicAndLaterCheckpointsStartTheirOwn) {
    ASSERT_TRUE(TestSoundDeviceOpen());
    ScopedProperties keys{battleProperties, {{"Music_On", 1}, {"Sound_On", 0}, {"Event_Skip", 1}}};
    MusicById names;
    musicTable.enabled = true;
    struct Case {
        int checkpoint;
        std::vector<int> music;  // playing a few frames into the section
    };
    const Case cases[] = {
        {0, {}},     {100, {4}},  {1000, {2}},  {1700, {6}},
        {1800, {3}}, {2200, {1}}, {2500, {17}}, {200, {9}},  // 200 has none of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        ScopedProperties start{battleProperties, {{"debug_EventCount", c.checkpoint}}};
        MiniScene s;
        s.addPlayer();
        auto script = std::make_unique<EventScript>(&s.ev);
        stopAllMusic();
        playMusic(9);  // the title's music
        script->buildStageEvents();
        for (int f = 0; f < 3; ++f) s.ev.update();
        EXPECT_EQ(MusicById::playing(), c.music);
        script.reset();
        s.ev.clearEvents();
    }
}
