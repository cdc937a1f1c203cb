// How long the shipped cues take to be made ready to play, and the most heap that takes at once
// (the decoding library's own allocations included). The file is in memory already, as the
// player reads it before decoding.
#include "heapcount.h"
#include "wavfile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::byte> ShippedCue(const std::string &name)
{
    std::ifstream in(TAVIMO_SOURCE_DIR "/Sound/" + name, std::ios::binary);
    const std::vector<char> bytes {std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> file(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        file[i] = static_cast<std::byte>(bytes[i]);
    return file;
}

void BM_DecodeCue(benchmark::State &state, const std::string &name)
{
    const std::vector<std::byte> file = ShippedCue(name);
    std::size_t samples = 0;
    for (auto _ : state) {
        auto sound = tavimo::DecodeWav(file);
        if (!sound) {
            state.SkipWithError("the cue does not decode");
            return;
        }
        samples = sound->samples.size();
        benchmark::DoNotOptimize(sound);
    }
    heapcount::Restart();
    {
        const auto sound = tavimo::DecodeWav(file);
        benchmark::DoNotOptimize(sound);
    }
    state.counters["file_KiB"] = static_cast<double>(file.size()) / 1024;
    state.counters["samples_KiB"] = static_cast<double>(samples) / 1024;
    state.counters["peak_heap_KiB"] = static_cast<double>(heapcount::PeakSinceRestart()) / 1024;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK_CAPTURE(BM_DecodeCue, Claps, std::string("Claps.wav"))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_DecodeCue, Oops, std::string("Oops.wav"))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
