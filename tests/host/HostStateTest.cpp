#include "host/HostedPlugin.h"

namespace
{
// The synth's own parameters, without the client's bypass and MIDI controller proxies.
juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& plugin)
{
    juce::Array<juce::AudioProcessorParameter*> own;
    for (auto* parameter : plugin.getParameters())
        if (parameter != plugin.getBypassParameter() && ! parameter->getName (100).startsWith ("MIDI CC "))
            own.add (parameter);
    return own;
}

// A value well away from the default: the next step for a switch or a choice, a third of
// the range or more for a continuous parameter (distinct for each index).
float movedValue (const juce::AudioProcessorParameter& parameter, int index)
{
    const auto defaultValue = parameter.getDefaultValue();
    const auto steps = parameter.getNumSteps();

    if (steps > 1 && steps < 1000)
    {
        const auto step = 1.0f / static_cast<float> (steps - 1);
        return defaultValue + step <= 1.0f ? defaultValue + step : defaultValue - step;
    }

    const auto offset = 0.3f + 0.002f * static_cast<float> (index);
    return defaultValue <= 0.5f ? defaultValue + offset : defaultValue - offset;
}

juce::MemoryBlock saveState (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock block;
    plugin.getStateInformation (block);
    return block;
}
} // namespace

TEST (HostState, RestoresEveryMovedParameterIntoAFreshInstance)
{
    auto original = HostedPlugin::load();
    ASSERT_NE (original, nullptr);
    const auto parameters = ownParameters (*original);
    ASSERT_EQ (parameters.size(), 77);

    std::vector<float> targets;
    for (int i = 0; i < parameters.size(); ++i)
    {
        targets.push_back (movedValue (*parameters[i], i));
        parameters[i]->setValueNotifyingHost (targets.back());
    }

    const auto saved = saveState (*original);
    ASSERT_GT (saved.getSize(), 0u);

    auto restored = HostedPlugin::load();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));

    // The host's view of the original still holds the values as the host set them; loading
    // the save back into it shows the values as the plug-in holds them (snapped to steps).
    original->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));

    const auto restoredParameters = ownParameters (*restored);
    ASSERT_EQ (restoredParameters.size(), 77);

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto* parameter = parameters[i];
        SCOPED_TRACE (parameter->getName (100).toStdString());
        const auto value = restoredParameters[i]->getValue();

        EXPECT_EQ (value, parameter->getValue());
        EXPECT_NEAR (value, targets[(size_t) i], 0.09f);
        EXPECT_GT (std::abs (value - parameter->getDefaultValue()), 0.05f);
        EXPECT_EQ (restoredParameters[i]->getCurrentValueAsText(), parameter->getCurrentValueAsText());
    }

    // A save of the restored instance is the same state again.
    EXPECT_EQ (saveState (*restored), saveState (*original));
}
