/*
 * Draws an oscillator page as a waterfall of wavetable frames. The frame under the position knob
 * is highlighted, and a faint trace marks the live position when modulation moves it far enough.
 * readOscillator picks oscillator 1 or 2 by the current page and gathers its table and positions
 * from the processor's telemetry. paintWaterfallFrames caches one path per frame and rebuilds them
 * only when the table or the size changes. buildFramePath blends two neighbouring frames for any
 * position. WaterfallGeometry gives every function the same steps and scale, so the traces land on
 * the stack.
 */
#include "editor/WavetableView.h"

#include "editor/Fonts.h"
#include "editor/ParameterChoices.h"
#include "editor/ThemePalette.h"
#include "engine/ValueTexts.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>

namespace
{
    // The knob and live positions must differ by more than 2% of the range before the live trace
    // shows.
    constexpr float liveThreshold = 0.02f;
    // The x of frame 0's left end.
    constexpr float leftEdge = 46.0f;

    // Frame f sits f * stepAcross to the right of and f * stepUp above frame 0.
    struct WaterfallGeometry
    {
        float stepAcross, stepUp, traceWidth, amplitude, baseline;

        WaterfallGeometry (float width, float height)
        {
            // For a 600 x 400 page: stepAcross = 600 x 0.22 / 16 = 8.25, and stepUp = 400 x 0.4 /
            // 16 = 10, capped to 8.
            stepAcross = std::min (width * 0.22f * 0.0625f, 9.0f);
            stepUp = std::min (height * 0.4f * 0.0625f, 8.0f);
            // The trace width leaves room for 16 steps of shift plus the margins: 600 - 92 - 132 =
            // 376 in the example.
            traceWidth = width - 92.0f - 16.0f * stepAcross;
            // In the example, amplitude = (400 - 76 - 128) x 0.35 = 68.6 and baseline = 400 - 30 -
            // 68.6 = 301.4.
            amplitude = (height - 46.0f - 30.0f - 16.0f * stepUp) * 0.35f;
            baseline = height - 30.0f - amplitude;
        }
    };

    int bankTable (int table)
    {
        // Clamps the table index into the bank, so an out-of-range value still reads a real table.
        return juce::jlimit (0, Wavetables::numTables - 1, table);
    }
}

void buildFramePath (juce::Path& path, const WavetableBank& bank, int table, float position,
                     float x0, float y0, float width, float amplitude)
{
    // The position is mapped onto frames 0..15 and kept below 15, so frame0 is at most 14. For
    // example, position 0.5 gives 7.5: frames 7 and 8 with morph 0.5.
    const auto frames = juce::jlimit (0.0f, 0.9999f, position) * 15.0f;
    const auto frame0 = (int) frames;
    const auto frame1 = std::min (frame0 + 1, 15);
    const auto morph = frames - (float) frame0;
    const auto* row0 = Wavetables::row (bank, bankTable (table), frame0, 0);
    const auto* row1 = Wavetables::row (bank, bankTable (table), frame1, 0);

    path.clear();

    for (int i = 0; i <= 160; ++i)
    {
        // Kept below 1 so that j + 1 reaches at most the guard sample.
        const auto u = std::min ((double) i / 160.0, 0.99995);
        const auto sampleIndex = u * Wavetables::cycleLength;
        const auto j = (int) sampleIndex;
        const auto fraction = (float) (sampleIndex - j);
        // Both rows are read between samples j and j + 1 with the same fraction, then mixed by
        // morph, so a position between frames blends them.
        const auto g0 = row0[j] + (row0[j + 1] - row0[j]) * fraction;
        const auto g1 = row1[j] + (row1[j + 1] - row1[j]) * fraction;
        const auto sample = g0 + (g1 - g0) * morph;
        // x runs from x0 to x0 + width, and y rises above y0 as the sample grows.
        const auto x = (float) i * width / 160.0f + x0;
        const auto y = y0 - sample * amplitude;

        if (i == 0)
            path.startNewSubPath (x, y);
        else
            path.lineTo (x, y);
    }
}

// Returns a fresh path; the paint code instead refills member paths through buildFramePath.
juce::Path makeFramePath (const WavetableBank& bank, int table, float position, float x0, float y0, float width, float amplitude)
{
    juce::Path path;
    buildFramePath (path, bank, table, position, x0, y0, width, amplitude);
    return path;
}

WavetableView::OscillatorReadout WavetableView::readOscillator() const
{
    // Only the osc 2 page reads slot 1; every other page reads slot 0.
    const auto oscillator = currentPage == osc2Page ? 1 : 0;
    const auto* tableValue = processor.telemetry.oscTable[oscillator];
    const auto* positionValue = processor.telemetry.oscPos[oscillator];
    // The position arrives as a percentage and is scaled to 0..1 below; a missing telemetry
    // pointer reads as 0.
    const auto positionPercent = positionValue != nullptr ? positionValue->load() : 0.0f;

    OscillatorReadout readout;
    readout.table = tableValue != nullptr ? (int) tableValue->load() : 0;
    readout.knobPosition = positionPercent * 0.01f;
    readout.livePosition = processor.telemetry.livePosition[oscillator].load();

    // Before the first block, and once the host stops processing, the live positions are
    // left over from another time: they are no modulation to show.
    readout.showsLiveTrace = isAudioRunning() && std::abs (readout.livePosition - readout.knobPosition) > liveThreshold;
    // Both oscillators' tables have the same choices.
    readout.title = parameterChoices (processor.apvts, "o1_table")[bankTable (readout.table)].toUpperCase();

    // In the knob's own text, rounded from the percentage itself: q x 100 in float can fall
    // just short of a half.
    readout.positionLine = "POS " + ValueTexts::percentText (positionPercent, 0);

    if (readout.showsLiveTrace)
        readout.positionLine << "   LIVE " << ValueTexts::percentText (readout.livePosition * 100.0f, 0);

    return readout;
}

void WavetableView::paintWaterfallFrames (juce::Graphics& g, int table, float knobPosition)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const WaterfallGeometry geometry (width, height);
    // A pointer to frame 0's first sample; rowOffset finds each frame from it.
    const auto* tableRows = Wavetables::row (getWavetableBank(), bankTable (table), 0, 0);

    // The cache key is the table and the pixel size, so moving the knob never rebuilds the paths;
    // it only changes their alphas.
    if (table != framePathsTable || getWidth() != framePathsWidth || getHeight() != framePathsHeight)
    {
        for (int frame = 0; frame < Wavetables::numFrames; ++frame)
        {
            const auto* samples = tableRows + Wavetables::rowOffset (0, frame, 0);
            const auto left = leftEdge + (float) frame * geometry.stepAcross;
            const auto frameBaseline = geometry.baseline - (float) frame * geometry.stepUp;
            auto& path = framePaths[frame];
            path.clear();

            for (int i = 0; i <= 128; ++i)
            {
                const auto x = left + (float) i * geometry.traceWidth / 128.0f;
                // 129 points, one every 16 samples, with the index capped at cycleLength.
                const auto y = frameBaseline - geometry.amplitude * samples[std::min (16 * i, Wavetables::cycleLength)];

                if (i == 0)
                    path.startNewSubPath (x, y);
                else
                    path.lineTo (x, y);
            }
        }

        framePathsTable = table;
        framePathsWidth = getWidth();
        framePathsHeight = getHeight();
    }

    // Back to front, so that frame 0 lies in front; frames near the position glow.
    const auto positionInFrames = 15.0f * knobPosition;

    for (int frame = Wavetables::numFrames - 1; frame >= 0; --frame)
    {
        // Alpha is 0.1 plus up to 0.16 for frames within 3 of the position. At 7.5 frames, frame 7
        // gets 0.1 + 0.16 x (1 - 0.5 / 3) ≈ 0.233 and frame 11 gets 0.1.
        const auto alpha = juce::jlimit (0.0f, 1.0f, 1.0f - std::abs ((float) frame - positionInFrames) / 3.0f) * 0.16f + 0.1f;
        g.setColour (ThemePalette::darkRed.withAlpha (alpha));
        g.strokePath (framePaths[frame], juce::PathStrokeType (1.0f));
    }
}

void WavetableView::paintOscillatorPage (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const WaterfallGeometry geometry (width, height);
    const auto readout = readOscillator();
    const auto& bank = getWavetableBank();
    const juce::PathStrokeType traceStroke (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::butt);

    // Drawn before the knob trace so the knob trace lies over it.
    if (readout.showsLiveTrace)
    {
        const auto live = readout.livePosition;
        // Shifted by the position in frames times each step, so a trace at a fractional frame sits
        // between the two frames it blends.
        buildFramePath (liveTrace, bank, readout.table, live, 15.0f * live * geometry.stepAcross + leftEdge,
                        geometry.baseline - 15.0f * live * geometry.stepUp, geometry.traceWidth, geometry.amplitude);
        g.setColour (ThemePalette::text.withAlpha (0.4f));
        g.strokePath (liveTrace, juce::PathStrokeType (1.2f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    }

    const auto knob = readout.knobPosition;
    buildFramePath (knobTrace, bank, readout.table, knob, 15.0f * knob * geometry.stepAcross + leftEdge,
                    geometry.baseline - 15.0f * knob * geometry.stepUp, geometry.traceWidth, geometry.amplitude);
    g.setColour (ThemePalette::accent.withAlpha (0.22f));
    // A wide faint stroke under the thin one gives the knob's trace a glow.
    g.strokePath (knobTrace, juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    g.setColour (ThemePalette::accent);
    g.strokePath (knobTrace, traceStroke);

    g.setFont (uiFont (11.0f, true).withExtraKerningFactor (0.16f));
    g.setColour (ThemePalette::text.withAlpha (0.9f));
    g.drawText (readout.title, 14, 8, 200, 16, juce::Justification::centredLeft, true);

    g.setFont (monoFont (9.5f));
    g.setColour (ThemePalette::dim);
    g.drawText (readout.positionLine, 14, 24, 240, 12, juce::Justification::centredLeft, true);

    g.setFont (uiFont (9.5f, true).withExtraKerningFactor (0.16f));
    g.drawText ("WARP", 14, getHeight() - 46, 96, 12, juce::Justification::centred, true);
}
