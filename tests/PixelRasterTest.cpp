#include <gtest/gtest.h>

#include "editor/PixelRaster.h"

// The rasteriser behind the RINGS and WAVES views: coverage where the stroke lies and
// nowhere else, clipping at the image's edges, and blending as JUCE blends a colour.
namespace
{
const auto backgroundColour = juce::Colour (200, 100, 0);

struct Canvas
{
    Canvas (juce::Image::PixelFormat format, int width, int height, juce::Colour fill)
        : image (format, width, height, true)
    {
        image.clear (image.getBounds(), fill);
        raster.setSize (width, height);
    }

    juce::Colour at (int x, int y) const { return image.getPixelAt (x, y); }

    juce::Image image;
    PixelRaster raster;
};

// How far each channel of a pixel is from the background, at most.
int change (juce::Colour pixel, juce::Colour background)
{
    return std::max ({ std::abs (pixel.getRed() - background.getRed()), std::abs (pixel.getGreen() - background.getGreen()),
                       std::abs (pixel.getBlue() - background.getBlue()), std::abs (pixel.getAlpha() - background.getAlpha()) });
}
} // namespace

// A one-pixel line along pixel centres fills its row from end to end and nothing else; one
// along a pixel boundary covers the two rows beside it by half each, as a stroked path does.
TEST (PixelRasterTest, OnePixelLinesCoverTheirRowsBetweenTheirEnds)
{
    struct Case { float y; int row; int level; int otherRow; int otherLevel; };

    for (const auto& lineCase : { Case { 10.5f, 10, 255, 9, 0 }, Case { 10.0f, 9, 128, 10, 128 } })
    {
        SCOPED_TRACE (lineCase.y);
        Canvas canvas (juce::Image::RGB, 40, 20, juce::Colours::black);
        {
            const juce::Image::BitmapData pixels (canvas.image, juce::Image::BitmapData::readWrite);
            canvas.raster.strokeLine (pixels, { 5.0f, lineCase.y }, { 15.0f, lineCase.y }, { { 1.0f, juce::Colours::white } });
        }

        for (int x = 0; x < 40; ++x)
        {
            const bool inside = x >= 5 && x < 15;
            EXPECT_NEAR (canvas.at (x, lineCase.row).getRed(), inside ? lineCase.level : 0, 2) << "x " << x;
            EXPECT_NEAR (canvas.at (x, lineCase.otherRow).getRed(), inside ? lineCase.otherLevel : 0, 2) << "x " << x;
            EXPECT_EQ (canvas.at (x, 12).getRed(), 0);
            EXPECT_EQ (canvas.at (x, 7).getRed(), 0);
        }
    }
}

// Lines, circles, discs and polygons reaching far past the image draw inside it and leave
// every pixel outside it alone: the image here is the middle of a larger one.
TEST (PixelRasterTest, ShapesAreClippedToTheImage)
{
    juce::Image whole (juce::Image::ARGB, 60, 60, true);
    whole.clear (whole.getBounds(), backgroundColour);
    const juce::Rectangle<int> area (20, 20, 20, 20);
    PixelRaster raster;
    raster.setSize (area.getWidth(), area.getHeight());

    {
        const juce::Image::BitmapData pixels (whole, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                              juce::Image::BitmapData::readWrite);
        const juce::Colour ink (juce::Colours::white);
        raster.strokeLine (pixels, { -500.0f, -500.0f }, { 700.0f, 700.0f }, { { 12.0f, ink.withAlpha (0.3f) }, { 2.0f, ink } });
        raster.strokeCircle (pixels, { 10.0f, 10.0f }, 400.0f, { 3.0f, ink });
        raster.strokeCircle (pixels, { 10.0f, 10.0f }, 9.0f, { 3.0f, ink });
        raster.fillDisc (pixels, { -2.0f, 30.0f }, 15.0f, ink);
        const juce::Point<float> polygon[] { { -100.0f, -100.0f }, { 5.0f, -100.0f }, { 5.0f, 1000.0f }, { -100.0f, 1000.0f } };
        RadialGradientTable solid;
        solid.set (ink, ink, { 0.0f, 0.0f }, 10.0f);
        raster.fillPolygon (pixels, polygon, 4, solid);
    }

    int changedInside = 0;

    for (int y = 0; y < 60; ++y)
    {
        for (int x = 0; x < 60; ++x)
        {
            const bool changed = change (whole.getPixelAt (x, y), backgroundColour) > 0;

            if (area.contains (x, y))
                changedInside += changed ? 1 : 0;
            else
                EXPECT_FALSE (changed) << x << ", " << y;
        }
    }

    EXPECT_GT (changedInside, 150);
    EXPECT_GT (whole.getPixelAt (area.getX() + 1, area.getY() + 10).getGreen(), 250);  // the polygon's strip
    EXPECT_GT (whole.getPixelAt (area.getX() + 10, area.getY() + 10).getGreen(), 250); // the line's core
}

// A translucent colour blends over an opaque background and over a transparent one as
// JUCE's renderer blends it: premultiplied, the colour's alpha times the coverage.
TEST (PixelRasterTest, BlendsTranslucentColoursLikeJuce)
{
    const auto ink = juce::Colours::blue.withAlpha (0.5f);

    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
    {
        for (const auto background : { backgroundColour, juce::Colours::transparentBlack })
        {
            if (format == juce::Image::RGB && ! background.isOpaque())
                continue;

            Canvas ours (format, 30, 30, background), juces (format, 30, 30, background);
            {
                const juce::Image::BitmapData pixels (ours.image, juce::Image::BitmapData::readWrite);
                ours.raster.strokeLine (pixels, { 3.0f, 10.5f }, { 27.0f, 10.5f }, { { 1.0f, ink } });
                ours.raster.fillDisc (pixels, { 15.0f, 20.0f }, 3.0f, ink);
            }
            {
                juce::Graphics g (juces.image);
                g.setColour (ink);
                g.fillRect (3, 10, 24, 1);
            }

            for (int x = 4; x < 26; ++x)
                EXPECT_LE (change (ours.at (x, 10), juces.at (x, 10)), 1) << x;

            // The disc's centre is covered fully, its edge partly, beyond it nothing.
            EXPECT_LE (change (ours.at (15, 20), juces.at (15, 10)), 1);
            EXPECT_GT (change (ours.at (17, 20), background), 0);
            EXPECT_EQ (change (ours.at (19, 20), background), 0);
        }
    }
}

// Where the segments of one translucent polyline meet or fold back over each other, a
// pixel is blended once, as one stroked outline blends it: no joint is darker than a side.
TEST (PixelRasterTest, APolylineBlendsEachPixelOnce)
{
    Canvas canvas (juce::Image::RGB, 40, 40, juce::Colours::black);
    const juce::Point<float> zigzag[] { { 5.5f, 5.5f }, { 30.5f, 5.5f }, { 30.5f, 30.5f }, { 5.5f, 30.5f }, { 30.5f, 30.5f }, { 30.5f, 20.5f } };
    {
        const juce::Image::BitmapData pixels (canvas.image, juce::Image::BitmapData::readWrite);
        canvas.raster.strokePolyline (pixels, zigzag, 6, false, { { 1.0f, juce::Colours::white.withAlpha (0.5f) } });
    }

    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_LE (canvas.at (x, y).getRed(), 129) << x << ", " << y;

    for (const auto& [x, y] : { std::pair { 6, 5 }, std::pair { 30, 5 }, std::pair { 30, 30 }, std::pair { 12, 30 }, std::pair { 30, 25 } })
        EXPECT_GE (canvas.at (x, y).getRed(), 126) << x << ", " << y;
}

// A gradient fill blends its colours over RGB pixels a row of channels at a time and over
// ARGB pixels one pixel at a time; both must give what JUCE's own blending gives, so over
// the same opaque picture the two formats end with the same colours.
TEST (PixelRasterTest, AGradientFillBlendsAlikeOverRgbAndArgbPixels)
{
    Canvas rgb (juce::Image::RGB, 90, 70, backgroundColour), argb (juce::Image::ARGB, 90, 70, backgroundColour);

    for (auto* canvas : { &rgb, &argb })
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 90; ++x)
                canvas->image.setPixelAt (x, y, juce::Colour ((juce::uint8) ((x * 37 + y * 11) & 255), (juce::uint8) ((x * 5 + y * 71) & 255),
                                                              (juce::uint8) ((x * 13 + y * 3) & 255)));

    RadialGradientTable gradient;
    gradient.set (juce::Colours::white.withAlpha (0.9f), juce::Colours::red.withAlpha (0.05f), { 45.0f, 35.0f }, 40.0f);
    const juce::Point<float> star[] { { 45.0f, -5.0f }, { 60.0f, 30.0f }, { 95.0f, 35.0f }, { 60.0f, 42.0f }, { 45.0f, 75.0f }, { 30.0f, 42.0f }, { -5.0f, 35.0f }, { 30.0f, 30.0f } };

    for (auto* canvas : { &rgb, &argb })
    {
        const juce::Image::BitmapData pixels (canvas->image, juce::Image::BitmapData::readWrite);
        canvas->raster.fillPolygon (pixels, star, 8, gradient);
    }

    int changed = 0;

    for (int y = 0; y < 70; ++y)
    {
        for (int x = 0; x < 90; ++x)
        {
            EXPECT_EQ (rgb.at (x, y).getARGB(), argb.at (x, y).getARGB()) << x << ", " << y;
            changed += rgb.at (x, y) != juce::Colour ((juce::uint8) ((x * 37 + y * 11) & 255), (juce::uint8) ((x * 5 + y * 71) & 255),
                                                      (juce::uint8) ((x * 13 + y * 3) & 255)) ? 1 : 0;
        }
    }

    EXPECT_GT (changed, 1000);
}
