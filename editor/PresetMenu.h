#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The PRESETS menu: one sub-menu per bank in bank order, each holding its presets with the
// preset's index + 1 as item id (0 is what a dismissed menu answers), and the current preset
// ticked.
juce::PopupMenu buildPresetMenu (int currentPreset);
