#include "tests/battle/BattleTestSupport.h"

// Registered before main runs: gtest owns and deletes the environment.
[[maybe_unused]] static ::testing::Environment* const kStoryEnvironment =
    ::testing::AddGlobalTestEnvironment(new BattleEnvironment());
