// Small aids shared by the combat tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "effects/Effect.h"
#include "combat/MovingObject.h"
#include "core/Properties.h"

// All four floats equal.
inline ::testing::AssertionResult sameRect(const FloatRect& a, const FloatRect& b) {
    if (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << a.x1 << ", " << a.y1 << ", " << a.x2 << ", " << a.y2
                                         << "} differs from {" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", "
                                         << b.y2 << "}";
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
template <typename E>
int updatesUntilFinished(E& e, int limit = 10000) {
    for (int n = 1; n <= limit; ++n) {
        if (e.update()) return n;
    }
    return -1;
}
