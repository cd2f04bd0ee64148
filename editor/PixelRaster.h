#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A radial gradient between two colours as JUCE's software renderer draws one: a table of
// premultiplied colours along the radius (three entries a pixel, at most 256), read at each
// pixel's top-left corner, the outer colour beyond the radius.
class RadialGradientTable
{
public:
    // Centre and radius in pixels of the image that the gradient fills.
    void set (juce::Colour inner, juce::Colour outer, juce::Point<float> centre, float radius) noexcept;

    juce::PixelARGB colourAt (int x, int y) const noexcept
    {
        const float dx = (float) x - centreX, dy = (float) y - centreY;
        const float distanceSquared = dx * dx + dy * dy;
        return table[entryAt (distanceSquared)];
    }

    // Blend the gradient whole over pixels start to end - 1 of row y, as JUCE blends each.
    void blendSpan (juce::PixelARGB* line, int start, int end, int y) const noexcept;
    void blendSpan (juce::PixelRGB* line, int start, int end, int y) const noexcept;

private:
    static constexpr int batchSize = 64;

    int entryAt (float distanceSquared) const noexcept
    {
        return (int) (std::sqrt (std::min (distanceSquared, maxDistanceSquared)) * entriesPerPixel + 0.5f);
    }

    // The entries of a run of pixels of one row, at most a batch.
    void findEntries (int* entries, int start, int count, int y) const noexcept;

    juce::PixelARGB table[256];

    // The same colours as the bytes of an RGB pixel, in the order of its channels and one
    // byte more, and their alphas, four times over.
    std::uint32_t rgbTable[256];
    std::uint32_t alphaTable[256];

    float centreX = 0.0f, centreY = 0.0f, maxDistanceSquared = 1.0f, entriesPerPixel = 0.0f;
};

// One width of a stroke and the colour it is blended in.
struct StrokeBand
{
    float thickness;
    juce::Colour colour;
};

// Anti-aliased shapes drawn straight into the pixels of an RGB or ARGB image, for views that
// draw many thin translucent strokes every tick: JUCE 7's renderer builds and sorts an edge
// table for every stroke, which costs far more than the pixels that the stroke covers.
//
// Every pixel takes the part of its area that the shape covers, 0 to 255, and is blended
// once per shape with JUCE's own pixel blending, however many parts of the shape overlap it:
// a polyline is one outline, as juce::PathStrokeType strokes it. Its joints are not rounded
// but continue each segment a little past the joint, which leaves no seam or notch and
// differs from a curved joint only by a few pixels at the tip of a sharp turn. A stroke can be drawn in up to four widths at once, in order, each in its
// own colour (a glow under a line); the widths share the work of finding the pixels. Pixel
// (x, y) spans x to x + 1 and y to y + 1. Shapes are clipped to the image, and nothing
// outside it is read or written.
class PixelRaster
{
public:
    static constexpr int maxBands = 4;

    // Sizes the buffers for images of this many pixels. Allocates only when the size changes;
    // drawing works in the buffers kept here.
    void setSize (int width, int height);

    int getWidth() const noexcept { return width; }
    int getHeight() const noexcept { return height; }

    // The part of the image that the shapes drawn since the last call may have changed (a
    // bounding box, clipped to the image), then forgets it: what a frame must restore before
    // it is drawn again.
    juce::Rectangle<int> takeDrawnArea() noexcept;

    // Joined straight segments through the points; an open polyline ends square (butt) at
    // its first and last point.
    void strokePolyline (const juce::Image::BitmapData& pixels, const juce::Point<float>* points, int numPoints,
                         bool closed, std::initializer_list<StrokeBand> bands);

    // One straight segment with butt ends.
    void strokeLine (const juce::Image::BitmapData& pixels, juce::Point<float> start, juce::Point<float> end,
                     std::initializer_list<StrokeBand> bands);

    // The outline of a circle, centred on its radius.
    void strokeCircle (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius, StrokeBand band);

    void fillDisc (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius, juce::Colour colour);
    void fillDisc (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius, const RadialGradientTable& gradient);

    // The inside of a closed polygon by the non-zero winding rule, in a radial gradient.
    void fillPolygon (const juce::Image::BitmapData& pixels, const juce::Point<float>* points, int numPoints,
                      const RadialGradientTable& gradient);

private:
    bool fits (const juce::Image::BitmapData& pixels) const noexcept;
    void markDrawn (juce::Rectangle<float> bounds) noexcept;
    bool setBands (std::initializer_list<StrokeBand> bands) noexcept;
    class Coverage;

    // How a segment ends: square at its point (an open polyline's ends); rounded and walked on
    // past the point by the extension (a sharp joint); or joined, where a gentle joint hands
    // the following lines of pixels to the next segment, which runs on along the same axis.
    struct SegmentEnd
    {
        enum Kind { butt, round, joined };
        Kind kind = butt;
        float extension = 0.0f;
    };

    SegmentEnd endAt (const juce::Point<float>* points, int numPoints, int vertex, bool closed) const noexcept;
    void coverSegment (juce::Point<float> start, juce::Point<float> end, SegmentEnd startEnd, SegmentEnd endEnd) noexcept;
    template <bool steep>
    void coverSegment (juce::Point<float> start, juce::Point<float> end, SegmentEnd startEnd, SegmentEnd endEnd) noexcept;
    void coverRing (juce::Point<float> centre, float radius) noexcept;
    void blendStroke (const juce::Image::BitmapData& pixels) noexcept;
    void accumulateEdge (juce::Point<float> from, juce::Point<float> to) noexcept;

    template <typename ColourSource>
    void fillDiscWith (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius, const ColourSource& source) noexcept;

    int width = 0, height = 0;
    juce::Rectangle<int> drawnArea;

    // One buffer of (width + 2) x height values, all zero between shapes, serves both kinds
    // of shape. A stroke keeps in it how much nearer than its reach each pixel lies (zero
    // where it does not reach), with the list of pixels that it reaches (as y << 16 | x),
    // room for every pixel and one more. A polygon fill keeps its signed areas there, with
    // the stretch of each row that its edges have written to (first, one past the last).
    std::vector<float> scratch;
    std::vector<std::uint32_t> covered;
    int numCovered = 0;
    // The colour that a stroke blends over a pixel, all its bands together, by how much
    // nearer than the reach the pixel lies, in steps of 1 / entriesPerPixel.
    static constexpr int maxStrokeEntries = 2048;
    juce::PixelARGB strokeColours[maxStrokeEntries] {};
    std::uint32_t strokeRgb[maxStrokeEntries] {}, strokeAlphas[maxStrokeEntries] {};
    float entriesPerPixel = 0.0f;
    float reach = 0.0f;

    // The largest (half width + half a pixel) x alpha of the stroke's bands: how much the
    // colour of a pixel that the stroke reaches moves when its distance is off by a given
    // fraction of the distance, as at a shared joint.
    float jointWeight = 0.0f;

    std::vector<juce::Range<int>> rowExtents;
};
