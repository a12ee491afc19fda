/*
 * Benchmark files create static RatioReport objects, whose constructors put their arguments into
 * one shared list before main starts. main then runs the benchmarks through a console reporter
 * that also keeps each run's per_item counter under the benchmark's printed name. Only when all
 * runs are over are the listed pairs looked up, divided and printed, so a line's names have to
 * match the printed names exactly.
 */
#include "support/RatioReport.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <vector>

namespace benchsupport {

namespace {

struct Line {
    std::string name;
    std::string numerator;
    std::string denominator;
    double target;
    double numeratorScale;
};

// The list is built on first use because registrations in other source files run during static
// initialisation, whose order across files is not fixed.
std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
}

// The console output as usual, plus each run's per-item time.
class Collector : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so piped output stays plain text.
    Collector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto counter = run.counters.find("per_item");
            // Aggregate rows such as mean or median are left out. If a name is reported again, the
            // later value replaces the earlier one.
            if (run.run_type == Run::RT_Iteration && counter != run.counters.end()) {
                perItem[run.benchmark_name()] = counter->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perItem;
};

} // namespace

RatioReport::RatioReport(std::string name, std::string numerator, std::string denominator, double target,
                         double numeratorScale) {
    Lines().push_back({std::move(name), std::move(numerator), std::move(denominator), target, numeratorScale});
}

} // namespace benchsupport

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const auto& line : benchsupport::Lines()) {
        const auto top = collector.perItem.find(line.numerator);
        const auto bottom = collector.perItem.find(line.denominator);
        if (top == collector.perItem.end() || bottom == collector.perItem.end() || bottom->second <= 0.0) continue;
        // With 30 ns over 20 ns and a scale of 1, this gives 1.50; a scale of 0.5 would give 0.75.
        const double ratio = top->second * line.numeratorScale / bottom->second;
        std::printf("ratio %s: %.2fx (%s over %s", line.name.c_str(), ratio, line.numerator.c_str(),
                    line.denominator.c_str());
        // The unrounded ratio is compared, so 1.504 prints as 1.50x yet misses a target of 1.5.
        if (line.target > 0.0) std::printf("; target %.1fx: %s", line.target, ratio <= line.target ? "met" : "missed");
        std::printf(")\n");
    }
    benchmark::Shutdown();
    return 0;
}
