// Normalise plus parse over generated scripts of 1, 4 and 16 times a base of 4 MB, so that
// the growth of the cost with the size shows. Prints the throughput (bytes_per_second) and the
// peak heap use during one normalise plus parse, relative to the script size.
#include "formgen/rc_script/normaliser.hpp"
#include "formgen/rc_script/parser.hpp"
#include "script_generator.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>

namespace {

// Heap accounting: every block carries its size in front, so that delete can subtract it.
std::atomic<std::size_t> live_bytes{0};
std::atomic<std::size_t> peak_bytes{0};
constexpr std::size_t header = alignof(std::max_align_t);

void* counted_allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + header));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = live_bytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peak_bytes.load(std::memory_order_relaxed);
    while (now > peak && !peak_bytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return block + header;
}

void counted_free(void* pointer) {
    if (!pointer) return;
    auto* block = static_cast<unsigned char*>(pointer) - header;
    live_bytes.fetch_sub(*reinterpret_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

constexpr std::size_t base_size = 4 * 1024 * 1024;

const std::string& script_of(std::size_t size) {
    static std::map<std::size_t, std::string> scripts;
    auto found = scripts.find(size);
    if (found == scripts.end()) found = scripts.emplace(size, generate_resource_script(size)).first;
    return found->second;
}

// Peak heap above what was live before, for one run of `work`.
template <class Work>
std::size_t peak_heap_of(Work work) {
    const std::size_t before = live_bytes.load();
    peak_bytes.store(before);
    work();
    return peak_bytes.load() - before;
}

void normalise_and_parse(benchmark::State& state) {
    const std::string& script = script_of(base_size * static_cast<std::size_t>(state.range(0)));
    std::size_t dialogs = 0;
    const std::size_t peak = peak_heap_of([&] {
        // The copy of the script that the parser takes counts as memory it needs.
        const formgen::resource_index index = formgen::parse_resource_text(script);
        for (const auto& entry : index) dialogs += entry.first.type == "dialog";
    });
    for (auto _ : state) {
        formgen::resource_index index = formgen::parse_resource_text(script);
        benchmark::DoNotOptimize(index);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
    state.counters["script_MB"] = static_cast<double>(script.size()) / 1e6;
    state.counters["dialogs"] = static_cast<double>(dialogs);
    state.counters["peak_heap_per_script_byte"] = static_cast<double>(peak) / static_cast<double>(script.size());
}

void normalise_only(benchmark::State& state) {
    const std::string& script = script_of(base_size * static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = script;
        formgen::normalise_resource_script(text);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}

BENCHMARK(normalise_and_parse)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(normalise_only)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

void* operator new(std::size_t size) { return counted_allocate(size); }
void* operator new[](std::size_t size) { return counted_allocate(size); }
void operator delete(void* pointer) noexcept { counted_free(pointer); }
void operator delete[](void* pointer) noexcept { counted_free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { counted_free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { counted_free(pointer); }

BENCHMARK_MAIN();
