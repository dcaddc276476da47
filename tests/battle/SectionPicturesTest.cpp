// A section build loads what its frames of play will show: the stage its events change to is read
// with the build, so the frames that follow read no picture file.
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GraphCache.h"
#include "tests/battle/BattleTestSupport.h"

TEST_F(BattleTest, TheFramesAfterASectionBuildReadNoPictureFile) {
    // Sections whose first frame changes the stage: to the countryside, the wheat fields, the village.
    for (const int checkpoint : {100, 1000, 2500}) {
        SCOPED_TRACE(checkpoint);
        ScopedProperties start{battleProperties, {{"debug_EventCount", checkpoint}, {"Event_Skip", 1}}};
        battle.reset();
        releaseGraphCache();  // nothing read by an earlier battle
        battle = std::make_unique<Battle>();
        const std::type_info& before = typeid(*battle->stage);
        TestRecordCosts(1);
        run(20);
        std::vector<std::string> loads;
        for (const TestCost& c : TestTakeCosts())
            if (c.load) loads.push_back(c.path);
        TestRecordCosts(0);
        EXPECT_NE(typeid(*battle->stage), before) << "the section changed the stage";
        EXPECT_EQ(loads, std::vector<std::string>{});
    }
}
