/*
 * Turns parameter values into the strings shown with their unit, choosing decimals or rounding by
 * the unit; the signed forms share one helper.
 */
#include "engine/ValueTexts.h"

#include <cmath>

namespace ValueTexts
{
namespace
{
juce::String signedRounded (float value, const char* unit)
{
    // lroundf rounds halves away from zero, and only a result above zero gets a plus: 0.4 gives "0
    // st", 2.5 gives "+3 st", -0.6 gives "-1 st".
    const auto rounded = std::lroundf (value);
    return (rounded > 0 ? "+" : "") + juce::String (rounded) + unit;
}
} // namespace

juce::String percentText (float value, int)
{
    return juce::String (std::lroundf (value)) + " %";
}

juce::String decibelText (float value, int)
{
    // Anything within 0.05 of zero shows as "0.0 dB" without a sign, so -0.03 and +0.03 read the
    // same.
    if (std::abs (value) < 0.05f)
        return "0.0 dB";

    return (value >= 0.0f ? "+" : "") + juce::String (value, 1) + " dB";
}

juce::String timeText (float value, int)
{
    // From 1000 ms on the text switches to seconds with two decimals, so 1500 shows as "1.50 s".
    if (value >= 1000.0f)
        return juce::String (value / 1000.0f, 2) + " s";

    return juce::String (std::lroundf (value)) + " ms";
}

juce::String semitoneText (float value, int)
{
    return signedRounded (value, " st");
}

juce::String centText (float value, int)
{
    return signedRounded (value, " ct");
}

juce::String rateText (float value, int)
{
    return juce::String (value, 2) + " Hz";
}

juce::String frequencyText (float value, int)
{
    const auto hz = static_cast<double> (value);

    // Decimals shrink as the value grows: 12345 shows "12.3 kHz", 1234 "1.23 kHz", 440.4 "440 Hz",
    // 55.25 "55.2 Hz".
    if (hz >= 10000.0)
        return juce::String (hz / 1000.0, 1) + " kHz";
    if (hz >= 1000.0)
        return juce::String (hz / 1000.0, 2) + " kHz";
    if (hz >= 100.0)
        return juce::String (static_cast<juce::int64> (std::lround (hz))) + " Hz";

    return juce::String (hz, 1) + " Hz";
}

juce::String signedPercentText (float value, int)
{
    return signedRounded (value, " %");
}

juce::String integerText (float value, int)
{
    return juce::String (std::lroundf (value));
}
} // namespace ValueTexts
