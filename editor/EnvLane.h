#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Placeholder until the MOD page's envelope lane is built.
class EnvLane : public juce::Component
{
};
