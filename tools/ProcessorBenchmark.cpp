#include <benchmark/benchmark.h>

#include "ProcessorHelpers.h"

#include <chrono>

// What users feel as CPU load: whole processor blocks at 48 kHz and 512 samples, from the
// lightest patch to the heaviest (eight notes, both oscillators with seven unison copies,
// the filter and the full master chain). Reports the real-time factor (audio seconds per
// CPU second), the load on one core, nanoseconds per unison copy and sample, and the
// longest single block against its duration.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

struct Patch
{
    bool bothOscillators = false;
    int unison = 1;
    int notes = 1;
    bool mono = false;
    bool fullChain = false;
};

void renderPatch (benchmark::State& state, const Patch& patch)
{
    VantorSynthProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    setParameter (processor, "uni_n", (float) patch.unison);
    if (patch.bothOscillators)
        setParameter (processor, "o2_level", 70.0f);
    if (patch.unison > 1 || patch.bothOscillators)
        setParameter (processor, "f_cut", 3000.0f);
    setParameter (processor, "mono", patch.mono ? 1.0f : 0.0f);
    if (patch.fullChain)
    {
        setParameter (processor, "grit", 40.0f);
        setParameter (processor, "cho", 50.0f);
        setParameter (processor, "dly_mix", 30.0f);
        setParameter (processor, "rev_mix", 30.0f);
        setParameter (processor, "width", 60.0f);
    }

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int i = 0; i < patch.notes; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 48 + 3 * i, (juce::uint8) 100), 0);
    processor.processBlock (buffer, midi);
    midi.clear();

    using Clock = std::chrono::steady_clock;
    double longestBlock = 0.0, totalSeconds = 0.0;
    juce::int64 blocks = 0;

    for (auto _ : state)
    {
        const auto start = Clock::now();
        processor.processBlock (buffer, midi);
        const double seconds = std::chrono::duration<double> (Clock::now() - start).count();
        benchmark::DoNotOptimize (buffer.getReadPointer (0));

        longestBlock = std::max (longestBlock, seconds);
        totalSeconds += seconds;
        ++blocks;
    }

    const double audioSeconds = blocks * blockSize / sampleRate;
    const int voices = patch.mono ? 1 : patch.notes;
    const int copies = voices * patch.unison * (patch.bothOscillators ? 2 : 1);

    state.counters["realtime_factor"] = audioSeconds / totalSeconds;
    state.counters["cpu_percent"] = 100.0 * totalSeconds / audioSeconds;
    state.counters["ns_per_copy_sample"] = 1e9 * totalSeconds / (double (blocks) * blockSize * copies);
    state.counters["longest_block_percent"] = 100.0 * longestBlock / (blockSize / sampleRate);
}
} // namespace

static void DefaultPatchOneNote (benchmark::State& state) { renderPatch (state, { false, 1, 1, false, false }); }
static void EightNotesTwoOscillatorsSevenUnison (benchmark::State& state) { renderPatch (state, { true, 7, 8, false, false }); }
static void EightNotesTwoOscillatorsSevenUnisonMono (benchmark::State& state) { renderPatch (state, { true, 7, 8, true, false }); }
static void HeaviestWithFullChain (benchmark::State& state) { renderPatch (state, { true, 7, 8, false, true }); }

BENCHMARK (DefaultPatchOneNote)->MinTime (2.0);
BENCHMARK (EightNotesTwoOscillatorsSevenUnison)->MinTime (2.0);
BENCHMARK (EightNotesTwoOscillatorsSevenUnisonMono)->MinTime (2.0);
BENCHMARK (HeaviestWithFullChain)->MinTime (2.0);
