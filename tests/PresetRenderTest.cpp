#include <gtest/gtest.h>

#include "PresetPhrases.h"
#include "ProcessorHelpers.h"
#include "presets/PresetApplication.h"

#include <cmath>

// Every factory preset, played with the phrase it is meant for, sounds and keeps to finite
// samples, and comes back whole from the host's save and restore.
TEST (PresetRender, EveryPresetSoundsWithItsPhraseAndSurvivesASaveAndRestore)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    const auto& presets = getFactoryPresets();

    for (int index = 0; index < static_cast<int> (presets.size()); ++index)
    {
        const auto* name = presets[static_cast<size_t> (index)].name;
        SCOPED_TRACE (name);

        VantorSynthProcessor processor;
        processor.prepareToPlay (sampleRate, blockSize);
        ASSERT_TRUE (applyFactoryPreset (processor, index));

        // The opening of the phrase keeps the test quick; every phrase sounds within it.
        const auto kind = PresetPhrases::kindFor (index);
        const auto audio = PresetPhrases::render (processor, PresetPhrases::phrase (kind), sampleRate, blockSize, 120.0, 1.25);

        bool finite = true;
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                finite = finite && std::isfinite (audio.getSample (channel, i));
        EXPECT_TRUE (finite);
        EXPECT_GT (audio.getRMSLevel (0, 0, audio.getNumSamples()), 0.003f) << PresetPhrases::kindName (kind);
        EXPECT_GT (audio.getRMSLevel (1, 0, audio.getNumSamples()), 0.003f) << PresetPhrases::kindName (kind);

        VantorSynthProcessor restored;
        loadState (restored, saveState (processor));

        const auto& original = processor.getParameters();
        const auto& copy = restored.getParameters();
        ASSERT_EQ (copy.size(), original.size());
        for (int i = 0; i < original.size(); ++i)
            EXPECT_EQ (copy[i]->getValue(), original[i]->getValue()) << original[i]->getName (100);

        EXPECT_EQ (static_cast<int> (restored.apvts.state.getProperty ("presetIdx", -1)), index);
        EXPECT_EQ (restored.apvts.state.getProperty ("presetName").toString(), juce::String (name));
    }
}
