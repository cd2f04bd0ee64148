/*
 * Keeps the frame and layer images sized to the display in device pixels, restores the frame from
 * the layer row by row, and draws it back at the context's scale.
 */
#include "editor/ScopeCanvas.h"

#include <cmath>
#include <cstring>

float physicalScale (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Zero, negative, infinite or NaN scales fall back to 1, so image sizes stay finite.
    return scale > 0.0f && std::isfinite (scale) ? scale : 1.0f;
}

void drawCached (juce::Graphics& g, const juce::Image& image, float scale)
{
    // A frame at scale 1 maps pixel for pixel; a frame made at scale 2 is drawn shrunk by 1 / 2.
    if (scale == 1.0f)
        g.drawImageAt (image, 0, 0);
    else
        g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale));
}

bool ScopeCanvas::prepare (int width, int height, float newScale, int layer)
{
    const auto pixelWidth = juce::roundToInt ((float) width * newScale);
    const auto pixelHeight = juce::roundToInt ((float) height * newScale);

    // The 65535 limit keeps x and y within the 16 bits each that the raster packs them into.
    if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > 65535 || pixelHeight > 65535)
        return false;

    // Only a new pixel size reallocates, and fresh images need the layer painted again.
    if (! frame.isValid() || frame.getWidth() != pixelWidth || frame.getHeight() != pixelHeight)
    {
        // RGB, as the cached background: the frame is opaque, and drawing it is a plain copy.
        frame = juce::Image (juce::Image::RGB, pixelWidth, pixelHeight, false);
        base = juce::Image (juce::Image::RGB, pixelWidth, pixelHeight, false);
        raster.setSize (pixelWidth, pixelHeight);
        layerIsStale = true;
    }

    // Equal pixel sizes can still need a new layer: 200x100 at scale 2 and 400x200 at scale 1 both
    // make 400x200.
    if (width != layerWidth || height != layerHeight || newScale != scale || layer != layerId)
    {
        layerWidth = width;
        layerHeight = height;
        layerId = layer;
        scale = newScale;
        layerIsStale = true;
    }

    return true;
}

void ScopeCanvas::copyLayer (juce::Rectangle<int> area)
{
    area = area.getIntersection (frame.getBounds());

    if (area.isEmpty())
        return;

    const juce::Image::BitmapData from (base, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (frame, juce::Image::BitmapData::writeOnly);
    const auto rowBytes = (size_t) area.getWidth() * (size_t) from.pixelStride;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        std::memcpy (to.getPixelPointer (area.getX(), y), from.getPixelPointer (area.getX(), y), rowBytes);
}

void ScopeCanvas::drawTo (juce::Graphics& g) const
{
    drawCached (g, frame, scale);
}
