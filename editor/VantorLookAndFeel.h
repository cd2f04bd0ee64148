#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Carries the palette into JUCE's standard widgets and draws every knob of the window in one
// style: a dim track, a glowing value arc in the knob's own (thumb) colour, and a pointer.
class VantorLookAndFeel : public juce::LookAndFeel_V4
{
public:
    VantorLookAndFeel();
    ~VantorLookAndFeel() override;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

    // Selectors: the boxes are small (58 x 18 at the least), so the arrow takes a narrow strip
    // at the right and the text gets the rest, in a font small enough for the longest item.
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    void drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool isMouseDragging) override;

    // Width of the strip at a selector's right edge that holds its arrow.
    static constexpr int comboArrowWidth = 14;
    // A selector's text never grows past this height, and shrinks in half-pixel steps down to
    // the smallest until its longest item fits.
    static constexpr float largestComboFontHeight = 11.5f;
    static constexpr float smallestComboFontHeight = 8.0f;

    // The angle the value arc grows from: the top of the knob when the range spans zero, so
    // that a bipolar knob fills either way from its middle; otherwise the start of the range.
    static float zeroAngle (const juce::Slider& slider, float rotaryStartAngle, float rotaryEndAngle) noexcept;
};
