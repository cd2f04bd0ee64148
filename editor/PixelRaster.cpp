#include "editor/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// JUCE blends a premultiplied colour over an RGB pixel channel by channel as
// min (255, colour + pixel * (256 - alpha) / 256), rounded down, which is
// min (255, colour + pixel - (pixel * alpha + 255) / 256) in sums that fit in 16 bits. Laid
// out as bytes, many pixels' channels blend in one loop that the compiler runs on many at
// once. The colours and alphas are copied in four bytes a pixel, from tables that hold them
// as RGB bytes and four alphas; each copy's fourth byte is overwritten by the next pixel's.
constexpr int blendBatch = 64;

struct ChannelBatch
{
    std::uint8_t channels[3 * blendBatch + 1], colours[3 * blendBatch + 1], alphas[3 * blendBatch + 1];

    forcedinline void setColour (int pixel, std::uint32_t rgb, std::uint32_t alpha) noexcept
    {
        std::memcpy (colours + 3 * pixel, &rgb, 4);
        std::memcpy (alphas + 3 * pixel, &alpha, 4);
    }

    void blend (int numPixels) noexcept
    {
        for (int i = 0; i < 3 * numPixels; ++i)
            channels[i] = (std::uint8_t) std::min (255, colours[i] + channels[i] - ((channels[i] * alphas[i] + 255) >> 8));
    }
};

void splitForChannels (juce::PixelARGB colour, std::uint32_t& rgb, std::uint32_t& alpha) noexcept
{
    static_assert (sizeof (juce::PixelRGB) == 3);
    juce::PixelRGB pixel;
    pixel.set (juce::PixelARGB (255, colour.getRed(), colour.getGreen(), colour.getBlue()));
    rgb = 0;
    std::memcpy (&rgb, &pixel, sizeof (pixel));
    alpha = colour.getAlpha() * 0x01010101u;
}
} // namespace

void RadialGradientTable::set (juce::Colour inner, juce::Colour outer, juce::Point<float> centre, float radius) noexcept
{
    // As ColourGradient::createLookupTable and the renderer's radial iterator build and read it.
    const int numEntries = juce::jlimit (1, 256, 3 * (int) std::abs (radius));
    const auto first = inner.getPixelARGB(), last = outer.getPixelARGB();

    for (int i = 0; i < numEntries - 1; ++i)
    {
        table[i] = first;
        table[i].tween (last, (juce::uint32) ((i << 8) / (numEntries - 1)));
    }

    table[numEntries - 1] = last;

    for (int i = 0; i < numEntries; ++i)
        splitForChannels (table[i], rgbTable[i], alphaTable[i]);

    // A pixel at the radius or beyond reads the last entry: its distance is clamped to the
    // radius, which rounds to the last entry.
    centreX = centre.x;
    centreY = centre.y;
    maxDistanceSquared = std::max (1.0e-12f, radius * radius);
    entriesPerPixel = (float) (numEntries - 1) / std::sqrt (maxDistanceSquared);
}

void RadialGradientTable::findEntries (int* entries, int start, int count, int y) const noexcept
{
    const float dy = (float) y - centreY;
    const float dySquared = dy * dy;
    const float firstDx = (float) start - centreX;

    for (int i = 0; i < count; ++i)
    {
        const float dx = firstDx + (float) i;
        entries[i] = entryAt (dx * dx + dySquared);
    }
}

void RadialGradientTable::blendSpan (juce::PixelARGB* line, int start, int end, int y) const noexcept
{
    int entries[batchSize];

    for (int batchStart = start; batchStart < end; batchStart += batchSize)
    {
        const int count = std::min (batchSize, end - batchStart);
        findEntries (entries, batchStart, count, y);

        for (int i = 0; i < count; ++i)
            line[batchStart + i].blend (table[entries[i]]);
    }
}

void RadialGradientTable::blendSpan (juce::PixelRGB* line, int start, int end, int y) const noexcept
{
    int entries[batchSize];
    ChannelBatch batch;
    static_assert (batchSize <= blendBatch);

    for (int batchStart = start; batchStart < end; batchStart += batchSize)
    {
        const int count = std::min (batchSize, end - batchStart);
        findEntries (entries, batchStart, count, y);

        for (int i = 0; i < count; ++i)
            batch.setColour (i, rgbTable[entries[i]], alphaTable[entries[i]]);

        std::memcpy (batch.channels, line + batchStart, 3 * (size_t) count);
        batch.blend (count);
        std::memcpy (line + batchStart, batch.channels, 3 * (size_t) count);
    }
}

namespace
{
forcedinline bool isFinite (juce::Point<float> point) noexcept
{
    return std::isfinite (point.x) && std::isfinite (point.y);
}

// Coordinates are clamped to a little beyond the image before they become pixel indices.
forcedinline int floorToInt (float value) noexcept
{
    const int truncated = (int) value;
    return truncated - (value < (float) truncated ? 1 : 0);
}

// The pixels of a row or column whose centres lie between two positions, clipped to it.
forcedinline juce::Range<int> pixelsBetween (float low, float high, int size) noexcept
{
    const float limit = (float) size + 2.0f;
    const int first = -floorToInt (-(juce::jlimit (-2.0f, limit, low) - 0.5f));
    const int last = floorToInt (juce::jlimit (-2.0f, limit, high) - 0.5f);
    return { std::max (0, first), std::max (std::max (0, first), std::min (size - 1, last) + 1) };
}

// The part of a pixel, one pixel wide across a line and with its centre that far from the
// line, that lies within the band of the given half width around the line.
forcedinline float bandCoverage (float distance, float halfWidth) noexcept
{
    return std::min (distance + 0.5f, halfWidth) - std::max (distance - 0.5f, -halfWidth);
}

forcedinline std::uint32_t level (float amount) noexcept
{
    return (std::uint32_t) (juce::jlimit (0.0f, 1.0f, amount) * 255.0f + 0.5f);
}

// Whether a segment with this direction is walked a row of pixels at a time (its major axis
// is y). The walk of each segment and the joints that share lines between two segments must
// decide it alike.
forcedinline bool walksSteep (juce::Point<float> direction) noexcept
{
    return std::abs (direction.y) > std::abs (direction.x);
}

// A pixel that a shape covers whole takes its colour as JUCE's renderer gives it, unscaled.
template <typename PixelType>
forcedinline void blendCovered (PixelType& pixel, juce::PixelARGB colour, std::uint32_t amount) noexcept
{
    if (amount == 255)
        pixel.blend (colour);
    else if (amount != 0)
        pixel.blend (colour, amount);
}

template <typename PixelType>
forcedinline PixelType& pixelAt (const juce::Image::BitmapData& pixels, int x, int y) noexcept
{
    return *reinterpret_cast<PixelType*> (pixels.getPixelPointer (x, y));
}

template <typename Draw>
void forPixelType (const juce::Image::BitmapData& pixels, Draw&& draw)
{
    if (pixels.pixelFormat == juce::Image::RGB)
        draw (juce::PixelRGB {});
    else
        draw (juce::PixelARGB {});
}
} // namespace

void PixelRaster::setSize (int newWidth, int newHeight)
{
    newWidth = juce::jlimit (0, 65535, newWidth);
    newHeight = juce::jlimit (0, 65535, newHeight);

    if (newWidth == width && newHeight == height)
        return;

    width = newWidth;
    height = newHeight;
    const auto numPixels = (size_t) width * (size_t) height;
    covered.assign (numPixels + 1, 0);
    numCovered = 0;
    drawnArea = {};
    scratch.assign ((size_t) (width + 2) * (size_t) height, 0.0f);
    rowExtents.assign ((size_t) height, {});
}

bool PixelRaster::fits (const juce::Image::BitmapData& pixels) const noexcept
{
    jassert (pixels.width == width && pixels.height == height);
    return pixels.width == width && pixels.height == height && width > 0 && height > 0
        && (pixels.pixelFormat == juce::Image::RGB || pixels.pixelFormat == juce::Image::ARGB);
}

juce::Rectangle<int> PixelRaster::takeDrawnArea() noexcept
{
    return std::exchange (drawnArea, {});
}

// A pixel counts when any part of it lies within the bounds, and one more on each side
// guards against rounding.
void PixelRaster::markDrawn (juce::Rectangle<float> bounds) noexcept
{
    const juce::Rectangle<int> image (width, height);
    const bool finite = std::isfinite (bounds.getX()) && std::isfinite (bounds.getY())
                     && std::isfinite (bounds.getRight()) && std::isfinite (bounds.getBottom());
    const auto clamped = bounds.getIntersection ({ -2.0f, -2.0f, (float) width + 4.0f, (float) height + 4.0f });
    const auto area = finite ? clamped.getSmallestIntegerContainer().expanded (1).getIntersection (image) : image;

    if (! area.isEmpty())
        drawnArea = drawnArea.isEmpty() ? area : drawnArea.getUnion (area);
}

bool PixelRaster::setBands (std::initializer_list<StrokeBand> bands) noexcept
{
    float halfWidths[maxBands] {};
    juce::PixelARGB colours[maxBands] {};
    int numBands = 0;
    reach = 0.0f;
    jointWeight = 0.0f;

    for (const auto& band : bands)
    {
        if (numBands == maxBands)
            break;

        const float halfWidth = std::isfinite (band.thickness) ? std::max (0.0f, 0.5f * band.thickness) : 0.0f;
        halfWidths[numBands] = halfWidth;
        colours[numBands] = band.colour.getPixelARGB();
        reach = std::max (reach, halfWidth + 0.5f);
        jointWeight = std::max (jointWeight, (halfWidth + 0.5f) * band.colour.getFloatAlpha());
        ++numBands;
    }

    if (reach <= 0.5f)
        return false;

    // The bands are laid over each other once per step of distance rather than once per
    // pixel: premultiplied blending composes, so a pixel takes them all in one blend. With
    // one band, an entry is that band's colour scaled exactly as JUCE scales it by a
    // coverage. Each step stands for the distance at its middle, within 1/256 of a pixel.
    entriesPerPixel = std::min (128.0f, (float) (maxStrokeEntries - 1) / reach);
    const int numEntries = std::min (maxStrokeEntries, (int) (reach * entriesPerPixel) + 1);

    for (int entry = 0; entry < numEntries; ++entry)
    {
        const float distance = std::max (0.0f, reach - ((float) entry + 0.5f) / entriesPerPixel);
        juce::PixelARGB combined (0, 0, 0, 0);

        for (int band = 0; band < numBands; ++band)
            blendCovered (combined, colours[band], level (bandCoverage (distance, halfWidths[band])));

        strokeColours[entry] = combined;
        splitForChannels (combined, strokeRgb[entry], strokeAlphas[entry]);
    }

    return true;
}

// Gathers the pixels that a stroke reaches into the raster's buffers while a shape is walked,
// holding the count in a local that the compiler can keep in a register.
class PixelRaster::Coverage
{
public:
    explicit Coverage (PixelRaster& r) noexcept
        : raster (r), closenesses (r.scratch.data()), list (r.covered.data()), count (r.numCovered), stride ((size_t) r.width), reach (r.reach)
    {
    }

    ~Coverage() { raster.numCovered = count; }

    forcedinline void add (int x, int y, float distance) noexcept
    {
        auto& closeness = closenesses[(size_t) y * stride + (size_t) x];

        // Listed the first time that the stroke reaches the pixel, which a pixel at the reach
        // or beyond does not (no band covers any of it); written without a branch, since
        // whether it does is as good as random. Where parts of one stroke overlap, the
        // nearest part counts.
        const float nearer = reach - distance;
        list[count] = (std::uint32_t) y << 16 | (std::uint32_t) x;
        count += (int) (nearer > 0.0f) & (int) (closeness == 0.0f);
        closeness = std::max (closeness, nearer);
    }

private:
    PixelRaster& raster;
    float* const closenesses;
    std::uint32_t* const list;
    int count;
    const size_t stride;
    const float reach;
};

// The segment is walked along its major axis one line of pixels at a time, over the pixels
// that the widest band reaches; each takes its distance from the segment (its offset along
// the minor axis times the cosine of the segment's angle). Near a butt end a line reaches
// only partly past the end; the part that it misses moves its pixels away by as much, which
// is exact for a thin stroke and cuts a thick one's end to the nearest line. A round end
// reaches on by its extension, continuing the segment, so that the next segment meets it
// without a seam or, at a sharp joint, a notch on the outside of the turn. At a joined end
// the lines stop where the next segment's lines start: each line belongs to one of the two,
// and takes its distance from that segment's line, as a mitred joint does.
void PixelRaster::coverSegment (juce::Point<float> start, juce::Point<float> end, SegmentEnd startEnd, SegmentEnd endEnd) noexcept
{
    if (walksSteep (end - start))
        coverSegment<true> (start, end, startEnd, endEnd);
    else
        coverSegment<false> (start, end, startEnd, endEnd);
}

template <bool steep>
void PixelRaster::coverSegment (juce::Point<float> start, juce::Point<float> end, SegmentEnd startEnd, SegmentEnd endEnd) noexcept
{
    float major0 = steep ? start.y : start.x, minor0 = steep ? start.x : start.y;
    float major1 = steep ? end.y : end.x, minor1 = steep ? end.x : end.y;

    if (major0 > major1)
    {
        std::swap (major0, major1);
        std::swap (minor0, minor1);
        std::swap (startEnd, endEnd);
    }

    const float majorLength = major1 - major0, minorLength = minor1 - minor0;
    const float length = std::sqrt (majorLength * majorLength + minorLength * minorLength);
    const bool butt0 = startEnd.kind == SegmentEnd::butt, butt1 = endEnd.kind == SegmentEnd::butt;
    const bool round0 = startEnd.kind == SegmentEnd::round, round1 = endEnd.kind == SegmentEnd::round;
    const bool joined0 = startEnd.kind == SegmentEnd::joined, joined1 = endEnd.kind == SegmentEnd::joined;

    if (length < 1.0e-6f && ! (round0 || round1))
        return;

    const float unitMajor = length < 1.0e-6f ? 1.0f : majorLength / length;
    const float unitMinor = length < 1.0e-6f ? 0.0f : minorLength / length;
    const float slope = majorLength < 1.0e-6f ? 0.0f : minorLength / majorLength;
    const float minorReach = reach * std::sqrt (1.0f + slope * slope);

    // A butt end's partly covered pixels lie within half a pixel of it, measured along the
    // segment, which is at most 0.71 pixels along the major axis. A joined end's lines are
    // those whose centres lie on its side of the joint.
    const int majorSize = steep ? height : width, minorSize = steep ? width : height;
    const float limit = (float) majorSize + 2.0f;
    const int firstLine = -floorToInt (-(juce::jlimit (-2.0f, limit, major0 - (butt0 ? 0.75f : round0 ? startEnd.extension : 0.0f)) - 0.5f));
    const float last = juce::jlimit (-2.0f, limit, major1 + (butt1 ? 0.75f : round1 ? endEnd.extension : 0.0f)) - 0.5f;
    const int endLine = joined1 ? -floorToInt (-last) : floorToInt (last) + 1;

    // Lines whose pixels all lie at least half a pixel inside both ends, along the segment,
    // take their distances straight from the line through it.
    const float alongSpread = minorReach * std::abs (unitMinor);
    const float cleanFrom = joined0 ? -1.0e30f : (0.5f + alongSpread) * unitMajor;
    const float cleanTo = joined1 ? 1.0e30f : (length - 0.5f - alongSpread) * unitMajor;

    // Elsewhere a pixel lies past a rounded end by as much as its distance along the segment
    // falls short of roundFrom or passes roundTo, and misses a butt end by as much as it
    // falls short of buttFrom or passes buttTo; an end of the other kind sets its bound out
    // of reach.
    constexpr float never = 1.0e30f;
    const float roundFrom = round0 ? 0.0f : -never, roundTo = round1 ? length : never;
    const float buttFrom = butt0 ? 0.5f : -never, buttTo = butt1 ? length - 0.5f : never;
    Coverage coverage (*this);

    for (int line = std::max (0, firstLine); line < std::min (majorSize, endLine); ++line)
    {
        const float lineCentre = (float) line + 0.5f;
        const float offsetMajor = lineCentre - major0;
        const float middle = minor0 + slope * (juce::jlimit (major0, major1, lineCentre) - major0);
        const auto across = pixelsBetween (middle - minorReach, middle + minorReach, minorSize);
        const float offsetMinor = (float) across.getStart() + 0.5f - minor0;
        float sideways = offsetMajor * unitMinor - offsetMinor * unitMajor;

        auto cover = [&coverage, line] (int pixel, float distance)
        {
            if constexpr (steep)
                coverage.add (pixel, line, distance);
            else
                coverage.add (line, pixel, distance);
        };

        if (offsetMajor >= cleanFrom && offsetMajor <= cleanTo)
        {
            for (int pixel = across.getStart(); pixel < across.getEnd(); ++pixel, sideways -= unitMajor)
                cover (pixel, std::abs (sideways));

            continue;
        }

        float along = offsetMajor * unitMajor + offsetMinor * unitMinor;

        for (int pixel = across.getStart(); pixel < across.getEnd(); ++pixel, along += unitMinor, sideways -= unitMajor)
        {
            // Past a rounded end the distance is to the end point; past a butt end, the part
            // of the pixel that lies beyond the end is taken off as a distance, which is
            // exact for a thin stroke and cuts a thick one square within a pixel.
            const float beyond = std::min (along - roundFrom, 0.0f) + std::max (along - roundTo, 0.0f);
            const float missing = std::max (buttFrom - along, along - buttTo);
            cover (pixel, std::sqrt (beyond * beyond + sideways * sideways) + juce::jlimit (0.0f, 1.0f, missing));
        }
    }
}

void PixelRaster::blendStroke (const juce::Image::BitmapData& pixels) noexcept
{
    auto takeEntry = [this] (int i, int& x, int& y)
    {
        const auto packed = covered[(size_t) i];
        x = (int) (packed & 0xffffu);
        y = (int) (packed >> 16);
        auto& closeness = scratch[(size_t) y * (size_t) width + (size_t) x];
        const int entry = (int) (closeness * entriesPerPixel);
        closeness = 0.0f;
        return entry;
    };

    if (pixels.pixelFormat == juce::Image::RGB)
    {
        // The pixels are gathered a batch at a time, blended together, and put back.
        ChannelBatch batch;
        std::uint8_t* targets[blendBatch];

        for (int first = 0; first < numCovered; first += blendBatch)
        {
            const int count = std::min (blendBatch, numCovered - first);

            for (int i = 0; i < count; ++i)
            {
                int x, y;
                const int entry = takeEntry (first + i, x, y);
                targets[i] = pixels.getPixelPointer (x, y);
                std::memcpy (batch.channels + 3 * i, targets[i], 3);
                batch.setColour (i, strokeRgb[entry], strokeAlphas[entry]);
            }

            batch.blend (count);

            for (int i = 0; i < count; ++i)
                std::memcpy (targets[i], batch.channels + 3 * i, 3);
        }
    }
    else
    {
        for (int i = 0; i < numCovered; ++i)
        {
            int x, y;
            const int entry = takeEntry (i, x, y);
            pixelAt<juce::PixelARGB> (pixels, x, y).blend (strokeColours[entry]);
        }
    }

    numCovered = 0;
}

PixelRaster::SegmentEnd PixelRaster::endAt (const juce::Point<float>* points, int numPoints, int vertex, bool closed) const noexcept
{
    if (! closed && (vertex == 0 || vertex == numPoints - 1))
        return { SegmentEnd::butt };

    const auto before = points[vertex] - points[(vertex + numPoints - 1) % numPoints];
    const auto after = points[(vertex + 1) % numPoints] - points[vertex];
    const float lengths = std::sqrt (before.getDistanceSquaredFromOrigin() * after.getDistanceSquaredFromOrigin());
    const float cosine = lengths > 1.0e-12f ? (before.x * after.x + before.y * after.y) / lengths : -1.0f;
    const float sine = lengths > 1.0e-12f ? std::abs (before.x * after.y - before.y * after.x) / lengths : 1.0f;

    // Two segments walked along the same axis in the same direction can share their lines
    // of pixels out between them where the turn is gentle. A line near the joint belongs to
    // the segment whose side of the joint its centre lies on, and its pixels lie along the
    // segment from the line's centre by up to their distance from it times the slope; one
    // measured from the other segment's line would lie nearer or further by that distance
    // times (slope x sin + 1 - cos) of the turn. The joint is shared where that moves no
    // band's colour by more than 4 % at any pixel that the band reaches (jointWeight).
    const bool steepBefore = walksSteep (before), steepAfter = walksSteep (after);
    const bool sameWay = steepBefore ? (before.y > 0.0f) == (after.y > 0.0f) : (before.x > 0.0f) == (after.x > 0.0f);

    if (steepBefore == steepAfter && sameWay && cosine > 0.0f)
    {
        auto slopeOf = [steep = steepBefore] (juce::Point<float> v) { return steep ? std::abs (v.x / v.y) : std::abs (v.y / v.x); };
        const float slope = std::max (slopeOf (before), slopeOf (after));

        if (jointWeight * (slope * sine + 1.0f - cosine) <= 0.04f)
            return { SegmentEnd::joined };
    }

    // Elsewhere a segment's rounded end is walked past the joint: half a pixel where the
    // polyline runs straight on (the next segment covers the rest), the whole rounding where
    // it turns a right angle or more; the outside of a turn by an angle a reaches
    // sin (a) <= 2 tan (a / 2) times the half width past the joint.
    const float halfTurnTangent = cosine <= 0.0f ? 1.0f : std::sqrt ((1.0f - cosine) / (1.0f + cosine));
    return { SegmentEnd::round, 0.5f + (reach - 0.5f) * std::min (1.0f, 2.0f * halfTurnTangent) };
}

void PixelRaster::strokePolyline (const juce::Image::BitmapData& pixels, const juce::Point<float>* points, int numPoints,
                                  bool closed, std::initializer_list<StrokeBand> bands)
{
    if (! fits (pixels) || numPoints < 2 || ! setBands (bands))
        return;

    const int numSegments = closed ? numPoints : numPoints - 1;

    // Every pixel reached lies within the reach of a point, or of an end continued by at
    // most the widest half width and half a pixel.
    auto bounds = juce::Rectangle<float>::findAreaContainingPoints (points, numPoints);
    markDrawn (bounds.expanded (2.0f * reach + 1.0f));

    auto startEnd = endAt (points, numPoints, 0, closed);

    for (int i = 0; i < numSegments; ++i)
    {
        const int next = (i + 1) % numPoints;
        const auto endEnd = endAt (points, numPoints, next, closed);
        const auto start = points[i], end = points[next];

        if (isFinite (start) && isFinite (end))
            coverSegment (start, end, startEnd, endEnd);

        startEnd = endEnd;
    }

    blendStroke (pixels);
}

void PixelRaster::strokeLine (const juce::Image::BitmapData& pixels, juce::Point<float> start, juce::Point<float> end,
                              std::initializer_list<StrokeBand> bands)
{
    const juce::Point<float> ends[] { start, end };
    strokePolyline (pixels, ends, 2, false, bands);
}

void PixelRaster::strokeCircle (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius, StrokeBand band)
{
    if (! fits (pixels) || ! isFinite (centre) || ! std::isfinite (radius) || ! setBands ({ band }))
        return;

    radius = std::abs (radius);
    const float outerReach = radius + reach;
    markDrawn ({ centre.x - outerReach, centre.y - outerReach, 2.0f * outerReach, 2.0f * outerReach });
    coverRing (centre, radius);
    blendStroke (pixels);
}

void PixelRaster::coverRing (juce::Point<float> centre, float radius) noexcept
{
    const float outerReach = radius + reach, innerReach = radius - reach;
    const auto rows = pixelsBetween (centre.y - outerReach, centre.y + outerReach, height);
    Coverage coverage (*this);

    auto coverSpan = [&] (int y, float dy, float left, float right)
    {
        const auto columns = pixelsBetween (left, right, width);

        for (int x = columns.getStart(); x < columns.getEnd(); ++x)
        {
            const float dx = (float) x + 0.5f - centre.x;
            coverage.add (x, y, std::abs (std::sqrt (dx * dx + dy * dy) - radius));
        }
    };

    for (int y = rows.getStart(); y < rows.getEnd(); ++y)
    {
        const float dy = (float) y + 0.5f - centre.y;

        if (std::abs (dy) >= outerReach)
            continue;

        // The ring crosses the row in one span, or in two around the hole in its middle.
        const float outside = std::sqrt (outerReach * outerReach - dy * dy);
        const float inside = innerReach > std::abs (dy) ? std::sqrt (innerReach * innerReach - dy * dy) : 0.0f;

        if (inside <= 0.0f)
        {
            coverSpan (y, dy, centre.x - outside, centre.x + outside);
        }
        else
        {
            coverSpan (y, dy, centre.x - outside, centre.x - inside);
            coverSpan (y, dy, centre.x + inside, centre.x + outside);
        }
    }
}

namespace
{
// One colour, read as a gradient is.
struct SolidColour
{
    juce::PixelARGB colour;

    juce::PixelARGB colourAt (int, int) const noexcept { return colour; }

    template <typename PixelType>
    void blendSpan (PixelType* line, int start, int end, int) const noexcept
    {
        for (int x = start; x < end; ++x)
            line[x].blend (colour);
    }
};
} // namespace

template <typename ColourSource>
void PixelRaster::fillDiscWith (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius,
                                const ColourSource& source) noexcept
{
    if (! fits (pixels) || ! isFinite (centre) || ! std::isfinite (radius) || radius <= 0.0f)
        return;

    const float outerReach = radius + 0.5f;
    markDrawn ({ centre.x - outerReach, centre.y - outerReach, 2.0f * outerReach, 2.0f * outerReach });
    const auto rows = pixelsBetween (centre.y - outerReach, centre.y + outerReach, height);
    const auto columns = pixelsBetween (centre.x - outerReach, centre.x + outerReach, width);

    // A small disc's edge is most of it, so its pixels are sampled sixteen times each; a
    // large one's coverage follows from the distance of each pixel's centre to its edge, and
    // the pixels of a row whose centres lie half a pixel or more inside it are covered whole.
    constexpr float smallRadius = 2.0f;
    const float wholeRadius = radius - 0.5f;

    auto coverageAt = [&] (float dx, float dy)
    {
        if (radius >= smallRadius)
            return radius + 0.5f - std::sqrt (dx * dx + dy * dy);

        int inside = 0;

        for (int sy = 0; sy < 4; ++sy)
        {
            for (int sx = 0; sx < 4; ++sx)
            {
                const float px = dx - 0.375f + 0.25f * (float) sx, py = dy - 0.375f + 0.25f * (float) sy;
                inside += px * px + py * py <= radius * radius ? 1 : 0;
            }
        }

        return (float) inside / 16.0f;
    };

    forPixelType (pixels, [&] (auto pixelType)
    {
        using PixelType = decltype (pixelType);

        for (int y = rows.getStart(); y < rows.getEnd(); ++y)
        {
            const float dy = (float) y + 0.5f - centre.y;
            auto* line = &pixelAt<PixelType> (pixels, 0, y);
            auto whole = juce::Range<int> (columns.getEnd(), columns.getEnd());

            if (radius >= smallRadius && wholeRadius > std::abs (dy))
            {
                const float halfChord = std::sqrt (wholeRadius * wholeRadius - dy * dy);
                whole = pixelsBetween (centre.x - halfChord, centre.x + halfChord, width);
                source.blendSpan (line, whole.getStart(), whole.getEnd(), y);
            }

            auto blendEdge = [&] (int x)
            {
                blendCovered (line[x], source.colourAt (x, y), level (coverageAt ((float) x + 0.5f - centre.x, dy)));
            };

            for (int x = columns.getStart(); x < whole.getStart(); ++x)
                blendEdge (x);

            for (int x = whole.getEnd(); x < columns.getEnd(); ++x)
                blendEdge (x);
        }
    });
}

void PixelRaster::fillDisc (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius, juce::Colour colour)
{
    fillDiscWith (pixels, centre, radius, SolidColour { colour.getPixelARGB() });
}

void PixelRaster::fillDisc (const juce::Image::BitmapData& pixels, juce::Point<float> centre, float radius,
                            const RadialGradientTable& gradient)
{
    fillDiscWith (pixels, centre, radius, gradient);
}

// The signed area that one edge adds to the pixels right of it, row by row, as the classic
// accumulation rasteriser keeps it: the running sum along a row is the covered part of each
// pixel. x lies within 0 to width here; rows outside the image are skipped.
void PixelRaster::accumulateEdge (juce::Point<float> from, juce::Point<float> to) noexcept
{
    if (std::abs (from.y - to.y) <= 1.0e-6f)
        return;

    float direction = 1.0f;

    if (from.y > to.y)
    {
        std::swap (from, to);
        direction = -1.0f;
    }

    const float slope = (to.x - from.x) / (to.y - from.y);
    float x = from.x;
    int firstRow = floorToInt (juce::jlimit (-1.0f, (float) height, from.y));

    if (from.y < 0.0f)
    {
        x -= from.y * slope;
        firstRow = 0;
    }

    const int endRow = std::min (height, -floorToInt (-juce::jlimit (-1.0f, (float) height, to.y)));
    const auto stride = (size_t) width + 2;

    for (int y = firstRow; y < endRow; ++y)
    {
        float* row = scratch.data() + (size_t) y * stride;
        const float rowHeight = std::min ((float) y + 1.0f, to.y) - std::max ((float) y, from.y);
        const float nextX = juce::jlimit (0.0f, (float) width, x + slope * rowHeight);
        const float area = rowHeight * direction;
        const float x0 = std::min (x, nextX), x1 = std::max (x, nextX);
        const int x0i = floorToInt (x0), x1i = -floorToInt (-x1);
        const float x0Floor = (float) x0i;
        auto& extent = rowExtents[(size_t) y];
        extent = extent.isEmpty() ? juce::Range<int> (x0i, x1i + 2) : extent.getUnionWith ({ x0i, x1i + 2 });

        if (x1i <= x0i + 1)
        {
            const float middle = 0.5f * (x + nextX) - x0Floor;
            row[x0i] += area - area * middle;
            row[x0i + 1] += area * middle;
        }
        else
        {
            const float perPixel = 1.0f / (x1 - x0);
            const float x0Fraction = x0 - x0Floor;
            const float firstArea = 0.5f * perPixel * (1.0f - x0Fraction) * (1.0f - x0Fraction);
            const float x1Fraction = x1 - (float) x1i + 1.0f;
            const float lastArea = 0.5f * perPixel * x1Fraction * x1Fraction;
            row[x0i] += area * firstArea;

            if (x1i == x0i + 2)
            {
                row[x0i + 1] += area * (1.0f - firstArea - lastArea);
            }
            else
            {
                const float secondArea = perPixel * (1.5f - x0Fraction);
                row[x0i + 1] += area * (secondArea - firstArea);

                for (int column = x0i + 2; column < x1i - 1; ++column)
                    row[column] += area * perPixel;

                const float beforeLast = secondArea + (float) (x1i - x0i - 3) * perPixel;
                row[x1i - 1] += area * (1.0f - beforeLast - lastArea);
            }

            row[x1i] += area * lastArea;
        }

        x = nextX;
    }
}

void PixelRaster::fillPolygon (const juce::Image::BitmapData& pixels, const juce::Point<float>* points, int numPoints,
                               const RadialGradientTable& gradient)
{
    if (! fits (pixels) || numPoints < 3)
        return;

    for (int i = 0; i < numPoints; ++i)
        if (! isFinite (points[i]) || std::abs (points[i].x) > 1.0e7f || std::abs (points[i].y) > 1.0e7f)
            return;

    markDrawn (juce::Rectangle<float>::findAreaContainingPoints (points, numPoints));

    const float right = (float) width;
    float minY = (float) height, maxY = 0.0f;

    // An edge's stretch left of the image still counts for every pixel of its rows, as an
    // edge along the left side would; a stretch right of the image counts for none.
    auto addPiece = [&] (juce::Point<float> a, juce::Point<float> b)
    {
        const float middle = 0.5f * (a.x + b.x);

        if (middle > right)
            return;

        a.x = middle < 0.0f ? 0.0f : juce::jlimit (0.0f, right, a.x);
        b.x = middle < 0.0f ? 0.0f : juce::jlimit (0.0f, right, b.x);
        minY = std::min ({ minY, a.y, b.y });
        maxY = std::max ({ maxY, a.y, b.y });
        accumulateEdge (a, b);
    };

    for (int i = 0; i < numPoints; ++i)
    {
        const auto from = points[i], to = points[(i + 1) % numPoints];

        // Cut where the edge crosses either side, so that each piece lies on one side.
        float cuts[2];
        int numCuts = 0;

        for (const float side : { 0.0f, right })
            if ((from.x - side) * (to.x - side) < 0.0f)
                cuts[numCuts++] = (side - from.x) / (to.x - from.x);

        if (numCuts == 2 && cuts[0] > cuts[1])
            std::swap (cuts[0], cuts[1]);

        auto previous = from;

        for (int cut = 0; cut < numCuts; ++cut)
        {
            const auto point = from + (to - from) * cuts[cut];
            addPiece (previous, point);
            previous = point;
        }

        addPiece (previous, to);
    }

    if (minY > maxY)
        return;

    const auto stride = (size_t) width + 2;
    const int firstRow = juce::jlimit (0, height, floorToInt (juce::jlimit (-1.0f, (float) height, minY)));
    const int endRow = juce::jlimit (0, height, -floorToInt (-juce::jlimit (-1.0f, (float) height, maxY)));

    forPixelType (pixels, [&] (auto pixelType)
    {
        using PixelType = decltype (pixelType);

        for (int y = firstRow; y < endRow; ++y)
        {
            // Past the last edge of a row the running sum is back to zero.
            auto& extent = rowExtents[(size_t) y];
            float* row = scratch.data() + (size_t) y * stride;
            auto* line = &pixelAt<PixelType> (pixels, 0, y);
            float sum = 0.0f;

            const int end = std::min (extent.getEnd(), width);

            for (int x = extent.getStart(); x < end; ++x)
            {
                sum += row[x];
                row[x] = 0.0f;
                const auto amount = level (std::abs (sum));

                if (amount == 255)
                {
                    // Up to the next edge the sum stays as it is: a run of pixels fully inside.
                    int runEnd = x + 1;

                    while (runEnd < end && row[runEnd] == 0.0f)
                        ++runEnd;

                    gradient.blendSpan (line, x, runEnd, y);
                    x = runEnd - 1;
                }
                else if (amount != 0)
                    line[x].blend (gradient.colourAt (x, y), amount);
            }

            for (int x = std::max (end, extent.getStart()); x < extent.getEnd(); ++x)
                row[x] = 0.0f;

            extent = {};
        }
    });
}
