#pragma once
// Ratio lines printed after a benchmark run: each names two benchmarks of the
// same program and divides their per-item times, so a figure reads the same on
// any machine ("ratio ray_vs_box2d: 1.21x (target 1.5x)"). Benchmarks report
// their per-item time in the "per_item" counter; a pair missing from the run
// (filtered out) is skipped.

#include <string>

namespace benchsupport {

class RatioReport {
public:
    // Registers a line at static initialisation: numerator over denominator
    // (benchmark names as printed, with arguments: "RunPlayers/100"). A target
    // of 0 prints the figure without one.
    RatioReport(std::string name, std::string numerator, std::string denominator, double target,
                double numeratorScale = 1.0);
};

} // namespace benchsupport
