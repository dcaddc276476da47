// A section build loads what its frames of play will show: the stage its events change to is read
// with the build, and play goes on once the build's pictures are decoded, so the frames that follow
// neither read a picture file nor wait for a picture being decoded.
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GraphCache.h"
#include "tests/battle/BattleTestSupport.h"

TEST_F(BattleTest, TheFramesAfterASectionBuildReadNoPictureFileAndWaitForNone) {
    // Sections whose first frame changes the stage: to the countryside, the wheat fields, the village;
    // each built with the battle and built during play (after the opening section).
    for (const bool inPlay : {false, true}) {
        for (const int checkpoint : {100, 1000, 2500}) {
            SCOPED_TRACE(std::to_string(checkpoint) + (inPlay ? " built in play" : " built with the battle"));
            ScopedProperties start{battleProperties,
                                   {{"debug_EventCount", inPlay ? 0 : checkpoint}, {"Event_Skip", 1}}};
            battle.reset();
            releaseGraphCache();  // nothing read by an earlier battle
            if (inPlay) battle = std::make_unique<Battle>();
            // The decoding workers take only the pictures waited for: left beside play, the build's
            // pictures would be decoded in the frames that draw them.
            TestHoldImageDecoding(1);
            if (inPlay) {
                battle->event->eventCounter = checkpoint;
                battle->buildSection();
            } else {
                battle = std::make_unique<Battle>();
            }
            TestHoldImageDecoding(0);
            const std::type_info& before = typeid(*battle->stage);
            TestRecordCosts(1);
            run(20);
            std::vector<std::string> loads, waits;
            for (const TestCost& c : TestTakeCosts()) {
                if (c.load) loads.push_back(c.path);
                if (c.wait) waits.push_back(c.path);
            }
            TestRecordCosts(0);
            EXPECT_NE(typeid(*battle->stage), before) << "the section changed the stage";
            EXPECT_EQ(loads, std::vector<std::string>{});
            EXPECT_EQ(waits, std::vector<std::string>{});
        }
    }
}
