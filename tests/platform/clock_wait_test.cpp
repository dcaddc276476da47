// The wait that paces the frames: it returns only once the clock has reached its deadline, whether the
// deadline is far enough to sleep towards, within the last millisecond it watches, or already past.
#include <cstdint>

#include "platform/platform.h"
#include "tests/platform/PlatformTest.h"

TEST(PlatformClock, WaitUntilReturnsOnlyOnceTheDeadlineIsReached) {
    const int64_t offsets[] = {-5000, 0, 1, 999, 1000, 1001, 2500, 17000};
    for (int64_t offset : offsets) {
        const int64_t deadline = GetTimeMicroseconds() + offset;
        WaitUntilMicroseconds(deadline);
        EXPECT_GE(GetTimeMicroseconds(), deadline) << "deadline " << offset << " us from the call";
    }
}
