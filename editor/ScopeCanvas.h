#pragma once

#include "editor/PixelRaster.h"

#include <juce_graphics/juce_graphics.h>

// The pixel scale of the device behind a graphics context; 1 where the context gives none
// that can be used.
float physicalScale (juce::Graphics& g);

// Draws an image made at the given pixel scale over the component's area.
void drawCached (juce::Graphics& g, const juce::Image& image, float scale);

// The frame that the RINGS and WAVES views draw into: an image of the whole display at its
// device pixel size, whose pixels the views write through the raster, then drawn onto the
// display in one go. Under the view lies a layer that changes only with the size (the
// background, the guide circles), kept in an image of its own; at the start of every tick the
// part of it that the last tick drew over is copied back into the frame. Images and buffers
// are made when the size changes, never per tick.
class ScopeCanvas
{
public:
    // Readies the frame for a view of the given size in component pixels: paints the fixed
    // layer when the size, the scale or the layer differs from the last frame's (paintLayer
    // gets a context in the display's own coordinates), then restores the frame from it.
    // False when the size leaves no pixels to draw.
    template <typename PaintLayer>
    bool begin (int width, int height, float pixelScale, int layer, PaintLayer&& paintLayer)
    {
        if (! prepare (width, height, pixelScale, layer))
            return false;

        if (layerIsStale)
        {
            juce::Graphics layerGraphics (base);
            layerGraphics.addTransform (juce::AffineTransform::scale (pixelScale));
            paintLayer (layerGraphics);
            layerIsStale = false;
            raster.takeDrawnArea();
            copyLayer (frame.getBounds());
        }
        else
        {
            copyLayer (raster.takeDrawnArea());
        }

        return true;
    }

    // Draws the finished frame onto the display.
    void drawTo (juce::Graphics& g) const;

    juce::Image frame;
    PixelRaster raster;
    float scale = 1.0f;

private:
    bool prepare (int width, int height, float pixelScale, int layer);
    void copyLayer (juce::Rectangle<int> area);

    juce::Image base;
    int layerWidth = -1, layerHeight = -1, layerId = -1;
    bool layerIsStale = true;
};
