#include <benchmark/benchmark.h>

#include "engine/dsp/WavetableBank.h"

#include <array>

// The whole bank is built while a host scans or loads the plug-in, so this is load time.
static void buildWholeWavetableBank (benchmark::State& state)
{
    for (auto _ : state)
    {
        auto bank = buildWavetableBank();
        benchmark::DoNotOptimize (bank.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK (buildWholeWavetableBank)->Unit (benchmark::kMillisecond);

// The generators alone, one table (all sixteen frames) at a time, to show which table costs what.
static void generateAllFramesOfTable (benchmark::State& state)
{
    const auto table = static_cast<int> (state.range (0));
    std::array<float, Wavetables::cycleLength> frame;

    for (auto _ : state)
    {
        for (int index = 0; index < Wavetables::numFrames; ++index)
        {
            generateWavetableFrame (table, index, frame.data());
            benchmark::DoNotOptimize (frame.data());
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK (generateAllFramesOfTable)->DenseRange (0, Wavetables::numTables - 1)->Unit (benchmark::kMicrosecond);
