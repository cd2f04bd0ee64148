#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_dsp/juce_dsp.h>

#include "engine/ParameterTelemetry.h"
#include "engine/dsp/DcBlocker.h"
#include "engine/dsp/MasterChain.h"
#include "engine/dsp/VantorSynthesiser.h"

#include <atomic>
#include <cstdint>

class VantorSynthProcessor : public juce::AudioProcessor
{
public:
    VantorSynthProcessor();
    ~VantorSynthProcessor() override = default;

    const juce::String getName() const override { return "Vantor Synth"; }

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // The host sees a single unnamed program: the factory presets live in the editor.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // A/B snapshot, called by the editor on the message thread.
    void toggleAB();
    void copyToOther();

    // Replaces the whole voice set: eight voices, or one in mono mode.
    void rebuildVoices (bool mono);

    juce::AudioProcessorValueTreeState apvts;
    ParameterTelemetry telemetry;
    juce::MidiKeyboardState keyboardState;

    ScopeSample scopeRingL[scopeRingSize] {};
    std::atomic<int> scopeWriteL { 0 };
    ScopeSample scopeRingR[scopeRingSize] {};
    std::atomic<int> scopeWriteR { 0 };

    std::atomic<float> outputLevel { 0.0f };
    std::atomic<float> peakL { 0.0f };
    std::atomic<float> peakR { 0.0f };

    // One more for every call of processBlock, whatever its length: the window tells from it
    // whether audio runs. The rings' write position cannot tell, since blocks of a multiple
    // of the ring's length bring it back to where it was.
    std::atomic<std::uint32_t> blocksProcessed { 0 };

    VantorSynthesiser synth;
    bool monoMode = false;
    double currentSampleRate = 44100.0;
    int currentBlockSize = 512;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout();
    void cacheParameterPointers();

    ParameterValue* monoParameter = nullptr;
    ParameterValue* gritParameter = nullptr;
    ParameterValue* gainParameter = nullptr;
    ParameterValue* chorusParameter = nullptr;
    ParameterValue* widthParameter = nullptr;
    ParameterValue* delayDivisionParameter = nullptr;
    ParameterValue* delayFeedbackParameter = nullptr;
    ParameterValue* delayMixParameter = nullptr;
    ParameterValue* reverbSizeParameter = nullptr;
    ParameterValue* reverbMixParameter = nullptr;

    juce::SmoothedValue<float> gainSmoother;
    juce::SmoothedValue<float> gritSmoother;
    juce::SmoothedValue<float> widthSmoother;
    juce::SmoothedValue<float> feedbackSmoother;
    juce::SmoothedValue<float> mixSmoother;
    juce::SmoothedValue<float> delayTimeSmoother;

    DcBlocker dcBlocker;
    DcBlocker outputDcBlocker;
    juce::dsp::Chorus<float> chorus;
    juce::Reverb reverb;
    static constexpr int maximumDelaySamples = 384000;
    MasterChain::PingPongLine delayL { maximumDelaySamples };
    MasterChain::PingPongLine delayR { maximumDelaySamples };

public:
    juce::ValueTree otherSlot;
    bool isB = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantorSynthProcessor)
};

// Linear gain of a decibel setting; -100 dB or less is silence.
inline float decibelsToGain (float decibels) noexcept
{
    return decibels > -100.0f ? std::pow (10.0f, decibels * 0.05f) : 0.0f;
}
