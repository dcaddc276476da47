// Small aids shared by the combat tests.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "effects/Effect.h"
#include "effects/EffectGraphs.h"
#include "core/FloatPoint.h"
#include "combat/MovingObject.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"

// All four floats equal.
inline ::testing::AssertionResult sameRect(const FloatRect& a, const FloatRect& b) {
    if (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << a.x1 << ", " << a.y1 << ", " << a.x2 << ", " << a.y2
                                         << "} differs from {" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2
                                         << "}";
}

// Sets property keys for one test and puts the old values (or their absence) back afterwards.
class ScopedProperties {
public:
    ScopedProperties(IntProperties& map, std::vector<std::pair<std::string, int>> values) : map_(map) {
        for (auto& [key, value] : values) {
            auto found = map.find(key);
            saved_.emplace_back(key, found == map.end() ? std::nullopt : std::optional<int>(found->second));
            map[key] = value;
        }
    }
    ~ScopedProperties() {
        for (auto& [key, old] : saved_) {
            if (old) map_[key] = *old;
            else map_.erase(key);
        }
    }
    ScopedProperties(const ScopedProperties&) = delete;
    ScopedProperties& operator=(const ScopedProperties&) = delete;

private:
    IntProperties& map_;
    std::vector<std::pair<std::string, std::optional<int>>> saved_;
};

using KeyValues = std::vector<std::pair<std::string, int>>;

// The values of an attack's hit keys; only the ones given are written.
struct HitKeyValues {
    std::optional<int> attackId = {}, duration = {}, blowX = {}, blowY = {}, blowTime = {}, stunTime = {},
                       blowDelay = {}, damage = {}, fatigue = {}, affiliationTime = {}, sizeX1 = {}, sizeY1 = {},
                       sizeX2 = {}, sizeY2 = {}, relativeX = {}, relativeY = {};
};

// The hit keys of a prefix ("e01_attack01"): "_AttackID", "_Duration", "_BlowX" and so on.
inline KeyValues hitKeys(const std::string& prefix, const HitKeyValues& v) {
    const std::pair<const char*, const std::optional<int>*> fields[] = {
        {"_AttackID", &v.attackId},    {"_Duration", &v.duration},
        {"_BlowX", &v.blowX},          {"_BlowY", &v.blowY},
        {"_BlowTime", &v.blowTime},    {"_StunTime", &v.stunTime},
        {"_BlowDelay", &v.blowDelay},  {"_Damage", &v.damage},
        {"_Fatigue", &v.fatigue},      {"_AffiliationTime", &v.affiliationTime},
        {"_XYSize_X1", &v.sizeX1},     {"_XYSize_Y1", &v.sizeY1},
        {"_XYSize_X2", &v.sizeX2},     {"_XYSize_Y2", &v.sizeY2},
        {"_Relative_X", &v.relativeX}, {"_Relative_Y", &v.relativeY},
    };
    KeyValues out;
    for (const auto& [suffix, value] : fields) {
        if (*value) out.emplace_back(prefix + suffix, **value);
    }
    return out;
}

// Several lists of keys as one, in order.
inline KeyValues joinKeys(std::initializer_list<KeyValues> parts) {
    KeyValues out;
    for (const KeyValues& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A moving object with plain stats that records its reactions.
class TestObject : public MovingObject {
public:
    bool guardAnswer = false;
    int damagedCalls = 0;
    int dodgeCalls = 0;

    explicit TestObject(int lifeAndStamina = 100) {
        life = maxLife = lifeAndStamina;
        stamina = maxStamina = lifeAndStamina;
        soul = 0;
        maxSoul = 100;
    }
    bool onDamaged() override {
        ++damagedCalls;
        return false;
    }
    bool onDodge(HitParams) override {
        ++dodgeCalls;
        return false;
    }
    bool guardHolds() override { return guardAnswer; }
};

// An effect that finishes after a given number of updates and counts how many of its kind exist.
class CountedEffect : public Effect {
public:
    static inline int alive = 0;
    int updatesLeft;

    explicit CountedEffect(int updates) : updatesLeft(updates) { ++alive; }
    ~CountedEffect() override { --alive; }
    bool update() override { return --updatesLeft <= 0; }
};

// Calls update until it reports finished; the number of calls including that one (capped at limit).
template <typename E> int updatesUntilFinished(E& e, int limit = 10000) {
    for (int n = 1; n <= limit; ++n) {
        if (e.update()) return n;
    }
    return -1;
}

// Updates and draws (at the anchor, as owners do: not after the update that reports finished)
// until update reports finished; the number of updates including that one, or -1 when it has not
// finished after `limit`.
inline int updatesWhileDrawn(Effect& e, FloatRect anchor, int limit = 10000) {
    for (int n = 1; n <= limit; ++n) {
        if (e.update()) return n;
        e.draw(anchor, true);
    }
    return -1;
}

// A camera whose view is the world rectangle (0, 0)-(800, 600), so that world points are screen
// pixels, and an 800 x 600 grey target selected for drawing; the camera, the effect sheets and the
// keys are put back afterwards.
class WorldOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        savedGraphs = effectGraphs;
        camera.init();
        camera.stageWidth = 50;
        camera.stageHeight = 40;
        camera.followTarget = &target;
        camera.followMode = 3;
        camera.update();
        ASSERT_EQ(camera.viewRect.x1, 0);
        ASSERT_EQ(camera.viewRect.y1, 0);
        screen = CreateRenderTargetImage(800, 600, 0);
        ASSERT_GT(screen, 0);
        SelectDrawTarget(screen);
        clearScreen();
    }
    void TearDown() override {
        SetBlendState(0, 255);
        SelectDrawTarget(-2);
        camera.followTarget = nullptr;
        camera.init();
        effectGraphs = savedGraphs;
    }
    void clearScreen() { DrawRectangle(0, 0, 800, 600, MakeColorValue(0x40, 0x40, 0x40), 1); }
    uint32_t at(int x, int y) const { return TestReadImagePixel(screen, x, y) & 0xFFFFFFu; }

    ScopedProperties keys{battleProperties,
                          {{"Camera_DrawCharacter", 1},
                           {"Camera_DrawObjectHitRect", 0},
                           {"Camera_EffectMagnification", 100},
                           {"Camera_MoveRange_X", 60},
                           {"Camera_MoveRange_Y", 40}}};
    FloatRect target = pointAt(400, 300);
    EffectGraphs savedGraphs;
    int screen = -1;
};
