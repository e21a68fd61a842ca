#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace bench {

/// Times each pass of a benchmark's loop, for the spread that its mean hides.
class Spread {
public:
    void Start() { _start = std::chrono::steady_clock::now(); }
    void Stop() {
        _seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count());
    }

    /// Puts the median, the mean and the worst pass beside the benchmark's own figure, in microseconds,
    /// and the number of passes that took longer than a frame.
    void Report(benchmark::State& state) {
        if (_seconds.empty()) {
            return;
        }
        std::sort(_seconds.begin(), _seconds.end());
        const auto micros = [](double value) { return benchmark::Counter(value * 1e6); };
        state.counters["median_us"] = micros(_seconds[_seconds.size() / 2]);
        state.counters["mean_us"] = micros(std::accumulate(_seconds.begin(), _seconds.end(), 0.0) /
                                           static_cast<double>(_seconds.size()));
        state.counters["worst_us"] = micros(_seconds.back());
        constexpr double kFrameSeconds = 0.016;
        state.counters["over_16ms"] = static_cast<double>(
            _seconds.end() - std::upper_bound(_seconds.begin(), _seconds.end(), kFrameSeconds));
    }

private:
    std::chrono::steady_clock::time_point _start;
    std::vector<double> _seconds;
};

}  // namespace bench
