#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A small toggle that draws a vector icon in place of text. Kind 0 is the power symbol.
class IconButton : public juce::Button
{
public:
    enum Kind { power = 0 };

    IconButton (int kind, juce::Colour colour);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Colour colour;
    int kind;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};
