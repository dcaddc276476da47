// Gravity, collision with the stage's map-chip grid, ground friction and the wall response.
#include <cmath>

#include "combat/MovingObject.h"
#include "core/Properties.h"
#include "scenes/Battle.h"
#include "stages/Stage.h"

namespace {
// One chip is a 25-pixel square. Chip indexing uses it, and so do the sweep's steps, so a sweep
// never jumps over a whole chip.
constexpr float kChip = 25.0f;

// The chip column or row of a world coordinate (truncated toward zero, so -25 < x < 0 is chip 0).
int chipIndex(float v) { return static_cast<int>(v / kChip); }

// The corner (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right) of a rectangle.
void cornerPoint(const FloatRect& r, int corner, float& x, float& y) {
    // Corners 1 and 3 take the left edge and corners 1 and 2 the top edge; for example, corner 4
    // of {10, 20, 40, 60} is (40, 60).
    x = (corner == 1 || corner == 3) ? r.x1 : r.x2;
    y = (corner == 1 || corner == 2) ? r.y1 : r.y2;
}
}  // namespace

bool isSolidChip(const Stage& stage, float x, float y) {
    // Every comparison with NaN is false, so without this test a NaN coordinate would pass the
    // range test below and index the grid.
    if (std::isnan(x) || std::isnan(y)) return false;
    // Far outside the grid (also beyond what an int holds) is never solid.
    if (x <= -kChip || y <= -kChip || x >= Stage::kColumns * kChip || y >= Stage::kRows * kChip) return false;
    // Past the range test both coordinates lie above -25 and below the grid's far edge, so
    // truncation gives a valid index; x = -10 gives column 0.
    const int column = chipIndex(x);
    const int row = chipIndex(y);
    return stage.chips[row][column] == 1;
}

// The corners are tested in the order 1 to 4, so when several are solid the lowest number is
// returned; with no stage nothing is solid.
int32_t Battle::solidCorner(FloatRect r) {
    if (!stage) return 0;
    for (int corner = 1; corner <= 4; ++corner) {
        float x = 0, y = 0;
        cornerPoint(r, corner, x, y);
        if (isSolidChip(*stage, x, y)) return corner;
    }
    return 0;
}

int32_t Battle::sweepRect(FloatRect* rect, FloatRect delta) {
    // Only one axis is swept: x when its delta is non-zero, otherwise y. Both callers pass a delta
    // along a single axis.
    const bool alongX = delta.x1 != 0.0f;
    float remainX = delta.x1;
    float remainY = delta.y1;
    float& remain = alongX ? remainX : remainY;
    const float step = remain > 0.0f ? kChip : -kChip;
    // Whole steps; a speed beyond any stage is bounded so the loop stays short.
    const float wholeSteps = std::trunc(remain / step);
    // For a delta of 60 there are two 25-pixel steps, then the 10 left over; the count is capped
    // at 1000, and an infinite or NaN speed gives no steps.
    const long n = std::isfinite(wholeSteps) ? static_cast<long>(std::fmin(wholeSteps, 1000.0f)) : 0;
    for (long i = 0; i < n; ++i) {
        if (alongX) {
            rect->x1 += step;
            rect->x2 += step;
        } else {
            rect->y1 += step;
            rect->y2 += step;
        }
        remain -= step;
        // On the first step that reaches a solid chip the rectangle stays there and the leftover
        // is not applied; `remain` is a reference, so each step lowers remainX or remainY.
        if (const int32_t c = solidCorner(*rect); c != 0) return c;
    }
    // On the swept axis this adds what is left below one step; on the other axis it adds that
    // axis's whole delta, which is zero for both callers.
    rect->x1 += remainX;
    rect->x2 += remainX;
    rect->y1 += remainY;
    rect->y2 += remainY;
    return solidCorner(*rect);
}

void Battle::applyGravity(MovingObject& o) {
    FloatRect v = o.getVelocity();
    // Default_Gravity is read in tenths and scaled by the object's gravityScale; a key of 5 with
    // scale 1 adds 0.5 per frame.
    v.y1 += static_cast<float>(battleKeys.bounded("default_Gravity")) * o.gravityScale / 10.0f;
    o.setVelocity(FloatRect{v.x1, v.y1, v.x1, v.y1});
}

void Battle::hitWall(MovingObject& o) {
    FloatRect v = o.getVelocity();
    // A blown object reverses with 60% of its speed, so 10 becomes -6; any other object stops
    // horizontally.
    if (o.isBlown() && o.noWallBounce == 0) {
        v.x1 = -v.x1 * 0.6f;
        o.bouncedOffWall = 1;
    } else {
        v.x1 = 0.0f;
    }
    o.setVelocity(FloatRect{v.x1, v.y1, v.x1, v.y1});
}

// The horizontal test runs first and the vertical one second. Each snaps the local position copy,
// which is written back once at the end.
void Battle::collideWithStage(MovingObject& o) {
    FloatRect r = o.getRect();
    const FloatRect v = o.getVelocity();
    FloatRect p = o.getPosition();

    if (o.stageCollision) {
        if (const int32_t c = sweepRect(&r, FloatRect{v.x1, 0, v.x1, 0}); c != 0) {
            float cx = 0, cy = 0;
            cornerPoint(r, c, cx, cy);
            const int column = chipIndex(cx);
            // Moving right, the right extent ends one pixel before the chip: column 8 with
            // extentRight 12 gives 200 - 12 - 1 = 187. Moving left, the left extent meets the
            // chip's right edge: column 3 with extentLeft 12 gives 112.
            if (o.getVelocity().x1 >= 0.0f) {
                p.x1 = static_cast<float>(column * 25 - o.extentRight - 1);
            } else {
                p.x1 = static_cast<float>((column + 1) * 25 + o.extentLeft);
            }
            hitWall(o);
        }
    }

    r = o.getRect();
    int32_t c = 0;
    if (o.stageCollision) c = sweepRect(&r, FloatRect{0, v.y1, 0, v.y1});
    // onGround is cleared on every call; only a hit on bottom corner 3 or 4 sets it again, so an
    // object without stageCollision is never on the ground.
    o.onGround = 0;
    if (c != 0) {
        float cx = 0, cy = 0;
        cornerPoint(r, c, cx, cy);
        const int row = chipIndex(cy);
        if (c == 3 || c == 4) o.onGround = 1;
        const FloatRect now = o.getVelocity();
        // Landing on row 24 with extentDown 20 gives 600 - 20 - 1 = 579. The vertical speed then
        // becomes 0.2 whichever way the object moved.
        if (now.y1 >= 0.0f) {
            p.y1 = static_cast<float>(row * 25 - o.extentDown - 1);
        } else {
            p.y1 = static_cast<float>((row + 1) * 25 + o.extentUp);
        }
        o.setVelocity(FloatRect{now.x1, 0.2f, now.x1, 0.2f});
    }

    if (o.onGround == 1) {
        // Default_Friction is read in tenths and the object's own friction is added; with a key of
        // 3 and friction 0.2, f = 0.5, so a speed of 2 becomes 1.5 and a speed of 0.3 becomes 0,
        // never crossing zero.
        const float f = static_cast<float>(battleKeys.bounded("default_Friction")) / 10.0f + o.friction;
        FloatRect w = o.getVelocity();
        if (w.x1 > f) {
            w.x1 -= f;
            o.setVelocity(FloatRect{w.x1, w.y1, w.x1, w.y1});
        } else if (w.x1 > 0.0f) {
            w.x1 = 0.0f;
            o.setVelocity(FloatRect{w.x1, w.y1, w.x1, w.y1});
        }
        w = o.getVelocity();
        if (w.x1 < -f) {
            w.x1 += f;
            o.setVelocity(FloatRect{w.x1, w.y1, w.x1, w.y1});
        } else if (w.x1 < 0.0f) {
            w.x1 = 0.0f;
            o.setVelocity(FloatRect{w.x1, w.y1, w.x1, w.y1});
        }
    }
    // Without a hit the position is written back unchanged: this function moves the object only by
    // the snaps above.
    o.setPosition(p);
}
