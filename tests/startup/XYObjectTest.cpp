// Geometry of the root object class.
#include <gtest/gtest.h>

#include "core/XYObject.h"

// Exact float equality, so EXPECT_EQ can compare rectangles.
static bool operator==(const FloatRect& a, const FloatRect& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
// Lets gtest print a FloatRect in failure messages instead of its raw bytes.
static void PrintTo(const FloatRect& r, std::ostream* os) {
    *os << "{" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << "}";
}

namespace {

// Each case sets the object's own rectangle and compares getOverlapArea on four values against a
// whole number. As the table shows, rectangles that only touch at an edge give 0, while a point on
// the edge still gives the full 200.
TEST(XYObject, OverlapArea) {
    struct Case {
        const char* name;
        FloatRect own;
        float a1, a2, a3, a4;
        bool absolute;
        int expected;
    } cases[] = {
        {"point inside", {0, 0, 10, 20}, 5, 5, 5, 5, true, 200},
        {"point on the edge", {0, 0, 10, 20}, 10, 20, 10, 20, true, 200},
        {"point on the corner, sizes", {2, 3, 10, 20}, 2, 3, 0, 0, false, 200},
        {"point outside", {0, 0, 10, 20}, 10.5f, 5, 10.5f, 5, true, 0},
        {"rectangles touching at an edge", {0, 0, 10, 10}, 10, 0, 20, 10, true, 0},
        {"overlapping corners", {0, 0, 10, 10}, 5, 5, 15, 15, true, 25},
        {"overlapping sizes", {0, 0, 10, 10}, 5, 5, 10, 10, false, 25},
        {"contained (summed half sizes)", {0, 0, 100, 100}, 40, 40, 60, 60, true, 60 * 60},
        {"apart", {0, 0, 10, 10}, 30, 30, 40, 40, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XYObject o;
        o.setRect(c.own);
        EXPECT_EQ(o.getOverlapArea(c.a1, c.a2, c.a3, c.a4, c.absolute), c.expected);
    }
}

// The position sits at (100, 50), and only x1 and y1 of the size are used. The half sizes are
// truncated: 11 by 7 gives halves of 5 and 3, hence {95, 47, 105, 53}. 9.9 by 3.5 gives halves of
// 4 and 1, hence {96, 49, 104, 51}.
TEST(XYObject, RectAroundTruncatesHalfSizes) {
    struct Case {
        FloatRect size;
        FloatRect expected;
    } cases[] = {
        {{10, 4, 0, 0}, {95, 48, 105, 52}},
        {{11, 7, 0, 0}, {95, 47, 105, 53}},  // odd sizes: one pixel smaller
        {{1, 1, 0, 0}, {100, 50, 100, 50}},
        {{9.9f, 3.5f, 0, 0}, {96, 49, 104, 51}},
    };
    XYObject o;
    o.setPosition({100, 50, 100, 50});
    for (const Case& c : cases) EXPECT_EQ(o.getRectAround(c.size), c.expected);
}

// The rect spans from the position minus extentLeft and extentUp to the position plus extentRight
// and extentDown: {20-3, 30-10, 20+4, 30+1}. moveRect adds to each coordinate without moving the
// position, and addVelocity adds to each component.
TEST(XYObject, PositionPlacesTheRectByItsExtents) {
    XYObject o;
    o.extentLeft = 3;
    o.extentUp = 10;
    o.extentRight = 4;
    o.extentDown = 1;
    o.setPosition({20, 30, 20, 30});
    EXPECT_EQ(o.getRect(), (FloatRect{17, 20, 24, 31}));
    o.moveRect(1, 2, 3, 4);
    EXPECT_EQ(o.getRect(), (FloatRect{18, 22, 27, 35}));
    EXPECT_EQ(o.getPosition(), (FloatRect{20, 30, 20, 30}));
    o.setVelocity({1, 2, 1, 2});
    o.addVelocity(0.5f, -2, 0.5f, -2);
    EXPECT_EQ(o.getVelocity(), (FloatRect{1.5f, 0, 1.5f, 0}));
}

}  // namespace
