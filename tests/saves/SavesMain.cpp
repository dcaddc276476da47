#include "tests/saves/SavesTestSupport.h"

// Registered before main runs: gtest owns and deletes the environment.
[[maybe_unused]] static ::testing::Environment* const kSavesEnvironment =
    ::testing::AddGlobalTestEnvironment(new SavesEnvironment());
