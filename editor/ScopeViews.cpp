#include "editor/WavetableView.h"

#include "editor/Fonts.h"
#include "editor/ScopeDrawing.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>

namespace ScopeDrawing
{
void fillCircle (juce::Graphics& g, juce::Path& scratch, float centreX, float centreY, float radius)
{
    scratch.clear();
    scratch.addEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);
    fillSmallPath (g, scratch);
}

// The ring between two circles, as Graphics::drawEllipse draws a circle's outline.
void strokeCircle (juce::Graphics& g, juce::Path& scratch, float centreX, float centreY, float radius, float thickness)
{
    const auto area = juce::Rectangle<float> (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);
    scratch.clear();
    scratch.addEllipse (area.expanded (thickness * 0.5f));
    scratch.addEllipse (area.reduced (thickness * 0.5f));
    scratch.setUsingNonZeroWinding (false);
    fillSmallPath (g, scratch);
    scratch.setUsingNonZeroWinding (true);
}

void strokePath (juce::Graphics& g, const juce::Path& path, juce::Path& outline, const juce::PathStrokeType& type)
{
    type.createStrokedPath (outline, path, {}, g.getInternalContext().getPhysicalPixelScaleFactor());
    g.fillPath (outline);
}

void fillSmallPath (juce::Graphics& g, const juce::Path& path)
{
    const juce::Graphics::ScopedSaveState savedClip (g);

    if (g.reduceClipRegion (path.getBounds().getSmallestIntegerContainer().expanded (1)))
        g.fillPath (path);
}

void drawTitle (juce::Graphics& g, const juce::String& title, const juce::String& subtitle, int subtitleWidth)
{
    g.setColour (ThemePalette::text.withAlpha (0.9f));
    g.setFont (uiFont (11.0f, true).withExtraKerningFactor (0.16f));
    g.drawText (title, 14, 8, 200, 16, juce::Justification::centredLeft, true);

    g.setColour (ThemePalette::dim);
    g.setFont (monoFont (9.5f));
    g.drawText (subtitle, 14, 24, subtitleWidth, 12, juce::Justification::centredLeft, true);
}
} // namespace ScopeDrawing

namespace
{
constexpr int frames = WavetableView::historyFrames;
constexpr int points = WavetableView::scopePoints;

// History frame captured n paints before the newest; C++'s % keeps the sign, so the
// remainder is made non-negative before it indexes the history.
int historyFrame (int historyIndex, int n) noexcept
{
    return ((historyIndex - 1 - n) % frames + frames) % frames;
}

// One lap of the window around the centre; the scale widens the wave and shrinks the
// base circle together, so older rings sit inside the newer ones.
void buildRadialPath (juce::Path& path, const float* samples, float scale, float rotation,
                      float baseRadius, float amplitude, float centreX, float centreY)
{
    path.clear();
    path.preallocateSpace (3 * (points + 2));

    for (int i = 0; i <= points; ++i)
    {
        const float sample = samples[i % points];
        const float radius = (amplitude * sample * scale + baseRadius) * scale;
        const float angle = juce::MathConstants<float>::twoPi * (float) i / (float) points + rotation;
        const float x = centreX + std::cos (angle) * radius;
        const float y = centreY + std::sin (angle) * radius;

        if (i == 0)
            path.startNewSubPath (x, y);
        else
            path.lineTo (x, y);
    }

    path.closeSubPath();
}
} // namespace

void WavetableView::paintRings (juce::Graphics& g)
{
    using namespace ScopeDrawing;

    const float width = (float) getWidth();
    const float height = (float) getHeight();
    const float centreX = 0.5f * width;
    const float centreY = 0.52f * height;
    const float baseRadius = 0.27f * juce::jmin (width, height);
    const float amplitude = 0.6f * baseRadius;
    const float lvl = levelFactor (readLevel (processor.outputLevel));

    auto radialPath = [&] (juce::Path& path, const float* samples, float scale, float rotation)
    {
        buildRadialPath (path, samples, scale, rotation, baseRadius, amplitude, centreX, centreY);
    };

    g.setColour (ThemePalette::line5);
    for (const float factor : { 0.55f, 1.0f, 1.55f })
        strokeCircle (g, scopeShapePath, centreX, centreY, factor * baseRadius, 1.0f);

    for (const float pulse : beatPulses)
    {
        if (pulse < 1.0f)
        {
            g.setColour (ThemePalette::accent.withAlpha (0.3f * (1.0f - pulse)));
            strokeCircle (g, scopeShapePath, centreX, centreY, (1.15f * pulse + 1.05f) * baseRadius,
                          2.5f * (1.0f - pulse) + 0.5f);
        }
    }

    const juce::PathStrokeType historyStroke (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    for (int n = frames - 1; n >= 1; --n)
    {
        const float age = (float) n / (float) (frames - 1);
        radialPath (scopeTracePath, scopeHistory[historyFrame (historyIndex, n)], 1.0f - 0.052f * (float) n,
                    0.045f * (float) n + scopePhase);
        g.setColour (ThemePalette::accent.interpolatedWith (ThemePalette::darkRed, age).withAlpha (0.3f * (1.0f - age) + 0.04f));
        strokePath (g, scopeTracePath, scopeStrokePath, historyStroke);
    }

    radialPath (scopeLeftPath, scopeLeft, 1.0f, scopePhase);
    g.setGradientFill (juce::ColourGradient (ThemePalette::red.withAlpha (0.16f * lvl + 0.06f), centreX, centreY,
                                             ThemePalette::darkRed.withAlpha (0.02f), centreX + 1.5f * baseRadius, centreY,
                                             true));
    g.fillPath (scopeLeftPath);

    radialPath (scopeTracePath, scopeRight, 1.0f, scopePhase);
    g.setColour (ThemePalette::orange.withAlpha (0.6f));
    strokePath (g, scopeTracePath, scopeStrokePath,
                juce::PathStrokeType (1.2f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));

    const auto glow = ThemePalette::accent.interpolatedWith (juce::Colours::white, 0.55f * lvl);
    for (const auto& [alpha, thickness] : { std::pair { 0.1f, 10.0f }, std::pair { 0.22f, 5.0f }, std::pair { 0.95f, 1.8f } })
    {
        g.setColour (glow.withAlpha (alpha));
        strokePath (g, scopeLeftPath, scopeStrokePath,
                    juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    }

    for (const auto& spark : sparks)
    {
        if (spark.life > 0.0f)
        {
            g.setColour (ThemePalette::accent.interpolatedWith (ThemePalette::orange, spark.tint).withAlpha (0.55f * spark.life));
            fillCircle (g, scopeShapePath, centreX + std::cos (spark.angle) * spark.radius,
                        centreY + std::sin (spark.angle) * spark.radius, 0.5f * (1.6f * spark.life + 1.2f));
        }
    }

    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.65f * lvl + 0.3f), centreX, centreY,
                                             ThemePalette::accent.withAlpha (0.0f),
                                             centreX + (0.25f * lvl + 0.18f) * baseRadius, centreY, true));
    fillCircle (g, scopeShapePath, centreX, centreY, (0.3f * lvl + 0.2f) * baseRadius);

    static const juce::String title ("SCOPE"), subtitle ("L + R radial waveform");
    drawTitle (g, title, subtitle, 240);
}

void WavetableView::paintWaves (juce::Graphics& g)
{
    using namespace ScopeDrawing;

    const float width = (float) getWidth();
    const float height = (float) getHeight();

    const juce::PathStrokeType olderStroke (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    // Oldest line first, so that the newest lies on top.
    for (int n = frames - 1; n >= 0; --n)
    {
        const float* frame = scopeHistory[historyFrame (historyIndex, n)];
        const float depth = (float) n / (float) (frames - 1);
        const float margin = 0.09f * depth * width + 14.0f;
        const float baseline = 0.8f * height - 0.52f * depth * height;
        const float amplitude = (1.0f - 0.55f * depth) * 0.16f * height;

        scopeTracePath.clear();
        scopeTracePath.preallocateSpace (3 * points);

        for (int i = 0; i < points; ++i)
        {
            const float x = margin + (float) i * (width - 2.0f * margin) / (float) (points - 1);
            const float y = baseline - amplitude * frame[i];

            if (i == 0)
                scopeTracePath.startNewSubPath (x, y);
            else
                scopeTracePath.lineTo (x, y);
        }

        const auto colour = ThemePalette::accent.interpolatedWith (ThemePalette::darkRed, depth);

        if (n > 0)
        {
            g.setColour (colour.withAlpha (0.5f * (1.0f - depth) + 0.06f));
            strokePath (g, scopeTracePath, scopeStrokePath, olderStroke);
        }
        else
        {
            g.setColour (colour.withAlpha (0.22f));
            strokePath (g, scopeTracePath, scopeStrokePath,
                        juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
            g.setColour (colour.withAlpha (0.95f));
            strokePath (g, scopeTracePath, scopeStrokePath,
                        juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
        }
    }

    static const juce::String title ("WAVES"), subtitle ("waveform waterfall");
    drawTitle (g, title, subtitle, 220);
}
