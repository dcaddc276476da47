#include "tests/battle/BattleTestSupport.h"

// Registered before main runs: gtest owns and deletes the environment.
[[maybe_unused]] static ::testing::Environment* const kBattleEnvironment =
    ::testing::AddGlobalTestEnvironment(new BattleEnvironment());
