#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// Loads the freshly built bundle through JUCE's VST3 hosting, as a host's scanner and
// loader would. Each test gets its own instance.
struct HostedPlugin
{
    static juce::File bundle() { return juce::File (VANTOR_VST3_BUNDLE); }

    static juce::OwnedArray<juce::PluginDescription> scan()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundle().getFullPathName());
        return found;
    }

    static std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = 48000.0, int blockSize = 512)
    {
        auto found = scan();
        if (found.isEmpty())
            return nullptr;

        juce::VST3PluginFormat format;
        juce::String error;
        auto instance = format.createInstanceFromDescription (*found[0], sampleRate, blockSize, error);
        EXPECT_TRUE (error.isEmpty()) << error;
        return instance;
    }
};
