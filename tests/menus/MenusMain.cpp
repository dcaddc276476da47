#include "tests/menus/MenuTestSupport.h"

// Registered before main runs: gtest owns and deletes the environment.
[[maybe_unused]] static ::testing::Environment* const kMenusEnvironment =
    ::testing::AddGlobalTestEnvironment(new BattleEnvironment());
