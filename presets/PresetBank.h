#pragma once

#include "presets/FactoryPreset.h"

// A genre bank: the next `count` presets of the factory table, after the banks before it.
struct PresetBank
{
    const char* name;
    int count;
};

// The nine banks in table order; their counts add up to the size of the preset table.
const std::vector<PresetBank>& getPresetBanks();

// The settings shared by the bank that holds the preset with this index (reverb, delay,
// chorus, width, and in "Keys" the velocity depth), applied before the preset's own values.
// An index beyond the last bank gets the shared empty list.
const PresetValueList& getBankFlavour (int presetIndex);
