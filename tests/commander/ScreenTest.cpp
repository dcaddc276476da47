// The skill commander screen driven frame by frame with a hand-set input state: hover, every kind
// of drag and drop, the set change, the Tab delay and the edit lock of the sky mode.
#include <string>
#include <vector>

#include "tests/commander/CommanderTestSupport.h"

namespace {

using Screen = SkillScreenTest;

TEST_F(Screen, HoverNeedsMoreThanTheOverlapRatioOfABlock) {
    struct Case {
        const char* what;
        int ratio;
        int colInterval;  // 0: neighbouring blocks touch
        int x, y;
        int hovered;  // grid skill id under the cursor, -1 none
        int highlightedCell;
    };
    const std::vector<Case> cases = {
        {"centre", 50, 10, 110, 110, 1, 0},
        {"top-left corner", 50, 10, 105, 105, 1, 0},
        {"right and bottom edge", 50, 10, 115, 115, 1, 0},
        {"just outside", 50, 10, 116, 110, -1, -1},
        {"in the gap between blocks", 50, 10, 120, 110, -1, -1},
        {"ratio 99", 99, 10, 130, 110, 2, 1},
        {"ratio 100: nothing is ever under the cursor", 100, 10, 110, 110, -1, -1},
        {"touching blocks: the earlier wins", 50, 0, 115, 110, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedProperties keys(skillCommanderProperties,
                              {{"OverlapRatio", c.ratio}, {"ActiveSkillBlock_ColInterval", c.colInterval}});
        commander = std::make_unique<SkillCommander>(&data, &infos, icons.get(), &input);
        frame({c.x, c.y}, 0);
        const auto& blocks = commander->activeTabSet->tabs[0]->blocks;
        EXPECT_EQ(commander->activeTabSet->hoveredSkillId, c.hovered);
        for (int k = 0; k < int(blocks.size()); ++k)
            EXPECT_EQ(blocks[k]->highlighted, k == c.highlightedCell ? 1 : 0) << k;
    }
}

TEST_F(Screen, EachDragEndsAsThePlayerSeesIt) {
    struct Case {
        const char* what;
        std::array<int, 2> from, to;
        int button;
        std::vector<int32_t> grid;  // the grid after the drag (before: 1 2 3 / -1 4 0)
    };
    const std::vector<Case> cases = {
        {"grid skill onto another grid skill: they swap", cell(0), cell(2), 1, {3, 2, 1, -1, 4, 0}},
        {"grid skill onto an empty cell: the empty cell moves", cell(1), cell(3), 1, {1, -1, 3, 2, 4, 0}},
        {"grid skill back onto its own cell", cell(1), cell(1), 1, {1, 2, 3, -1, 4, 0}},
        {"released palette skill onto a grid cell: copied there", palette(1), cell(4), 1, {1, 2, 3, -1, 2, 0}},
        {"released palette skill onto an empty cell", palette(0), cell(3), 1, {1, 2, 3, 1, 4, 0}},
        {"palette skill not released: nothing to drop", palette(2), cell(0), 1, {1, 2, 3, -1, 4, 0}},
        {"grid skill released in the tab but on no cell: back in its cell",
         cell(0),
         {120, 120},
         1,
         {1, 2, 3, -1, 4, 0}},
        {"grid skill dropped on the palette: back in its cell", cell(2), palette(0), 1, {1, 2, 3, -1, 4, 0}},
        {"grid skill dropped far outside: back in its cell", cell(0), {600, 500}, 1, {1, 2, 3, -1, 4, 0}},
        {"press on an empty cell carries nothing", cell(3), cell(0), 1, {1, 2, 3, -1, 4, 0}},
        {"right press on a grid skill empties it", cell(4), cell(4), 2, {1, 2, 3, -1, -1, 0}},
        {"right press on an empty cell changes nothing", cell(3), cell(3), 2, {1, 2, 3, -1, 4, 0}},
        {"right press on the palette changes nothing", palette(0), palette(0), 2, {1, 2, 3, -1, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.grid = {{1, 2, 3, -1, 4, 0}};
        commander = std::make_unique<SkillCommander>(&data, &infos, icons.get(), &input);
        drag(c.from, c.to, c.button);
        EXPECT_EQ(savedGrid(), c.grid);
        EXPECT_EQ(commander->dragGhost, nullptr);
        EXPECT_EQ(commander->activeTabSet->getHeldBlock(), nullptr);
        // The palette never changes.
        std::vector<int> paletteIds;
        for (const auto& b : commander->passiveTabSet->tabs[0]->blocks) paletteIds.push_back(b->skillId);
        EXPECT_EQ(paletteIds, (std::vector<int>{1, 2, 9, 5}));
        // The cells still answer: a second drag of the first cell onto the second swaps them.
        const int32_t a = c.grid[0], b = c.grid[1];
        drag(cell(0), cell(1));
        if (a != -1 && a != 0) {
            const std::vector<int32_t> after = savedGrid();
            EXPECT_EQ(after[1], a);
            EXPECT_EQ(after[0], b);
        }
    }
}

TEST_F(Screen, WhileDraggingTheGhostFollowsAndThePanelShowsThePickedSkill) {
    frame(cell(1), 0);
    frame(cell(1), 1);
    EXPECT_EQ(commander->dragGhost, nullptr) << "the ghost comes from the next frame";
    frame({300, 300}, 1);
    ASSERT_NE(commander->dragGhost, nullptr);
    EXPECT_EQ(commander->dragGhost->skillId, 2);
    const FloatRect r = commander->dragGhost->getRect();
    EXPECT_EQ(r.x1, 295.0f);
    EXPECT_EQ(r.y1, 295.0f);
    EXPECT_EQ(rgbAt(300, 300), iconColour(1));
    // Over another skill the panel still describes the picked one.
    frame(cell(0), 1);
    EXPECT_EQ(commander->shownSkillId, 2);
    // The right button during the drag changes nothing; releasing both drops.
    frame(cell(2), 3);
    frame(cell(2), 0);
    EXPECT_EQ(savedGrid(), (std::vector<int32_t>{1, 3, 2, -1, 4, 0}));
}

TEST_F(Screen, TheSetChangesWithSpaceAndTheWheelWithinTheSets) {
    ScopedProperties sets(skillCommanderProperties, {{"MaxSkillSet", 3}});
    struct Case {
        const char* what;
        int set, stream;
        bool space;
        int notches;
        int wantSet, wantStream;
    };
    const std::vector<Case> cases = {
        {"nothing", 1, 2, false, 0, 1, 2},
        {"space: the next set from stream 0", 0, 2, true, 0, 1, 0},
        {"space on the last set stays there", 2, 2, true, 0, 2, 0},
        {"wheel away: the previous set", 2, 1, false, 1, 1, 0},
        {"two notches at once", 2, 1, false, 2, 0, 0},
        {"wheel away on the first set stays there", 0, 1, false, 3, 0, 0},
        {"wheel toward the user past the last set", 0, 1, false, -5, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.setIndex = c.set;
        data.streamIndex = c.stream;
        TestReleaseAllInput();
        input.isKeyPushed(0x39);  // forget any earlier press
        TestSetKey(0x39, c.space);
        input.wheelNotches = c.notches;
        commander->changeSkillSet();
        EXPECT_EQ(data.setIndex, c.wantSet);
        EXPECT_EQ(data.streamIndex, c.wantStream);
    }
    TestReleaseAllInput();
}

TEST_F(Screen, TabClosesOnlyOnceTheDelayHasRunOut) {
    struct Case {
        int delay;
        uint8_t keysEnabled;
        int closesOnFrame;  // 0: never within 10 frames
    };
    const std::vector<Case> cases = {{0, 1, 1}, {1, 1, 1}, {4, 1, 4}, {4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        ScopedProperties delay(skillCommanderProperties, {{"NotTabAcceptedTime", c.delay}});
        commander = std::make_unique<SkillCommander>(&data, &infos, icons.get(), &input);
        input.keys[0x0F] = 1;
        input.keysEnabled = c.keysEnabled;
        int closed = 0;
        for (int f = 1; f <= 10 && closed == 0; ++f) {
            if (frame({0, 0}, 0) == 0) closed = f;
        }
        EXPECT_EQ(closed, c.closesOnFrame);
        input.keys[0x0F] = 0;
        input.keysEnabled = 1;
    }
}

TEST_F(Screen, ClosingWritesTheGridBackInBlockOrder) {
    data.grid = {{1, 2, 3, -1, 4, 0, 7, 8}};  // two cells more than the tab has blocks
    commander = std::make_unique<SkillCommander>(&data, &infos, icons.get(), &input);
    drag(cell(0), cell(5));
    data.grid[0][6] = 9;  // changed meanwhile: kept, as the tab has no block for it
    input.keys[0x0F] = 1;
    EXPECT_EQ(frame({0, 0}, 0), 0);
    input.keys[0x0F] = 0;
    EXPECT_EQ(data.grid[0], (std::vector<int32_t>{0, 2, 3, -1, 4, 1, 9, 8}));
}

TEST_F(Screen, TheEditLockKeepsTheGridButNotTheRest) {
    ScopedProperties sets(skillCommanderProperties, {{"MaxSkillSet", 3}});
    commander->editLocked = 1;
    drag(cell(0), cell(2));
    drag(palette(1), cell(3));
    drag(cell(4), cell(4), 2);
    EXPECT_EQ(savedGrid(), (std::vector<int32_t>{1, 2, 3, -1, 4, 0}));
    // Hovering still feeds the panel; the wheel still changes the set; Tab still closes.
    frame(cell(1), 0);
    EXPECT_EQ(commander->infoLines[0], skillMstText("SkillName_2"));
    input.wheelNotches = -1;
    frame(cell(1), 0);
    input.wheelNotches = 0;
    EXPECT_EQ(data.setIndex, 1);
    input.keys[0x0F] = 1;
    EXPECT_EQ(frame(cell(1), 0), 0);
    input.keys[0x0F] = 0;
}

TEST_F(Screen, ACellFromALoadedGridWithEmptyCellsTurnedIntoSkillsStaysFixed) {
    // The sky mode rewrites the grid and loads it again: a former empty cell shows the new skill
    // but is still an empty-cell block, which cannot be picked up or emptied.
    data.grid[0][3] = 2;
    SkillTabSet::loadGrid(*commander->activeTabSet, &data);
    EXPECT_EQ(commander->activeTabSet->tabs[0]->blocks[3]->skillId, 2);
    drag(cell(3), cell(0));
    drag(cell(3), cell(3), 2);
    EXPECT_EQ(savedGrid(), (std::vector<int32_t>{1, 2, 3, 2, 4, 0}));
}

}  // namespace
