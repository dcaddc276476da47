// The block rule of the skill screen and the battle's skill strip, read back from the pixels: the
// icons are solid colours (cell k has red 5 k), so the colour at a block's centre names the cell.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/commander/CommanderTestSupport.h"

namespace {

const uint32_t kGrey = 0x969696, kGold = 0xF9D787, kWhite = 0xFFFFFF, kBlack = 0x000000;

// The colour of icon cell k drawn under the tint (t, t, t).
uint32_t tinted(int cell, int t) {
    const uint32_t c = iconColour(cell);
    auto ch = [&](int shift) { return uint32_t((int(c >> shift & 255) * t + 127) / 255) << shift; };
    return ch(16) | ch(8) | ch(0);
}

bool near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 2) return false;
    }
    return true;
}

using BlockRule = SkillScreenTest;

TEST_F(BlockRule, EachKindOfCellShowsItsOutlineOrIcon) {
    enum Kind { Active, Passive };
    struct Case {
        const char* what;
        Kind kind;
        int id;
        int highlighted;
        uint32_t centre;  // the colour in the middle of the block
        uint32_t edge;    // the colour on its left edge, low down (below the id text)
    };
    const uint32_t locked = iconColour(49);
    const std::vector<Case> cases = {
        {"empty cell", Passive, -1, 0, kBlack, kGrey},
        {"empty cell under the cursor", Passive, -1, 1, kBlack, kWhite},
        {"placeholder", Passive, 0, 0, kBlack, kGrey},
        {"cell 0 of an old save", Active, 0, 0, kBlack, kGold},
        {"cell 0 of an old save, under the cursor", Active, 0, 1, kBlack, kWhite},
        {"released skill", Active, 2, 0, iconColour(1), iconColour(1)},
        {"released skill under the cursor", Active, 2, 1, iconColour(1), kWhite},
        {"skill not released", Active, 5, 0, locked, locked},
        {"id beyond the released range", Active, 45, 0, locked, locked},
        {"id beyond the sheet that a byte reads as skill 1", Active, 257, 0, locked, locked},
        {"negative id", Active, -7, 0, locked, locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRenderTarget(nullptr);
        std::shared_ptr<SkillBlock> block;
        const FloatRect r{200, 200, 40, 40};
        if (c.kind == Active) block = std::make_shared<ActiveSkillBlock>(c.id, r);
        else block = std::make_shared<PassiveSkillBlock>(r, c.id);
        block->highlighted = c.highlighted;
        icons->drawDraggedBlock(block, &data);
        EXPECT_EQ(rgbAt(220, 220), c.centre);
        EXPECT_EQ(rgbAt(200, 235), c.edge);
        if (c.centre != kBlack) {
            EXPECT_EQ(rgbAt(201, 235), c.highlighted ? kWhite : c.centre) << "the second outline";
        }
    }
}

TEST_F(BlockRule, TheScreenDrawsGridAndPaletteByTheRule) {
    icons->drawTabSet(*commander->activeTabSet, &data);
    icons->drawTabSet(*commander->passiveTabSet, &data);
    // Grid: 1, 2, 3 released; -1 empty; 4 not released; 0 of an old save.
    EXPECT_EQ(rgbAt(cell(0)[0], cell(0)[1]), iconColour(0));
    EXPECT_EQ(rgbAt(cell(2)[0], cell(2)[1]), iconColour(2));
    EXPECT_EQ(rgbAt(105, 128), kGrey) << "the empty cell";
    EXPECT_EQ(rgbAt(cell(4)[0], cell(4)[1]), iconColour(49));
    EXPECT_EQ(rgbAt(154, 130), kGold) << "cell 0 of an old save (its right edge; the id text stands at the left)";
    // Palette: 1, 2 released; 9 and 5 locked.
    EXPECT_EQ(rgbAt(palette(1)[0], palette(1)[1]), iconColour(1));
    EXPECT_EQ(rgbAt(palette(2)[0], palette(2)[1]), iconColour(49));
    EXPECT_EQ(rgbAt(palette(3)[0], palette(3)[1]), iconColour(49));
}

class SkillStrip : public SkillScreenTest {
public:
    // Selected row at (100, 100), icons 10 x 10 every 20, grown by 3; small icons 6 x 6 every 10
    // from (100, 50), the next set's row 20 lower, at brightness 128.
    ScopedProperties strip{skillCommanderProperties,
                           {{"MaxSkillSet", 3},
                            {"Block_LifeGage_X", 100},
                            {"Block_LifeGage_Y", 100},
                            {"Block_LifeGage_Interval", 20},
                            {"Block_LifeGage_MagnifyLength", 3},
                            {"Block_LifeGage_Sub_X", 100},
                            {"Block_LifeGage_Sub_Y", 50},
                            {"Block_LifeGage_Sub_Width", 6},
                            {"Block_LifeGage_Sub_Height", 6},
                            {"Block_LifeGage_Interval_Sub", 10},
                            {"Block_LifeGage_Interval_Sub2", 20},
                            {"Block_LifeGage_Bright", 128}}};
};

TEST_F(SkillStrip, RowsOfTheNeighbourSetsAndTheEnlargedStream) {
    // Sets 0: 1 2 3; 1: 4 5 6; 2: 7 -1 50. Release is not consulted.
    data.grid = {{1, 2, 3, 4, 5, 6, 7, -1, 50}};
    struct Case {
        int set, stream;
        std::vector<int> previousRow;  // icon cells at (103 + 10 t, 53); empty: no row
        std::vector<int> nextRow;      // icon cells at (103 + 10 t, 73)
        std::vector<int> selected;     // icon cells at (105 + 20 t, 105); -1 a grey outline
    };
    const std::vector<Case> cases = {
        {0, 1, {}, {3, 4, 5}, {0, 1, 2}},
        {1, 0, {0, 1, 2}, {6, -1, -1}, {3, 4, 5}},
        {2, 2, {3, 4, 5}, {}, {6, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        ClearRenderTarget(nullptr);
        icons->drawSkillBlockGauges(c.set, c.stream, &data);
        for (int t = 0; t < 3; ++t) {
            const int sx = 103 + 10 * t;
            if (c.previousRow.empty()) {
                EXPECT_EQ(rgbAt(sx, 53), kBlack);
                EXPECT_EQ(rgbAt(100 + 10 * t, 53), kBlack);
            } else if (c.previousRow[t] >= 0) {
                EXPECT_TRUE(near(rgbAt(sx, 53), tinted(c.previousRow[t], 128))) << std::hex << rgbAt(sx, 53);
            }
            if (c.nextRow.empty()) {
                EXPECT_EQ(rgbAt(sx, 73), kBlack);
            } else if (c.nextRow[t] >= 0) {
                EXPECT_TRUE(near(rgbAt(sx, 73), tinted(c.nextRow[t], 128))) << std::hex << rgbAt(sx, 73);
            } else {
                EXPECT_NE(rgbAt(100 + 10 * t, 73), kBlack) << "an empty slot is outlined";
                EXPECT_EQ(rgbAt(sx, 73), kBlack);
            }
            // The selected row, undimmed; the selected stream reaches 3 pixels further out.
            const int x = 100 + 20 * t;
            if (c.selected[t] >= 0) EXPECT_EQ(rgbAt(x + 5, 105), iconColour(c.selected[t]));
            else EXPECT_EQ(rgbAt(x + 5, 105), kBlack);
            const uint32_t grown = rgbAt(x - 2, 98);
            if (t == c.stream) EXPECT_EQ(grown, c.selected[t] >= 0 ? iconColour(c.selected[t]) : kBlack);
            else EXPECT_EQ(grown, kBlack);
            if (c.selected[t] < 0) {
                EXPECT_EQ(rgbAt(x - (t == c.stream ? 3 : 0), 105), kGrey);
            }
        }
    }
}

TEST_F(SkillStrip, OneSetDrawsNoSmallIcons) {
    ScopedProperties oneSet(skillCommanderProperties, {{"MaxSkillSet", 1}});
    icons->drawSkillBlockGauges(0, 0, &data);
    for (int y = 40; y < 90; ++y)
        for (int x = 90; x < 140; ++x) ASSERT_EQ(rgbAt(x, y), kBlack) << x << ", " << y;
    EXPECT_EQ(rgbAt(105, 105), iconColour(0));
}

}  // namespace
