/*
 * Draws the RINGS and WAVES scope views and implements the ScopeDrawing helpers. Both views read
 * the history frames, traces, phase, beat pulses and sparks that captureScope leaves, paint their
 * fixed layer through ScopeCanvas::begin, write the moving strokes straight into the canvas frame
 * through its PixelRaster, then draw the frame and the title onto the display. The helpers reuse a
 * Path that the caller keeps and cut the clip down to each small shape before filling it.
 */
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
    // With the even-odd rule set next, the inner ellipse becomes a hole, leaving a ring one
    // thickness wide centred on the radius.
    scratch.addEllipse (area.reduced (thickness * 0.5f));
    scratch.setUsingNonZeroWinding (false);
    fillSmallPath (g, scratch);
    // Back to the default non-zero rule, so the shared path does not carry even-odd into its next
    // use.
    scratch.setUsingNonZeroWinding (true);
}

void strokePath (juce::Graphics& g, const juce::Path& path, juce::Path& outline, const juce::PathStrokeType& type)
{
    // The device scale is passed as extra accuracy, so curves are flattened finely enough for
    // physical pixels; the outline is rebuilt on each call.
    type.createStrokedPath (outline, path, {}, g.getInternalContext().getPhysicalPixelScaleFactor());
    g.fillPath (outline);
}

void fillSmallPath (juce::Graphics& g, const juce::Path& path)
{
    const juce::Graphics::ScopedSaveState savedClip (g);

    // The extra pixel keeps the anti-aliased edge inside the clip; an empty clip skips the fill,
    // and the saved state restores the clip afterwards.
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
    // historyIndex is the next slot to be written, so n = 0 is the slot before it; with
    // historyIndex 0 that is (-1 % frames + frames) % frames = frames - 1, the last slot.
    return ((historyIndex - 1 - n) % frames + frames) % frames;
}

// One lap of the window around the centre, in the frame's pixels; the scale widens the wave
// and shrinks the base circle together, so older rings sit inside the newer ones. The lap
// closes from the last point back to the first.
void radialPoints (juce::Point<float>* lap, const float* samples, float scale, float rotation,
                   float baseRadius, float amplitude, juce::Point<float> centre, float pixelScale) noexcept
{
    for (int i = 0; i < points; ++i)
    {
        // The scale enters twice, so the wave shrinks faster than the base circle: at scale 0.948
        // the base radius is 0.948 of full size and the wave 0.899.
        const float radius = (amplitude * samples[i] * scale + baseRadius) * scale * pixelScale;
        // The angles stop one step short of a full turn; the closed polyline supplies the segment
        // back to the first point.
        const float angle = juce::MathConstants<float>::twoPi * (float) i / (float) points + rotation;
        lap[i] = { centre.x + std::cos (angle) * radius, centre.y + std::sin (angle) * radius };
    }
}
} // namespace

// RINGS and WAVES draw a dozen or more thin translucent strokes that move every tick. JUCE 7's
// renderer builds, sorts and fills an edge table for each, a cost that follows the length of
// every outline; these views write the same strokes straight into the pixels of the display's
// frame (ScopeCanvas), which costs about what the covered pixels do.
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
    const float scale = physicalScale (g);

    // The mode number serves as the layer id, so switching from WAVES repaints the layer; the
    // lambda draws in component units, since the layer context is already scaled.
    const bool framed = scopeCanvas.begin (getWidth(), getHeight(), scale, ringsMode, [&] (juce::Graphics& layer)
    {
        drawBackground (layer);
        layer.setColour (ThemePalette::line5);

        // Guide circles at 0.55, 1 and 1.55 of the base radius, one component pixel thick.
        for (const float factor : { 0.55f, 1.0f, 1.55f })
            strokeCircle (layer, scopeShapePath, centreX, centreY, factor * baseRadius, 1.0f);
    });

    if (framed)
    {
        // The pixel access lives only inside this block, so it has ended before drawTo reads the
        // frame.
        const juce::Image::BitmapData pixels (scopeCanvas.frame, juce::Image::BitmapData::readWrite);
        auto& raster = scopeCanvas.raster;
        const juce::Point<float> centre (centreX * scale, centreY * scale);
        const float pixelRadius = baseRadius * scale;

        auto radialPath = [&] (juce::Point<float>* points, const float* samples, float ringScale, float rotation)
        {
            radialPoints (points, samples, ringScale, rotation, baseRadius, amplitude, centre, scale);
        };

        for (const float pulse : beatPulses)
        {
            // Pulses at 1 or more are idle; as a pulse runs from 0 to 1 its ring grows from 1.05
            // to 2.2 base radii and thins from 3 to 0.5 pixels while fading out, e.g. 0.5 gives
            // 1.625 radii, 1.75 pixels, alpha 0.15.
            if (pulse < 1.0f)
                raster.strokeCircle (pixels, centre, (1.15f * pulse + 1.05f) * pixelRadius,
                                     { (2.5f * (1.0f - pulse) + 0.5f) * scale, ThemePalette::accent.withAlpha (0.3f * (1.0f - pulse)) });
        }

        // Oldest first so that newer rings cover older ones; n = 0 is skipped because the live
        // left and right laps drawn below stand in for the newest frame.
        for (int n = frames - 1; n >= 1; --n)
        {
            const float age = (float) n / (float) (frames - 1);
            // Each older ring shrinks by 0.052 and turns 0.045 radians further per step back.
            radialPath (scopeTrace, scopeHistory[historyFrame (historyIndex, n)], 1.0f - 0.052f * (float) n,
                        0.045f * (float) n + scopePhase);
            raster.strokePolyline (pixels, scopeTrace, points, true,
                                   { { scale, ThemePalette::accent.interpolatedWith (ThemePalette::darkRed, age).withAlpha (0.3f * (1.0f - age) + 0.04f) } });
        }

        // The left lap is kept in scopeShape for the glow drawn over the fill below.
        radialPath (scopeShape, scopeLeft, 1.0f, scopePhase);
        scopeGradient.set (ThemePalette::red.withAlpha (0.16f * lvl + 0.06f), ThemePalette::darkRed.withAlpha (0.02f),
                           centre, 1.5f * pixelRadius);
        raster.fillPolygon (pixels, scopeShape, points, scopeGradient);

        // scopeTrace is free to reuse once the history rings are drawn.
        radialPath (scopeTrace, scopeRight, 1.0f, scopePhase);
        raster.strokePolyline (pixels, scopeTrace, points, true, { { 1.2f * scale, ThemePalette::orange.withAlpha (0.6f) } });

        // The three strokes of the glow share one walk over the pixels, widest first.
        const auto glow = ThemePalette::accent.interpolatedWith (juce::Colours::white, 0.55f * lvl);
        raster.strokePolyline (pixels, scopeShape, points, true,
                               { { 10.0f * scale, glow.withAlpha (0.1f) }, { 5.0f * scale, glow.withAlpha (0.22f) },
                                 { 1.8f * scale, glow.withAlpha (0.95f) } });

        for (const auto& spark : sparks)
        {
            if (spark.life > 0.0f)
            {
                const juce::Point<float> position (centreX + std::cos (spark.angle) * spark.radius,
                                                   centreY + std::sin (spark.angle) * spark.radius);
                // Positions are worked out in component units and then scaled; the disc diameter
                // runs from 2.8 down to 1.2 pixels and the alpha from 0.55 to 0 as life falls to
                // zero.
                raster.fillDisc (pixels, position * scale, 0.5f * (1.6f * spark.life + 1.2f) * scale,
                                 ThemePalette::accent.interpolatedWith (ThemePalette::orange, spark.tint).withAlpha (0.55f * spark.life));
            }
        }

        // The disc reaches beyond the gradient's radius (0.2 against 0.18 base radii when silent,
        // 0.5 against 0.43 at full level), so its rim takes the transparent outer colour.
        scopeGradient.set (juce::Colours::white.withAlpha (0.65f * lvl + 0.3f), ThemePalette::accent.withAlpha (0.0f),
                           centre, (0.25f * lvl + 0.18f) * pixelRadius);
        raster.fillDisc (pixels, centre, (0.3f * lvl + 0.2f) * pixelRadius, scopeGradient);
    }

    if (framed)
        scopeCanvas.drawTo (g);

    // Static, so the strings are built once rather than on every paint.
    static const juce::String title ("SCOPE"), subtitle ("L + R radial waveform");
    drawTitle (g, title, subtitle, 240);
}

void WavetableView::paintWaves (juce::Graphics& g)
{
    using namespace ScopeDrawing;

    const float width = (float) getWidth();
    const float height = (float) getHeight();
    const float scale = physicalScale (g);

    // The WAVES layer is only the background; the line history is drawn fresh on each tick.
    const bool framed = scopeCanvas.begin (getWidth(), getHeight(), scale, wavesMode, [&] (juce::Graphics& layer)
    {
        drawBackground (layer);
    });

    if (framed)
    {
        const juce::Image::BitmapData pixels (scopeCanvas.frame, juce::Image::BitmapData::readWrite);
        auto& raster = scopeCanvas.raster;

        // Oldest line first, so that the newest lies on top.
        for (int n = frames - 1; n >= 0; --n)
        {
            const float* frame = scopeHistory[historyFrame (historyIndex, n)];
            // Depth 0 is the newest line, lying low and wide; depth 1, the oldest, sits higher
            // (baseline 0.28 of the height), narrower by 0.09 of the width at each side and at
            // 0.45 of the amplitude.
            const float depth = (float) n / (float) (frames - 1);
            const float margin = 0.09f * depth * width + 14.0f;
            const float baseline = 0.8f * height - 0.52f * depth * height;
            const float amplitude = (1.0f - 0.55f * depth) * 0.16f * height;

            for (int i = 0; i < points; ++i)
                scopeTrace[i] = juce::Point<float> (margin + (float) i * (width - 2.0f * margin) / (float) (points - 1),
                                                    baseline - amplitude * frame[i]) * scale;

            const auto colour = ThemePalette::accent.interpolatedWith (ThemePalette::darkRed, depth);

            // Older lines are one pixel wide; the newest also gets a 6 pixel glow under its core.
            if (n > 0)
                raster.strokePolyline (pixels, scopeTrace, points, false, { { scale, colour.withAlpha (0.5f * (1.0f - depth) + 0.06f) } });
            else
                raster.strokePolyline (pixels, scopeTrace, points, false,
                                       { { 6.0f * scale, colour.withAlpha (0.22f) }, { 1.8f * scale, colour.withAlpha (0.95f) } });
        }
    }

    // Separate from the block above so the pixel access has ended before the frame is drawn.
    if (framed)
        scopeCanvas.drawTo (g);

    static const juce::String title ("WAVES"), subtitle ("waveform waterfall");
    drawTitle (g, title, subtitle, 220);
}
