#pragma once
#include <string>

namespace mirel::bench {

// Pairs a subject benchmark with the floor it is measured against; after the run each pair prints
// "ratio <name> <subject time / floor time>" so the figure holds on a noisy machine.
void RegisterRatio(const std::string& name, const std::string& subject, const std::string& floor);

// Runs the registered benchmarks (honouring Google Benchmark's flags) and prints the ratios last.
int RunWithRatios(int argc, char** argv);

}  // namespace mirel::bench
