#pragma once

#include "engine/VantorSynthProcessor.h"

#include <vector>

// The normalised value of every parameter in the processor's parameter list (same order)
// once the factory preset with this index is applied: every parameter at its default, then
// the bank's shared settings (except for "Init", index 0), then the preset's own pairs.
// Pairs whose ID names no parameter are skipped. Empty for an index outside the table.
std::vector<float> factoryPresetParameterValues (VantorSynthProcessor& processor, int presetIndex);

// Applies the factory preset with this index on the message thread: the parameters take the
// values above and "presetIdx" and "presetName" are set on the processor's current parameter
// state. Returns false, changing nothing, for an index outside the table.
//
// The audio thread reads each parameter as soon as it is written, so only the parameters
// whose value changes are written, each once, in the order a plain reset-then-apply would
// have left them. Going from one mono preset to another thus never flips the mono switch
// (which would rebuild the voices and cut held notes) and never opens the filter in passing.
// No change gestures are sent: the host sees plain value changes.
bool applyFactoryPreset (VantorSynthProcessor& processor, int presetIndex);
