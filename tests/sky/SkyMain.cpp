#include "tests/battle/BattleTestSupport.h"

// Registered before main runs: gtest owns and deletes the environment. The battle's environment
// serves the lone sky player too: the fixtures fix every key they rely on.
[[maybe_unused]] static ::testing::Environment* const kSkyEnvironment =
    ::testing::AddGlobalTestEnvironment(new BattleEnvironment());
