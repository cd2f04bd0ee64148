#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Two vertical bars with hold lines. The editor's timer writes the four values and repaints;
// painting only reads them.
class OutMeter : public juce::Component
{
public:
    OutMeter() = default;
    ~OutMeter() override = default;

    void paint (juce::Graphics& g) override;

    // Linear amplitude, 1 = full scale; anything at or above 1 is a full bar.
    float peakL = 0.0f;
    float peakR = 0.0f;
    float holdL = 0.0f;
    float holdR = 0.0f;

    // The bar's filled fraction for a linear amplitude: -60 dB .. 0 dB maps to 0 .. 1.
    static float barFraction (float amplitude) noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutMeter)
};
