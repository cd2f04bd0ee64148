#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Placeholder until the MOD page's LFO lane is built.
class LfoLane : public juce::Component
{
};
