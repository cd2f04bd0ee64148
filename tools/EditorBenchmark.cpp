#include <benchmark/benchmark.h>

#include "ProcessorHelpers.h"
#include "editor/VantorSynthEditor.h"

#include <chrono>

// What the open window costs: painting the whole of it into an image (what a host's first
// show or a resize costs) and one timer tick's repaints at the default size (the central
// display, the meter, the visualiser and the header strip, painted as the window's peer
// would, through one clip region). At 30 ticks a second, 1 ms per tick is 3 % of one core.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// A chord sounding through the processor, so the painters see live levels and scope data.
struct PlayingProcessor
{
    PlayingProcessor()
    {
        processor.prepareToPlay (sampleRate, blockSize);
        juce::MidiBuffer midi;

        for (const auto note : { 48, 60, 63, 67 })
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

        juce::AudioBuffer<float> buffer (2, blockSize);

        for (int i = 0; i < 40; ++i)
        {
            processor.processBlock (buffer, midi);
            midi.clear();
        }
    }

    VantorSynthProcessor processor;
};

std::unique_ptr<VantorSynthEditor> openEditor (VantorSynthProcessor& processor, int width, int height)
{
    std::unique_ptr<VantorSynthEditor> editor (dynamic_cast<VantorSynthEditor*> (processor.createEditor()));
    editor->stopTimer();
    editor->setSize (width, height);
    return editor;
}

void BM_EditorOpen (benchmark::State& state)
{
    PlayingProcessor playing;

    for (auto _ : state)
    {
        auto editor = openEditor (playing.processor, 1240, 830);
        benchmark::DoNotOptimize (editor.get());
    }
}

void BM_EditorPaintWhole (benchmark::State& state)
{
    PlayingProcessor playing;
    const auto width = (int) state.range (0), height = (int) state.range (1);
    auto editor = openEditor (playing.processor, width, height);
    juce::Image image (juce::Image::ARGB, width, height, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
    }
}

void BM_EditorTimerTick (benchmark::State& state)
{
    PlayingProcessor playing;
    auto editor = openEditor (playing.processor, 1240, 830);
    juce::Image image (juce::Image::ARGB, 1240, 830, true);

    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
    }

    // Argument 0 leaves the central display out, to show what the rest of the window costs.
    juce::RectangleList<int> dirty;
    if (state.range (0) != 0)
        dirty.add (editor->display.getBounds());
    dirty.add (editor->meter.getBounds());
    dirty.add (editor->viz.getBounds());
    dirty.add (editor->headerArea);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();

    for (auto _ : state)
    {
        editor->timerCallback();
        juce::Graphics g (image);
        g.reduceClipRegion (dirty);
        editor->paintEntireComponent (g, true);
    }

    // Load on one core with the window open and its 30 Hz timer running.
    const auto seconds = std::chrono::duration<double> (Clock::now() - start).count();
    state.counters["core_percent"] = seconds / (double) state.iterations() * 30.0 * 100.0;
}
} // namespace

BENCHMARK (BM_EditorOpen)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_EditorPaintWhole)->Args ({ 1240, 830 })->Args ({ 2400, 1600 })->Unit (benchmark::kMillisecond);
BENCHMARK (BM_EditorTimerTick)->Arg (1)->Arg (0)->Unit (benchmark::kMicrosecond);
