#pragma once
#include <string>

namespace mirel::bench {

// Pairs a subject benchmark with the floor it is measured against; after the run each pair prints
// "ratio <name> <subject time / floor time>" so the figure holds on a noisy machine.
// main_thread: compare the benchmark thread's CPU time instead of the wall clock, for work whose
// wall time includes the driver drawing on its own threads (the main thread's cost is the figure).
void RegisterRatio(const std::string& name, const std::string& subject, const std::string& floor,
                   bool main_thread = false);

// Runs the registered benchmarks (honouring Google Benchmark's flags) and prints the ratios last.
int RunWithRatios(int argc, char** argv);

}  // namespace mirel::bench
