#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A round level visualiser: three glows that swell with the level and the channel peaks, and
// an arc that turns faster the louder the output. The editor's timer writes the values.
class CoreViz : public juce::Component
{
public:
    CoreViz() = default;
    ~CoreViz() override = default;

    void paint (juce::Graphics& g) override;

    float level = 0.0f;  // twice the output RMS, 0..1
    float peakL = 0.0f;  // 0..1
    float peakR = 0.0f;  // 0..1
    float phase = 0.0f;  // start angle of the turning arc, radians

private:
    juce::Path arc;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CoreViz)
};
