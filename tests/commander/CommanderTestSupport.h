// The skill screen on a small, easily counted layout: blocks of 10 x 10 pixels, a grid of 2 sets
// of 3 streams (tab at 100, 100; blocks 20 apart), a palette of 4 skills (tab at 100, 200), icons
// that are solid colours, and the screen's input state set by hand.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/InputState.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/commander/SkillBlock.h"
#include "player/commander/SkillCommander.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillInfo.h"
#include "tests/combat/CombatTestSupport.h"  // ScopedProperties

// An opaque off-screen picture of one colour.
inline int solidImage(int w, int h, int r, int g, int b) {
    const int image = CreateRenderTargetImage(w, h, 0);
    SelectDrawTarget(image);
    DrawRectangle(0, 0, w, h, MakeColorValue(r, g, b), 1);
    SelectDrawTarget(-2);
    return image;
}

// The colour of icon cell k: red counts the cell, green and blue are fixed.
inline uint32_t iconColour(int cell) { return uint32_t(cell * 5) << 16 | 0x40u << 8 | 0xC0u; }

inline uint32_t rgbAt(int x, int y) { return TestReadPixel(x, y) & 0xFFFFFF; }

class SkillScreenTest : public ::testing::Test {
public:
    ScopedProperties layout{skillCommanderProperties,
                            {{"MaxSkillSet", 2},
                             {"MaxSkillStream", 3},
                             {"PassiveSkillBlock_AllNum", 38},
                             {"NotTabAcceptedTime", 0},
                             {"SkillBlock_Width", 10},
                             {"SkillBlock_Height", 10},
                             {"OverlapRatio", 50},
                             {"ActiveSkillTabSet_X", 100},
                             {"ActiveSkillTabSet_Y", 100},
                             {"ActiveSkillTabSet_Width", 70},
                             {"ActiveSkillTabSet_Height", 40},
                             {"ActiveSkillTab_X", 0},
                             {"ActiveSkillTab_Y", 0},
                             {"ActiveSkillTab_Width", 70},
                             {"ActiveSkillTab_Height", 40},
                             {"ActiveSkillBlock_BaseX", 5},
                             {"ActiveSkillBlock_BaseY", 5},
                             {"ActiveSkillBlock_ColNum", 3},
                             {"ActiveSkillBlock_RowNum", 2},
                             {"ActiveSkillBlock_ColInterval", 10},
                             {"ActiveSkillBlock_RowInterval", 10},
                             {"PassiveSkillTabSet_X", 100},
                             {"PassiveSkillTabSet_Y", 200},
                             {"PassiveSkillTabSet_Width", 90},
                             {"PassiveSkillTabSet_Height", 20},
                             {"PassiveSkillTab_X", 0},
                             {"PassiveSkillTab_Y", 0},
                             {"PassiveSkillTab_Width", 90},
                             {"PassiveSkillTab_Height", 20},
                             {"PassiveSkillBlock_BaseX", 5},
                             {"PassiveSkillBlock_BaseY", 5},
                             {"PassiveSkillBlock_ColNum", 4},
                             {"PassiveSkillBlock_RowNum", 1},
                             {"PassiveSkillBlock_ColInterval", 10},
                             {"PassiveSkillBlock_RowInterval", 0},
                             {"PassiveSkill_1", 1},
                             {"PassiveSkill_2", 2},
                             {"PassiveSkill_3", 9},
                             {"PassiveSkill_4", 5}}};
    ScopedProperties quiet{battleProperties, {{"Sound_On", 0}}};

    SkillData data;
    SkillInfoList infos;
    std::unique_ptr<SkillBlock> icons;
    InputState input;
    std::unique_ptr<SkillCommander> commander;

    // Grid cells 0..5 (set 0: cells 0-2 at x 105, 125, 145, y 105; set 1 at y 125); palette block n
    // (skills 1, 2, 9, 5) at x 105 + 20 n, y 205. Skills 1, 2 and 3 released, 9 and 5 not.
    void SetUp() override {
        data.grid = {{1, 2, 3, -1, 4, 0}};
        data.releaseStates = {std::vector<SkillReleaseState>(38)};
        for (int n = 1; n <= 38; ++n) data.releaseStates[0][n - 1] = {uint8_t(n), 0, uint8_t(n <= 3 ? 1 : 0)};
        buildSkillInfoList(infos);
        icons = std::make_unique<SkillBlock>();
        for (int k = 0; k < SkillBlock::kIconCells; ++k) {
            const uint32_t c = iconColour(k);
            icons->iconHandles[k] = solidImage(100, 100, int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255));
        }
        input.keysEnabled = 1;
        input.mouseEnabled = 1;
        commander = std::make_unique<SkillCommander>(&data, &infos, icons.get(), &input);
        TestReleaseAllInput();
        ClearRenderTarget(nullptr);
    }

    // Centre of grid cell k and of palette block n.
    static std::array<int, 2> cell(int k) { return {110 + 20 * (k % 3), 110 + 20 * (k / 3)}; }
    static std::array<int, 2> palette(int n) { return {110 + 20 * n, 210}; }

    // One frame of the screen with the cursor at p and these buttons.
    int frame(std::array<int, 2> p, int buttons) {
        input.mouseX = p[0];
        input.mouseY = p[1];
        input.mouseButtons = buttons;
        ClearRenderTarget(nullptr);
        return commander->update();
    }

    // Rest on `from`, press, carry to `to` over two frames, release there.
    void drag(std::array<int, 2> from, std::array<int, 2> to, int button = 1) {
        frame(from, 0);
        frame(from, button);
        frame({(from[0] + to[0]) / 2, (from[1] + to[1]) / 2}, button);
        frame(to, button);
        frame(to, 0);
    }

    std::vector<int32_t> savedGrid() {
        SkillTabSet::saveGrid(*commander->activeTabSet, &data);
        return data.grid[0];
    }
};
