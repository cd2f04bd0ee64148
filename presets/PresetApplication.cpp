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

// Every write that resetting and then applying the preset would make, in that order.
std::vector<Assignment> presetAssignments (VantorSynthProcessor& processor, int presetIndex)
{
    std::vector<Assignment> assignments;
    const auto& parameters = processor.getParameters();

    for (int i = 0; i < parameters.size(); ++i)
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]))
            assignments.push_back ({ i, ranged->getDefaultValue() });

    auto addPairs = [&] (const PresetValueList& pairs)
    {
        for (const auto& [id, value] : pairs)
            if (auto* parameter = processor.apvts.getParameter (id))
                assignments.push_back ({ parameter->getParameterIndex(), parameter->convertTo0to1 (value) });
    };

    if (presetIndex != 0)
        addPairs (getBankFlavour (presetIndex));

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

    std::vector<size_t> lastAssignment (static_cast<size_t> (parameters.size()), assignments.size());
    for (size_t position = 0; position < assignments.size(); ++position)
        lastAssignment[static_cast<size_t> (assignments[position].parameterIndex)] = position;

    for (size_t position = 0; position < assignments.size(); ++position)
    {
        const auto& assignment = assignments[position];

        if (lastAssignment[static_cast<size_t> (assignment.parameterIndex)] != position)
            continue;

        // Compared as the parameter holds values (snapped to its steps), so a value that
        // only differs by a normalisation round trip is not written again.
        auto* parameter = static_cast<juce::RangedAudioParameter*> (parameters[assignment.parameterIndex]);
        if (parameter->convertFrom0to1 (parameter->getValue()) != parameter->convertFrom0to1 (assignment.normalisedValue))
            parameter->setValueNotifyingHost (assignment.normalisedValue);
    }

    const auto& preset = getFactoryPresets()[static_cast<size_t> (presetIndex)];
    processor.apvts.state.setProperty ("presetIdx", presetIndex, nullptr);
    processor.apvts.state.setProperty ("presetName", juce::String (preset.name), nullptr);
    return true;
}
