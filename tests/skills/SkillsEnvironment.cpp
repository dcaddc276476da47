// Starts the platform once for the skill tests, in a temporary game folder with the data linked.
#include "tests/player/HeroTestSupport.h"

namespace {
[[maybe_unused]] ::testing::Environment* const skillsEnvironment =
    ::testing::AddGlobalTestEnvironment(new HeroEnvironment);
}  // namespace
