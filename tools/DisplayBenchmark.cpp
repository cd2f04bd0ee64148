#include <benchmark/benchmark.h>

#include "ProcessorHelpers.h"
#include "editor/WavetableView.h"

// One full paint of the central display, children included, as the editor's 30 Hz timer
// asks for it. Sizes are the display's rectangle in the window at its default size
// (1240 x 830) and at its largest (2400 x 1600).

namespace
{
struct DisplaySize
{
    int width, height;
};

constexpr DisplaySize displaySizes[] { { 544, 429 }, { 1704, 1006 } };

struct DisplayFixture
{
    explicit DisplayFixture (int sizeIndex)
    {
        processor.prepareToPlay (48000.0, 512);
        setParameter (processor, "o1_warpm", 2.0f);
        setParameter (processor, "o1_warp", 45.0f);
        setParameter (processor, "mm0_src", 2.0f); // LFO 1 moves oscillator 1's position
        setParameter (processor, "mm0_dst", 1.0f);
        setParameter (processor, "mm0_amt", 60.0f);

        juce::MidiBuffer midi;
        for (int note : { 48, 55, 60, 64 })
            midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.9f), 0);

        juce::AudioBuffer<float> buffer (2, 512);
        for (int block = 0; block < 20; ++block)
        {
            processor.processBlock (buffer, midi);
            midi.clear();
        }

        const auto size = displaySizes[sizeIndex];
        view.setSize (size.width, size.height);
        image = juce::Image (juce::Image::RGB, size.width, size.height, true);
    }

    // Voices keep sounding between ticks, so the lanes and the live trace have live values.
    void renderBetweenTicks (benchmark::State& state)
    {
        state.PauseTiming();
        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer none;
        processor.processBlock (buffer, none);
        state.ResumeTiming();
    }

    void paint()
    {
        juce::Graphics g (image);
        view.paintEntireComponent (g, true);
    }

    VantorSynthProcessor processor;
    WavetableView view { processor };
    juce::Image image;
};

void paintPage (benchmark::State& state, int page)
{
    DisplayFixture fixture ((int) state.range (0));
    fixture.view.selectPage (page);
    fixture.paint(); // the first paint builds what later ones reuse

    for (auto _ : state)
    {
        fixture.renderBetweenTicks (state);
        fixture.paint();
        benchmark::DoNotOptimize (fixture.image.getPixelAt (1, 1));
    }
}

void BM_DisplayOscillatorPage (benchmark::State& state) { paintPage (state, WavetableView::osc1Page); }
void BM_DisplayModPage (benchmark::State& state) { paintPage (state, WavetableView::modPage); }
void BM_DisplayMatrixPage (benchmark::State& state) { paintPage (state, WavetableView::matrixPage); }

// The dearest case: the position knob turns on every tick, so the waterfall is drawn anew.
void BM_DisplayOscillatorPageWhilePositionMoves (benchmark::State& state)
{
    DisplayFixture fixture ((int) state.range (0));
    fixture.view.selectPage (WavetableView::osc1Page);
    auto* position = fixture.processor.apvts.getParameter ("o1_pos");
    int tick = 0;

    for (auto _ : state)
    {
        fixture.renderBetweenTicks (state);
        position->setValueNotifyingHost (position->convertTo0to1 (20.0f + (float) (tick++ % 600) * 0.1f));
        fixture.paint();
        benchmark::DoNotOptimize (fixture.image.getPixelAt (1, 1));
    }
}
} // namespace

BENCHMARK (BM_DisplayOscillatorPage)->DenseRange (0, 1)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DisplayOscillatorPageWhilePositionMoves)->DenseRange (0, 1)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DisplayModPage)->DenseRange (0, 1)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DisplayMatrixPage)->DenseRange (0, 1)->Unit (benchmark::kMillisecond);
