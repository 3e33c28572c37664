// name_dialog_controls over 1,000 to 16,000 push buttons that all carry the identifier IDC_OK
// (each one then takes the next free "ok_N"). The time per statement should stay flat as the
// count doubles: the "growth" counter is the time per statement relative to the 1,000 case of
// the same run (1.0 for linear cost, about 2.0 per doubling for quadratic cost).
#include "formgen/codegen/identifier_naming.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace {

std::map<long, double> seconds_per_statement;   // by statement count, filled as the runs go

void identical_identifiers(benchmark::State& state) {
    const long count = static_cast<long>(state.range(0));
    const std::vector<formgen::resource_key> statements(static_cast<std::size_t>(count),
                                                        formgen::resource_key{"IDC_OK", "pushbutton"});
    double total = 0;
    long runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(formgen::name_dialog_controls(statements));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    const double per_statement = total / static_cast<double>(runs) / static_cast<double>(count);
    seconds_per_statement[count] = per_statement;
    state.counters["ns_per_statement"] = per_statement * 1e9;
    const auto base = seconds_per_statement.find(1000);
    if (base != seconds_per_statement.end()) state.counters["growth"] = per_statement / base->second;
}

}  // namespace

BENCHMARK(identical_identifiers)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
