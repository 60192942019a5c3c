/*
 * Runs the benchmarks and then prints how many times slower each subject was than its floor. Pairs
 * must be registered before RunWithRatios; the reporter stores times by benchmark name, and the
 * pairs look them up afterwards.
 */
#include "bench/BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace mirel::bench {
namespace {

struct Ratio {
    std::string name, subject, floor;
    bool mainThread;
};

std::vector<Ratio>& Ratios() {
    // Created on first use, so registering also works during static initialisation.
    static std::vector<Ratio> ratios;
    return ratios;
}

// Keeps the console output and remembers each run's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // Times are in the benchmark's own unit, so both sides of a pair must use the same
                // one. A repeated run overwrites the earlier time.
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
                cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> times, cpuTimes;
};

}  // namespace

void RegisterRatio(const std::string& name, const std::string& subject, const std::string& floor, bool main_thread) {
    Ratios().push_back({name, subject, floor, main_thread});
}

int RunWithRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& r : Ratios()) {
        const auto& times = r.mainThread ? reporter.cpuTimes : reporter.times;
        auto s = times.find(r.subject);
        auto f = times.find(r.floor);
        // A filter may have left out either side. Otherwise 30 against 20 prints 1.500.
        if (s == times.end() || f == times.end() || f->second <= 0) continue;
        std::printf("ratio %s %.3f\n", r.name.c_str(), s->second / f->second);
    }
    return 0;
}

}  // namespace mirel::bench
