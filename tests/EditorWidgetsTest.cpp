/*
 * Tests the editor's widgets on their own, without an editor: the look and feel's knob arc and
 * button font, the UI fonts, the labelled knob's inner layout, the icon button's toggle behaviour
 * and the output meter's level scale. The knob-arc tests paint a knob and read its pixels back
 * through arcPixels.
 */
#include <gtest/gtest.h>

#include "editor/Fonts.h"
#include "editor/IconButton.h"
#include "editor/LabeledKnob.h"
#include "editor/OutMeter.h"
#include "editor/ThemePalette.h"
#include "editor/VantorLookAndFeel.h"

namespace
{
// Where a knob's value arc is drawn: counts pixels close to the knob colour left and right
// of the knob's vertical centre line (the arc's round end may reach a pixel or two across).
struct ArcPixels
{
    int left = 0, right = 0;
};

// Snapshots the knob as painted and classifies every pixel above alpha 200 that lies within 24 of
// the thumb colour on each channel. The 7 px column band centred on the slider is counted on
// neither side.
ArcPixels arcPixels (LabeledKnob& knob)
{
    const auto image = knob.createComponentSnapshot (knob.getLocalBounds(), true, 1.0f);
    const auto colour = knob.slider.findColour (juce::Slider::thumbColourId);
    const auto centreX = knob.slider.getBounds().getCentreX();
    ArcPixels found;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);

            if (pixel.getAlpha() > 200 && std::abs (pixel.getRed() - colour.getRed()) < 24
                && std::abs (pixel.getGreen() - colour.getGreen()) < 24 && std::abs (pixel.getBlue() - colour.getBlue()) < 24)
            {
                if (x < centreX - 3)
                    ++found.left;
                else if (x > centreX + 3)
                    ++found.right;
            }
        }

    return found;
}
} // namespace

// zeroAngle gives the angle the fill starts from. It returns the top of the dial only when the
// minimum is below zero and the maximum above it; otherwise it returns the arc's start. JUCE
// measures rotary angles clockwise from twelve o'clock, and the default arc passes through 2π, so
// 2π is the top. A range that merely ends at zero, like -60..0, still fills from the start.
TEST (KnobLook, ValueArcGrowsFromTheTopOnlyForRangesThatSpanZero)
{
    VantorLookAndFeel lookAndFeel;
    juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::TextBoxBelow);
    const auto [start, end, stopAtEnd] = slider.getRotaryParameters();
    // zeroAngle is checked only for a dial that stops at its end, which is what this default
    // slider reports.
    ASSERT_TRUE (stopAtEnd);
    const auto top = juce::MathConstants<float>::twoPi;

    struct Case
    {
        double minimum, maximum;
        float zero;
    };

    for (const auto& item : { Case { -100, 100, top }, Case { -24, 24, top }, Case { -24, 12, top },
                              Case { 0, 100, start }, Case { -60, 0, start }, Case { 20, 20000, start } })
    {
        slider.setRange (item.minimum, item.maximum);
        EXPECT_FLOAT_EQ (VantorLookAndFeel::zeroAngle (slider, start, end), item.zero)
            << item.minimum << ".." << item.maximum;
    }
}

// With a -100..100 range the arc is empty at 0, lies only right of centre at +50 and only left of
// it at -50. More than 20 pixels on the filled side shows that an arc was actually drawn.
TEST (KnobLook, BipolarKnobFillsEitherWayFromItsMiddle)
{
    VantorLookAndFeel lookAndFeel;
    LabeledKnob knob ("Fine", ThemePalette::orange);
    knob.setLookAndFeel (&lookAndFeel);
    knob.setBounds (0, 0, 76, 115);
    knob.slider.setRange (-100.0, 100.0);

    knob.slider.setValue (0.0);
    const auto atZero = arcPixels (knob);
    EXPECT_EQ (atZero.left + atZero.right, 0);

    knob.slider.setValue (50.0);
    const auto up = arcPixels (knob);
    EXPECT_GT (up.right, 20);
    EXPECT_EQ (up.left, 0);

    knob.slider.setValue (-50.0);
    const auto down = arcPixels (knob);
    EXPECT_GT (down.left, 20);
    EXPECT_EQ (down.right, 0);

    // A unipolar knob fills from its start, down on the left.
    knob.slider.setRange (0.0, 100.0);
    knob.slider.setValue (40.0);
    EXPECT_GT (arcPixels (knob).left, 20);

    // Detaches the look and feel so no component still refers to it when it is destroyed.
    knob.setLookAndFeel (nullptr);
}

// The height argument has no effect: 4, 26 and 300 all give an 11 px bold font.
TEST (KnobLook, TextButtonsUseTheSmallBoldFontWhateverTheirHeight)
{
    VantorLookAndFeel lookAndFeel;
    juce::TextButton button ("PRESETS");

    for (const auto height : { 4, 26, 300 })
    {
        const auto font = lookAndFeel.getTextButtonFont (button, height);
        EXPECT_FLOAT_EQ (font.getHeight(), 11.0f);
        EXPECT_TRUE (font.isBold());
    }
}

// A width above 20 px for "VANTOR" and a non-empty outline for "A" together show that the chosen
// face really has glyphs.
TEST (Fonts, RenderOnThisMachine)
{
    // The named faces are absent on Linux; whatever stands in must have glyphs, or every
    // caption in the window is blank.
    for (const auto& font : { uiFont (19.0f, true), uiFont (10.0f, false), monoFont (10.5f) })
    {
        EXPECT_GT (textWidth (font, "VANTOR"), 20.0f);
        juce::Path outline;
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, "A", 0.0f, 0.0f);
        glyphs.createPath (outline);
        EXPECT_FALSE (outline.isEmpty());
    }

    EXPECT_TRUE (uiFont (11.0f, true).isBold());
    EXPECT_FALSE (uiFont (11.0f, false).isBold());
    EXPECT_FLOAT_EQ (uiFont (9.5f, true).getHeight(), 9.5f);

    // Whitespace counts in a width: the header places "SYNTH" after "VANTOR ".
    const auto title = uiFont (19.0f, true).withExtraKerningFactor (0.12f);
    // The trailing space must add more than 2 px, so the width measurement doesn't trim it.
    EXPECT_GT (textWidth (title, "VANTOR "), textWidth (title, "VANTOR") + 2.0f);
}

// At 84 by 117 the slider sits 12 px down and fills the remaining 105 px. At a height of 10, less
// than that offset, its height clamps to 0 rather than going negative.
TEST (LabeledKnobLayout, CaptionStripOverlapsTheKnobByOnePixel)
{
    LabeledKnob knob ("Vel-Amp", ThemePalette::accent);
    knob.setBounds (0, 0, 84, 117);
    EXPECT_EQ (knob.slider.getBounds(), juce::Rectangle<int> (0, 12, 84, 105));

    knob.setBounds (0, 0, 84, 10);
    EXPECT_EQ (knob.slider.getHeight(), 0);

    EXPECT_EQ (knob.slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob.slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
    EXPECT_TRUE (knob.slider.isTextBoxEditable());
    EXPECT_EQ (knob.slider.getTextBoxWidth(), 74);
    EXPECT_EQ (knob.slider.getTextBoxHeight(), 15);
}

// triggerClick delivers the click asynchronously, so the dispatch loop runs for 20 ms before the
// state is read. A click toggles the button only after setClickingTogglesState(true).
TEST (IconButtonLook, TogglesOnlyWhenTheEditorAsksItTo)
{
    IconButton button (IconButton::power, ThemePalette::accent);
    button.setBounds (0, 0, 20, 20);
    button.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_FALSE (button.getToggleState());

    button.setClickingTogglesState (true);
    button.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (button.getToggleState());
}

// barFraction maps 20·log10(amplitude) linearly from -60 dB to 0 dB onto 0..1 and clamps outside
// that. 0.5 is -6.02 dB, giving 1 - 6.02 / 60 = 0.89966. 0.1 is -20 dB, giving 2/3, and 0.001 is
// -60 dB, giving 0. Silence gives 0 rather than anything below it, and 4 clamps to 1.
TEST (OutMeterScale, MapsSixtyDecibelsOntoTheBar)
{
    struct Case
    {
        float amplitude, fraction;
    };

    for (const auto& item : { Case { 0.0f, 0.0f }, Case { 1.0f, 1.0f }, Case { 4.0f, 1.0f }, Case { 0.5f, 0.89966f },
                              Case { 0.001f, 0.0f }, Case { 0.1f, 2.0f / 3.0f } })
        EXPECT_NEAR (OutMeter::barFraction (item.amplitude), item.fraction, 1e-4) << item.amplitude;

    // The bar shows nothing at or below about -59.76 dB.
    EXPECT_LE (OutMeter::barFraction (0.001025f), 0.004f);
    // 0.004 of the bar is 0.24 dB above the floor, at -59.76 dB. 0.001025 is about -59.79 dB and
    // 0.00106 about -59.49 dB, one on each side of it.
    EXPECT_GT (OutMeter::barFraction (0.00106f), 0.004f);
}
