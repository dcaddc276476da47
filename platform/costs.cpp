// The cost record of tests and benchmarks: while it is on, every picture draw, picture load and wait
// for a picture being decoded is timed on the wall clock and noted with its picture (a draw) or its
// file (a load, a wait). Off, a probe costs one test of a flag.
#include "platform/internal.h"
#include "platform/testing.h"

namespace plat {

bool costsOn = false;

namespace {

std::vector<TestCost>& costs() {
    static std::vector<TestCost>* list = new std::vector<TestCost>;
    return *list;
}

}  // namespace

CostProbe::~CostProbe() {
    if (!on_) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    costs().push_back(TestCost{path_ != nullptr && !wait_, image_, path_ ? path_ : "", ms, wait_});
}

}  // namespace plat

int TestRecordCosts(int on) {
    plat::costsOn = on != 0;
    if (!plat::costsOn) plat::costs().clear();
    return 0;
}

std::vector<TestCost> TestTakeCosts() {
    std::vector<TestCost> taken;
    taken.swap(plat::costs());
    return taken;
}
