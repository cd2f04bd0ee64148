#include "AllocationCounter.h"
#include "RealtimeFixture.h"

#include "editor/WavetableView.h"

// The SCOPE page captures the output 30 times a second for as long as the window is open:
// the capture reads the rings into the display's own arrays and allocates nothing.
TEST (ScopeAllocationTest, CaptureNeitherAllocatesNorFrees)
{
    if (! VANTOR_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizer owns malloc in this build";

    VantorSynthProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 0);
    processor.telemetry.hostPlaying = true;

    WavetableView view (processor);
    view.setSize (544, 429);
    std::size_t allocations = 0, frees = 0;

    for (int tick = 0; tick < 60; ++tick)
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        midi.clear();
        processor.telemetry.hostPpq = 0.5 * tick;

        AllocationCounter::start();
        view.captureScope();
        AllocationCounter::stop();
        allocations += AllocationCounter::allocations();
        frees += AllocationCounter::frees();
    }

    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (frees, 0u);
}
