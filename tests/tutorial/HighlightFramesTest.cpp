// The tutorial's highlights frame what their pages name: at the point the lesson moves each one to
// (centred, 100 %), the visible frame of the generated picture holds the HUD part or the skill
// commander part, taken from the layout keys, with at most a small margin around it, and stays on
// the screen. The pages shown over the commander keep their panel clear of the part highlighted.
#include <algorithm>
#include <string>
#include <tuple>

#include "core/Properties.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace {

struct Box {
    int x1, y1, x2, y2;
};

// The picture's pixels that show (alpha above 8), as a box on the screen with the picture centred on
// (cx, cy) at 100 %, as the layers draw it.
Box visibleOnScreen(const std::string& file, int cx, int cy) {
    const int image = LoadImageFile(file.c_str(), 0);
    int w = 0, h = 0;
    QueryImageSize(image, &w, &h);
    Box b{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((TestReadImagePixel(image, x, y) >> 24) > 8)
                b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x + 1),
                b.y2 = std::max(b.y2, y + 1);
    const int left = cx - w / 2, top = cy - h / 2;
    return Box{b.x1 + left, b.y1 + top, b.x2 + left, b.y2 + top};
}

int battleKey(const char* k) { return getProperty(battleProperties, k); }
int commanderKey(const char* k) { return getProperty(skillCommanderProperties, k); }

// The properties are the data files' (the test environment loads them).
class HighlightFrames : public TrainingSceneTest {};

}  // namespace

TEST_F(HighlightFrames, EachHighlightEndsFramingThePartItsPageNames) {
    const Box gauges{battleKey("LifeGage_Graphic_Back_X"), battleKey("LifeGage_Graphic_Back_Y"),
                     battleKey("LifeGage_Graphic_Back_X2"), battleKey("LifeGage_Graphic_Back_Y2")};
    const Box life{battleKey("LifeGage_Pos_X"), battleKey("LifeGage_Pos_Y"), battleKey("LifeGage_Pos_X") + 100,
                   battleKey("LifeGage_Pos_Y") + 100};
    const Box soul{battleKey("SoulGage_Pos_X"), battleKey("SoulGage_Pos_Y"),
                   battleKey("SoulGage_Pos_X") + battleKey("SoulGage_Graphic_Width"),
                   battleKey("SoulGage_Pos_Y") + battleKey("SoulGage_Graphic_Height")};
    const Box equipped{commanderKey("ActiveSkillTabSet_X"), commanderKey("ActiveSkillTabSet_Y"),
                       commanderKey("ActiveSkillTabSet_X") + commanderKey("ActiveSkillTabSet_Width"),
                       commanderKey("ActiveSkillTabSet_Y") + commanderKey("ActiveSkillTabSet_Height")};
    const Box palette{commanderKey("PassiveSkillTabSet_X"), commanderKey("PassiveSkillTabSet_Y"),
                      commanderKey("PassiveSkillTabSet_X") + commanderKey("PassiveSkillTabSet_Width"),
                      commanderKey("PassiveSkillTabSet_Y") + commanderKey("PassiveSkillTabSet_Height")};
    struct Case {
        const char* page;  // what the page names
        const char* file;
        int endX, endY;  // where the lesson moves it
        Box part;
    };
    const Case cases[] = {
        {"your gauges", "./Graphics/Ev_Tutorial_Parts_02.png", 315, 60, gauges},
        {"the life gauge", "./Graphics/Ev_Tutorial_Parts_03.png", 50, 70, life},
        {"the soul gauge", "./Graphics/Ev_Tutorial_Parts_04.png", 255, 115, soul},
        {"the skill sets", "./Graphics/Ev_Tutorial_Parts_05.png", 165, 265, equipped},
        {"all skills", "./Graphics/Ev_Tutorial_Parts_06.png", 566, 260, palette},
    };
    constexpr int kMargin = 16;  // the frame's band and a little air around the part
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const Box f = visibleOnScreen(c.file, c.endX, c.endY);
        EXPECT_LE(f.x1, c.part.x1);
        EXPECT_LE(f.y1, c.part.y1);
        EXPECT_GE(f.x2, c.part.x2);
        EXPECT_GE(f.y2, c.part.y2);
        EXPECT_GE(f.x1, c.part.x1 - kMargin);
        EXPECT_GE(f.y1, c.part.y1 - kMargin);
        EXPECT_LE(f.x2, c.part.x2 + kMargin);
        EXPECT_LE(f.y2, c.part.y2 + kMargin);
        EXPECT_TRUE(f.x1 >= 0 && f.y1 >= 0 && f.x2 <= 800 && f.y2 <= 600) << "on the screen";
    }
    // Pages 09 and 10 stand beside their highlights on the commander: their panels leave both parts free.
    for (const auto& [file, x, y] : {std::tuple{"./Graphics/Ev_Tutorial_09.png", 500, 300},
                                     std::tuple{"./Graphics/Ev_Tutorial_10.png", 170, 300}}) {
        SCOPED_TRACE(file);
        const Box p = visibleOnScreen(file, x, y);
        for (const Box& part : {equipped, palette})
            EXPECT_TRUE(p.y1 >= part.y2 || p.x2 <= part.x1 || p.x1 >= part.x2 || p.y2 <= part.y1)
                << "the panel covers a part it talks about";
    }
}
