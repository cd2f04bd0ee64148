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

    // The angle the value arc grows from: the top of the knob when the range spans zero, so
    // that a bipolar knob fills either way from its middle; otherwise the start of the range.
    static float zeroAngle (const juce::Slider& slider, float rotaryStartAngle, float rotaryEndAngle) noexcept;
};
