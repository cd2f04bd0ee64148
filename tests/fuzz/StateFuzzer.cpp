// libFuzzer target: hands arbitrary bytes to the processor as a saved state, the way a host
// hands back whatever its project file holds, and checks that the processor stays sound.
#include "engine/StateReader.h"
#include "../ProcessorHelpers.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{
[[noreturn]] void fail (const char* what)
{
    std::fprintf (stderr, "state fuzzer: %s\n", what);
    std::abort();
}

void check (bool condition, const char* what)
{
    if (! condition)
        fail (what);
}


// What the voices and the editor will read from the live state must be usable.
void checkLiveState (VantorSynthProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        check (ranged != nullptr, "a parameter without a range");

        const auto value = processor.apvts.getRawParameterValue (ranged->paramID)->load();
        const auto& range = ranged->getNormalisableRange();
        check (std::isfinite (value) && value >= range.start && value <= range.end, "a parameter value outside its range");
    }

    // Undefined conversions stop the run under the sanitizer.
    for (const auto* name : { "presetIdx", "uiW", "uiH", "scopeMode" })
        (void) static_cast<int> (processor.apvts.state[name]);

    (void) processor.apvts.state["presetName"].toString();
}

// One processor for the whole run, brought back to the same state before every input:
// edited values, both snapshots, B live.
struct Harness
{
    Harness()
    {
        setParameter (processor, "gain", 4.0f);
        setParameter (processor, "uni_n", 5.0f);
        processor.toggleAB();
        setParameter (processor, "gain", -15.0f);
        setParameter (processor, "f_type", 4.0f);
        processor.apvts.state.setProperty ("presetName", "Baseline", nullptr);
        processor.apvts.state.setProperty ("uiW", 1000, nullptr);
        baseline = saveState (processor);
    }

    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    VantorSynthProcessor processor;
    juce::MemoryBlock baseline;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    auto& processor = harness.processor;

    if (size > static_cast<std::size_t> (std::numeric_limits<int>::max()))
        return 0;

    loadState (processor, harness.baseline);
    processor.setStateInformation (data, static_cast<int> (size));

    if (! StateReader::isWellFormed (data, size))
        check (saveState (processor) == harness.baseline, "bytes that are not a well-formed tree changed the state");

    checkLiveState (processor);

    const auto saved = saveState (processor);
    loadState (processor, saved);
    check (saveState (processor) == saved, "a save did not load back unchanged");

    // Whatever the other snapshot holds goes live through a swap.
    processor.toggleAB();
    checkLiveState (processor);
    processor.copyToOther();
    processor.toggleAB();
    checkLiveState (processor);

    return 0;
}
