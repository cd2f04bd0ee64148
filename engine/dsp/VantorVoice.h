#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include "engine/ParameterTelemetry.h"

class VantorSound : public juce::SynthesiserSound
{
public:
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};

class VantorVoice : public juce::SynthesiserVoice
{
public:
    explicit VantorVoice (ParameterTelemetry& telemetryToUse) : telemetry (&telemetryToUse) {}

    void prepareVoice (double sampleRate, int blockSize);

    bool canPlaySound (juce::SynthesiserSound* sound) override { return dynamic_cast<VantorSound*> (sound) != nullptr; }
    void startNote (int, float, juce::SynthesiserSound*, int) override {}
    void stopNote (float, bool) override { clearCurrentNote(); }
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>&, int, int) override {}
    using juce::SynthesiserVoice::renderNextBlock;

private:
    ParameterTelemetry* telemetry;
    juce::AudioBuffer<float> scratch;
};
