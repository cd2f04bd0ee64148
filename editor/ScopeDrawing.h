#pragma once

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <cmath>

// What the four scope views share: how they read the live level, their circles and strokes
// drawn into scratch paths that the display keeps, and the title block in the top left.
namespace ScopeDrawing
{
// A value from the audio thread that is not finite counts as silence: one NaN would
// otherwise stay in the animation state for good, since clamps let it through.
inline float finiteOrZero (float value) noexcept
{
    return std::isfinite (value) ? value : 0.0f;
}

inline float readLevel (const std::atomic<float>& outputLevel) noexcept
{
    return finiteOrZero (outputLevel.load());
}

// The views' level factor: three times the RMS, at most 1.
inline float levelFactor (float level) noexcept
{
    return juce::jlimit (0.0f, 1.0f, 3.0f * level);
}

// Graphics::fillEllipse, drawEllipse, drawLine with a thickness and strokePath each build
// a Path on the heap in JUCE 7; these draw the same shapes through a path the caller keeps.
void fillCircle (juce::Graphics& g, juce::Path& scratch, float centreX, float centreY, float radius);
void strokeCircle (juce::Graphics& g, juce::Path& scratch, float centreX, float centreY, float radius, float thickness);
void strokePath (juce::Graphics& g, const juce::Path& path, juce::Path& outline, const juce::PathStrokeType& type);

// JUCE 7's software renderer builds the coverage table of every fill over all rows of the
// clip, so a 2 px dot filled with the whole display as its clip costs nearly as much as a
// ring. Within a clip cut down to the shape's own bounds the same pixels come out for a
// fraction of that.
void fillSmallPath (juce::Graphics& g, const juce::Path& path);

void drawTitle (juce::Graphics& g, const juce::String& title, const juce::String& subtitle, int subtitleWidth);
} // namespace ScopeDrawing
