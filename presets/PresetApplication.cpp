/*
 * Builds one ordered list of parameter writes for a factory preset and uses it in two ways. The
 * list sets every ranged parameter to its default, then adds the bank's shared settings (skipped
 * for index 0), then the preset's own pairs. factoryPresetParameterValues lays the list over the
 * current values to report the result without touching anything. applyFactoryPreset writes only
 * the last entry for each parameter, and only when it differs from the held value. Because both
 * functions build the same list, the reported values match what applying leaves behind.
 */
#include "presets/PresetApplication.h"

#include "presets/PresetBank.h"

namespace
{
struct Assignment
{
    int parameterIndex;
    float normalisedValue;
};

bool isInTable (int presetIndex)
{
    return presetIndex >= 0 && presetIndex < static_cast<int> (getFactoryPresets().size());
}

// The normalised value that a parameter reports once it has been set to this one: the
// parameters keep their values snapped to their steps (a switch keeps what it is given, but
// every value written here is 0 or 1). Comparing these tells exactly whether a write changes
// anything.
float asHeld (const juce::RangedAudioParameter& parameter, float normalisedValue)
{
    return parameter.convertTo0to1 (parameter.convertFrom0to1 (normalisedValue));
}

// Every write that resetting and then applying the preset would make, in that order.
std::vector<Assignment> presetAssignments (VantorSynthProcessor& processor, int presetIndex)
{
    std::vector<Assignment> assignments;
    const auto& parameters = processor.getParameters();

    // Parameters that are not RangedAudioParameter get no default entry, so they keep their
    // current value in both the reported values and the applied preset.
    for (int i = 0; i < parameters.size(); ++i)
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]))
            assignments.push_back ({ i, asHeld (*ranged, ranged->getDefaultValue()) });

    auto addPairs = [&] (const PresetValueList& pairs)
    {
        for (const auto& [id, value] : pairs)
            if (auto* parameter = processor.apvts.getParameter (id))
                assignments.push_back ({ parameter->getParameterIndex(), asHeld (*parameter, parameter->convertTo0to1 (value)) });
    };

    if (presetIndex != 0)
        addPairs (getBankFlavour (presetIndex));

    // No bounds check here, so both callers must run isInTable first.
    addPairs (getFactoryPresets()[static_cast<size_t> (presetIndex)].values);
    return assignments;
}
} // namespace

std::vector<float> factoryPresetParameterValues (VantorSynthProcessor& processor, int presetIndex)
{
    if (! isInTable (presetIndex))
        return {};

    const auto& parameters = processor.getParameters();
    std::vector<float> values;

    for (auto* parameter : parameters)
        values.push_back (parameter->getValue());

    // Entries run in list order, so a later entry for the same parameter overwrites an earlier
    // one, the same one applyFactoryPreset keeps.
    for (const auto& assignment : presetAssignments (processor, presetIndex))
        values[static_cast<size_t> (assignment.parameterIndex)] = assignment.normalisedValue;

    return values;
}

bool applyFactoryPreset (VantorSynthProcessor& processor, int presetIndex)
{
    if (! isInTable (presetIndex))
        return false;

    const auto assignments = presetAssignments (processor, presetIndex);
    const auto& parameters = processor.getParameters();

    // Every slot starts at assignments.size(), a position no entry has, so a parameter with no
    // entry is never written.
    std::vector<size_t> lastAssignment (static_cast<size_t> (parameters.size()), assignments.size());
    for (size_t position = 0; position < assignments.size(); ++position)
        lastAssignment[static_cast<size_t> (assignments[position].parameterIndex)] = position;

    for (size_t position = 0; position < assignments.size(); ++position)
    {
        const auto& assignment = assignments[position];

        // Say one parameter gets its default at position 3, a bank value at 40 and a preset value
        // at 55: only position 55 passes this test.
        if (lastAssignment[static_cast<size_t> (assignment.parameterIndex)] != position)
            continue;

        auto* parameter = parameters[assignment.parameterIndex];
        // Exact comparison works because the value was already snapped by asHeld.
        if (parameter->getValue() != assignment.normalisedValue)
            parameter->setValueNotifyingHost (assignment.normalisedValue);
    }

    const auto& preset = getFactoryPresets()[static_cast<size_t> (presetIndex)];
    // Set after the parameters; nullptr means no undo manager records the change.
    processor.apvts.state.setProperty ("presetIdx", presetIndex, nullptr);
    processor.apvts.state.setProperty ("presetName", juce::String (preset.name), nullptr);
    return true;
}
