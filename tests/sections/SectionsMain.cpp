#include "tests/sections/SectionsTestSupport.h"

// Registered before main runs: gtest owns and deletes the environment.
[[maybe_unused]] static ::testing::Environment* const kSectionsEnvironment =
    ::testing::AddGlobalTestEnvironment(new BattleEnvironment());
