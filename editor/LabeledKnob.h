#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A rotary knob with its caption above it and its editable value below. The editor binds the
// public slider to a parameter; the look and feel draws the knob in the slider's thumb colour.
class LabeledKnob : public juce::Component
{
public:
    LabeledKnob (const juce::String& caption, juce::Colour colour);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Slider slider;

    const juce::String& getCaption() const noexcept { return caption; }

private:
    juce::String caption;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabeledKnob)
};
