#include "editor/WavetableView.h"

#include "editor/PlateModes.h"
#include "editor/ScopeDrawing.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>

PlateModes plateModeTargets (float noteHz) noexcept
{
    const float octaves = std::log2 (juce::jlimit (30.0f, 4000.0f, ScopeDrawing::finiteOrZero (noteHz)) / 55.0f);
    const float drifted = 0.618f * octaves + 0.35f;
    const float m = 2.0f + 3.0f * (octaves - std::floor (octaves));
    float n = 2.0f + 3.0f * (drifted - std::floor (drifted));

    // With m = n the plate function is zero everywhere, and the pull on a dot falls with the
    // square of m - n: for the few notes whose mode numbers nearly meet (G1, G#1, D4 to E4,
    // and A#6 upwards, where the pitch is clamped) the dots would never find a figure. Those
    // notes hold n a little apart from m.
    constexpr float nearlyEqual = 0.15f, heldApart = 0.3f;

    if (std::abs (n - m) < nearlyEqual)
    {
        n = n >= m ? m + heldApart : m - heldApart;

        if (n > 5.0f)
            n = m - heldApart;
        else if (n < 2.0f)
            n = m + heldApart;
    }

    return { m, n };
}

juce::String plateNoteName (float noteHz)
{
    if (! std::isfinite (noteHz) || noteHz < 8.0f)
        return {};

    const long note = std::lround (std::log2 ((double) noteHz / 440.0) * 12.0 + 69.0);

    if (note < 0 || note > 135)
        return {};

    static const char* const pitchClasses[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    return juce::String (pitchClasses[note % 12]) + juce::String (note / 12 - 2);
}

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

// The plate function F(x, y) = cos(n pi y) cos(m pi x) - cos(m pi y) cos(n pi x) at a dot and
// at its four neighbours h away: twelve cosines in all, shared between the five values.
struct PlateSample
{
    float centre, gradientX, gradientY;
};

PlateSample samplePlate (float x, float y, float m, float n, float h) noexcept
{
    const float cosMX = std::cos (m * pi * x), cosNX = std::cos (n * pi * x);
    const float cosMY = std::cos (m * pi * y), cosNY = std::cos (n * pi * y);
    const float cosMXPlus = std::cos (m * pi * (x + h)), cosNXPlus = std::cos (n * pi * (x + h));
    const float cosMXMinus = std::cos (m * pi * (x - h)), cosNXMinus = std::cos (n * pi * (x - h));
    const float cosMYPlus = std::cos (m * pi * (y + h)), cosNYPlus = std::cos (n * pi * (y + h));
    const float cosMYMinus = std::cos (m * pi * (y - h)), cosNYMinus = std::cos (n * pi * (y - h));

    const float centre = cosNY * cosMX - cosMY * cosNX;
    const float right = cosNY * cosMXPlus - cosMY * cosNXPlus;
    const float left = cosNY * cosMXMinus - cosMY * cosNXMinus;
    const float below = cosNYPlus * cosMX - cosMYPlus * cosNX;
    const float above = cosNYMinus * cosMX - cosMYMinus * cosNX;
    return { centre, right - left, below - above };
}
} // namespace

void WavetableView::paintCymatic (juce::Graphics& g)
{
    using namespace ScopeDrawing;

    const float noteHz = processor.telemetry.lastNoteHz.load();
    const auto targets = plateModeTargets (noteHz);
    plateM += (targets.m - plateM) * 0.05f;
    plateN += (targets.n - plateN) * 0.05f;

    if (! plateSeeded)
    {
        plateSeeded = true;

        for (auto& dot : plateDots)
        {
            dot.x = 2.0f * random.nextFloat() - 1.0f;
            dot.y = 2.0f * random.nextFloat() - 1.0f;
        }
    }

    const float lvl = levelFactor (readLevel (processor.outputLevel));
    const float jitter = 0.014f * lvl + 0.0008f;
    const float rate = (lvl + 0.35f) * 0.05f;
    const float step = 0.02f;

    // Each dot slides down the gradient of F squared towards the nodal lines, and the
    // jitter keeps it moving, more so when the output is loud.
    for (auto& dot : plateDots)
    {
        const auto plate = samplePlate (dot.x, dot.y, plateM, plateN, step);
        float x = dot.x - plate.gradientX * plate.centre * rate;
        float y = dot.y - plate.gradientY * plate.centre * rate;
        x += (random.nextFloat() - 0.5f) * jitter;
        y += (random.nextFloat() - 0.5f) * jitter;
        dot.x = juce::jlimit (-1.0f, 1.0f, x);
        dot.y = juce::jlimit (-1.0f, 1.0f, y);
    }

    const float width = (float) getWidth();
    const float height = (float) getHeight();
    const float centreX = 0.5f * width;
    const float centreY = 0.52f * height;
    const float halfSide = 0.42f * juce::jmin (width, height);

    g.setColour (ThemePalette::line5);
    scopeShapePath.clear();
    scopeShapePath.addRoundedRectangle (centreX - halfSide, centreY - halfSide, 2.0f * halfSide, 2.0f * halfSide, 8.0f);
    strokePath (g, scopeShapePath, scopeStrokePath, juce::PathStrokeType (1.0f));

    g.setColour (ThemePalette::accent.interpolatedWith (juce::Colours::white, 0.35f * lvl).withAlpha (0.55f));
    const float spread = 0.97f * halfSide;
    const float dotRadius = 1.1f;

    // The renderer's cost per fill grows with the rows of the clip, so the dots go out in
    // horizontal bands, each under a clip just tall enough for the dots centred in it. All
    // dots share one colour and alpha, so the order in which they blend leaves the picture
    // as it is.
    constexpr float bandHeight = 32.0f;
    const float top = centreY - spread;
    const int numBands = (int) std::ceil (2.0f * spread / bandHeight) + 1;

    for (int band = 0; band < numBands; ++band)
    {
        const float bandTop = top + bandHeight * (float) band;
        const juce::Graphics::ScopedSaveState savedClip (g);

        if (! g.reduceClipRegion (juce::Rectangle<float> (0.0f, bandTop - dotRadius, width, bandHeight + 2.0f * dotRadius)
                                      .getSmallestIntegerContainer()
                                      .expanded (0, 1)))
            continue;

        for (const auto& dot : plateDots)
        {
            const float y = centreY + spread * dot.y;

            if (juce::jlimit (0, numBands - 1, (int) ((y - top) / bandHeight)) != band)
                continue;

            scopeShapePath.clear();
            scopeShapePath.addEllipse (centreX + spread * dot.x - dotRadius, y - dotRadius, 2.0f * dotRadius, 2.0f * dotRadius);
            g.fillPath (scopeShapePath);
        }
    }

    static const juce::String title ("CYMATIC"), subtitle ("plate modes follow the note");
    const auto noteName = plateNoteName (noteHz);
    drawTitle (g, title, noteName.isEmpty() ? subtitle : subtitle + " - " + noteName, 260);
}

void WavetableView::paintNebula (juce::Graphics& g)
{
    using namespace ScopeDrawing;

    const float width = (float) getWidth();
    const float height = (float) getHeight();
    const float centreX = 0.5f * width;
    const float centreY = 0.52f * height;
    const float halfSize = 0.5f * juce::jmin (width, height);
    const float lvl = levelFactor (readLevel (processor.outputLevel));

    scopePhase = std::fmod (scopePhase + 0.04f * lvl + 0.01f, juce::MathConstants<float>::twoPi);

    int budget = 2 + (int) std::floor (11.0f * lvl);

    for (auto& ember : embers)
    {
        if (ember.life > 0.0f)
        {
            ember.prevX = ember.x;
            ember.prevY = ember.y;
            ember.x += ember.vx;
            ember.y += ember.vy;
            // Drag, and a pull back towards the centre from the new position.
            ember.vx = 0.986f * ember.vx - 0.0006f * ember.x;
            ember.vy = 0.986f * ember.vy - 0.0006f * ember.y;
            ember.life -= 0.016f;
        }
        else if (budget > 0)
        {
            --budget;
            const int i = random.nextInt (scopePoints);
            const float angle = juce::MathConstants<float>::twoPi * (float) i / (float) scopePoints + scopePhase;
            const float sample = std::abs (scopeLeft[i]);
            const float speed = (0.9f * sample + 0.15f) * halfSize * 0.035f;
            ember.x = ember.prevX = std::cos (angle) * 0.12f * halfSize;
            ember.y = ember.prevY = std::sin (angle) * 0.12f * halfSize;
            ember.vx = std::cos (angle) * speed;
            ember.vy = std::sin (angle) * speed;
            ember.heat = juce::jlimit (0.0f, 1.0f, 1.6f * sample);
            ember.life = 0.35f * random.nextFloat() + 0.65f;
        }
    }

    for (const auto& ember : embers)
    {
        if (ember.life > 0.0f)
        {
            g.setColour (ThemePalette::accent.interpolatedWith (juce::Colours::white, 0.6f * ember.heat).withAlpha (0.65f * ember.life));
            scopeShapePath.clear();
            scopeShapePath.addLineSegment ({ centreX + ember.prevX, centreY + ember.prevY, centreX + ember.x, centreY + ember.y }, 1.4f);
            fillSmallPath (g, scopeShapePath);
        }
    }

    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.65f * lvl + 0.3f), centreX, centreY,
                                             ThemePalette::accent.withAlpha (0.0f),
                                             centreX + (0.14f * lvl + 0.1f) * halfSize, centreY, true));
    fillCircle (g, scopeShapePath, centreX, centreY, (0.16f * lvl + 0.11f) * halfSize);

    static const juce::String title ("NEBULA"), subtitle ("embers fired by the waveform");
    drawTitle (g, title, subtitle, 240);
}
