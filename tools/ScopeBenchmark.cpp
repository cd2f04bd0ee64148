#include <benchmark/benchmark.h>

#include "ProcessorHelpers.h"
#include "editor/WavetableView.h"

#include <chrono>

// One tick of the SCOPE page as the editor's 30 Hz timer drives it: the whole display painted
// (its cached background, the capture, one view's painter and the buttons), with a chord sounding, at the central display's size in the default
// window (1240 x 830 gives a display of 544 x 429) and in the largest (2400 x 1600 gives
// 1704 x 1006). The chord is four notes of the default patch, or (third argument 1) of a
// dense patch, both oscillators with three unison copies driven into the clipper: the
// more jagged the waveform, the longer the outlines that the renderer must fill. Between
// ticks the processor renders the 1600 samples that a tick lasts at 48 kHz; only the paint
// is timed.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 400;
constexpr int blocksPerTick = 4;

struct ScopeTick
{
    ScopeTick (int width, int height, bool densePatch, int mode)
        : image (juce::Image::ARGB, width, height, true), graphics (image)
    {
        processor.prepareToPlay (sampleRate, blockSize);

        if (densePatch)
        {
            setParameter (processor, "uni_n", 3.0f);
            setParameter (processor, "o2_level", 60.0f);
        }

        for (const int note : { 48, 52, 55, 60 })
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

        view.setSize (width, height);
        view.scopeModeButtons[mode].onClick();

        // Let the picture settle, as it would a second after the window opened.
        for (int tick = 0; tick < 60; ++tick)
            advance();
    }

    void renderAudio()
    {
        for (int block = 0; block < blocksPerTick; ++block)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
            midi.clear();
        }
    }

    void paintView()
    {
        view.paintEntireComponent (graphics, false);
    }

    void advance()
    {
        renderAudio();
        paintView();
    }

    VantorSynthProcessor processor;
    WavetableView view { processor };
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    juce::Image image;
    juce::Graphics graphics;
};

using Clock = std::chrono::steady_clock;

void scopeViewTick (benchmark::State& state, int mode)
{
    ScopeTick tick ((int) state.range (0), (int) state.range (1), state.range (2) != 0, mode);

    for (auto _ : state)
    {
        tick.renderAudio();

        const auto start = Clock::now();
        tick.paintView();
        state.SetIterationTime (std::chrono::duration<double> (Clock::now() - start).count());
    }
}

} // namespace

static void ScopeRings (benchmark::State& state) { scopeViewTick (state, WavetableView::ringsMode); }
static void ScopeCymatic (benchmark::State& state) { scopeViewTick (state, WavetableView::cymaticMode); }
static void ScopeWaves (benchmark::State& state) { scopeViewTick (state, WavetableView::wavesMode); }
static void ScopeNebula (benchmark::State& state) { scopeViewTick (state, WavetableView::nebulaMode); }

// Arguments: display width, display height, dense patch.
#define VANTOR_SCOPE_CASES(benchmarkName) \
    BENCHMARK (benchmarkName) \
        ->Args ({ 544, 429, 0 })->Args ({ 1704, 1006, 0 })->Args ({ 544, 429, 1 })->Args ({ 1704, 1006, 1 }) \
        ->UseManualTime()->Unit (benchmark::kMillisecond)->MinTime (1.0)

VANTOR_SCOPE_CASES (ScopeRings);
VANTOR_SCOPE_CASES (ScopeCymatic);
VANTOR_SCOPE_CASES (ScopeWaves);
VANTOR_SCOPE_CASES (ScopeNebula);
