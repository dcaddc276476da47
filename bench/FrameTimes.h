// Frame times of a benchmark run and their summary against the frame goal: the busiest frame of
// the game should take at most 4 ms on one core, so that a 2-core machine keeps 60 frames a second.
// A frame is timed twice: on the wall clock (what a player waits, which includes the time the system
// gives to other programs) and on the thread's processor clock (the frame's own work, which a busy
// machine does not inflate).
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

class FrameTimes {
public:
    static constexpr double kGoalMs = 4.0;
    using Clock = std::chrono::steady_clock;

    void add(Clock::duration d) { ms_.push_back(std::chrono::duration<double, std::milli>(d).count()); }
    void addMs(double ms) { ms_.push_back(ms); }
    size_t count() const { return ms_.size(); }

    double mean() const {
        double sum = 0;
        for (double m : ms_) sum += m;
        return ms_.empty() ? 0 : sum / double(ms_.size());
    }
    // The smallest time that `fraction` of the frames do not exceed.
    double percentile(double fraction) const {
        if (ms_.empty()) return 0;
        std::vector<double> sorted = ms_;
        std::sort(sorted.begin(), sorted.end());
        size_t i = size_t(fraction * double(sorted.size()));
        return sorted[std::min(i, sorted.size() - 1)];
    }
    double slowest() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }
    double last() const { return ms_.empty() ? 0 : ms_.back(); }
    size_t over(double limitMs) const {
        return size_t(std::count_if(ms_.begin(), ms_.end(), [limitMs](double m) { return m > limitMs; }));
    }
    size_t overGoal() const {
        return size_t(std::count_if(ms_.begin(), ms_.end(), [](double m) { return m > kGoalMs; }));
    }

    static void printHeader(const char* what) {
        std::printf("%-30s %7s %9s %9s %9s %9s %10s\n", what, "frames", "mean ms", "median", "p99 ms", "slowest",
                    "over 4 ms");
    }
    void printRow(const char* name) const {
        std::printf("%-30s %7zu %9.3f %9.3f %9.3f %9.3f %10zu\n", name, count(), mean(), percentile(0.5),
                    percentile(0.99), slowest(), overGoal());
    }

private:
    std::vector<double> ms_;
};

// Times one frame on both clocks.
class FrameClock {
public:
    void start() {
        wall_ = FrameTimes::Clock::now();
        cpu_ = threadMs();
    }
    void stop(FrameTimes& wall, FrameTimes& cpu) const {
        wall.add(FrameTimes::Clock::now() - wall_);
        cpu.addMs(threadMs() - cpu_);
    }

private:
    static double threadMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    FrameTimes::Clock::time_point wall_;
    double cpu_ = 0;
};
