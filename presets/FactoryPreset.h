#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// (parameter ID, value) pairs in the parameter's own units: hertz, milliseconds, decibels,
// semitones, cents or percent, the item index of a choice, 1 for a switch turned on.
using PresetValueList = std::vector<std::pair<juce::String, float>>;

// One entry of the factory library. The name is constant text that outlives the table.
struct FactoryPreset
{
    const char* name;
    PresetValueList values;
};

// The 145 factory presets in menu order; a preset's position is its index everywhere
// (menu item ids, the saved "presetIdx"). Built on first use, never changed afterwards.
const std::vector<FactoryPreset>& getFactoryPresets();
