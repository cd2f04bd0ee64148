#pragma once

#include <juce_core/juce_core.h>

// The nine ways a float parameter shows its value to the host and the editor.
// Each has the signature of juce's string-from-value callback and ignores the maximum
// length: hosts that truncate do so themselves.
namespace ValueTexts
{
juce::String percentText (float value, int maximumStringLength);
juce::String decibelText (float value, int maximumStringLength);
juce::String timeText (float value, int maximumStringLength);
juce::String semitoneText (float value, int maximumStringLength);
juce::String centText (float value, int maximumStringLength);
juce::String rateText (float value, int maximumStringLength);
juce::String frequencyText (float value, int maximumStringLength);
juce::String signedPercentText (float value, int maximumStringLength);
juce::String integerText (float value, int maximumStringLength);
} // namespace ValueTexts
