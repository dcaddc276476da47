// Starts the platform once for the hero tests, in a temporary game folder with the data linked.
#include "HeroTestSupport.h"

namespace {
[[maybe_unused]] ::testing::Environment* const heroEnvironment =
    ::testing::AddGlobalTestEnvironment(new HeroEnvironment);
}  // namespace
