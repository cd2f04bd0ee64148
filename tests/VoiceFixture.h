#pragma once

#include <gtest/gtest.h>

#include "engine/VantorSynthProcessor.h"
#include "engine/dsp/VantorVoice.h"

// Reads and writes a voice's private state, for tests that check what a note start or a
// sub-block did to it. Defined once here so that every test sees the same peer.
struct VantorVoiceInspector
{
    static double& currentFrequency (VantorVoice& voice) { return voice.currentFrequency; }
    static double& targetFrequency (VantorVoice& voice) { return voice.targetFrequency; }
    static double& bend (VantorVoice& voice) { return voice.bend; }
    static float& velocityGain (VantorVoice& voice) { return voice.velocityGain; }
    static float& velocityGainTarget (VantorVoice& voice) { return voice.velocityGainTarget; }
    static float& noteRandom (VantorVoice& voice) { return voice.noteRandom; }
    static double* lfoPhase (VantorVoice& voice) { return voice.lfoPhase; }
    static float* lfoHold (VantorVoice& voice) { return voice.lfoHold; }
    static float& lfo1RateScale (VantorVoice& voice) { return voice.lfo1RateScale; }
    static double (&unisonPhases (VantorVoice& voice))[2][maxUnisonCopies] { return voice.unisonPhases; }
    static double& subPhase (VantorVoice& voice) { return voice.subPhase; }
    static bool killed (VantorVoice& voice) { return voice.killed; }
    static juce::ADSR& ampEnv (VantorVoice& voice) { return voice.ampEnv; }
    static juce::ADSR& modEnv (VantorVoice& voice) { return voice.modEnv; }
    static juce::AudioBuffer<float>& scratch (VantorVoice& voice) { return voice.scratch; }

    // Runs a block through the voice's filter, which shows whether it holds any state.
    static float filterResponse (VantorVoice& voice, float input, int numSamples = 32)
    {
        juce::AudioBuffer<float> block (2, numSamples);
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (block.getWritePointer (channel), input, numSamples);

        juce::dsp::AudioBlock<float> audio (block);
        voice.filter.process (juce::dsp::ProcessContextReplacing<float> (audio));
        return block.getMagnitude (0, numSamples);
    }
};

// One voice in a synthesiser of its own, reading the parameters of a real processor. The
// synthesiser has its playback rate before the voice joins it, so the first note is a
// full start (a change of rate would stop the voice without a tail).
class VoiceFixture : public testing::Test
{
protected:
    static constexpr double sampleRate = 44100.0;

    VoiceFixture()
    {
        synth.setCurrentPlaybackSampleRate (sampleRate);
        synth.addSound (new VantorSound());
        voice = new VantorVoice (processor.telemetry);
        voice->prepareVoice (sampleRate, 512);
        synth.addVoice (voice);
    }

    void set (const char* id, float value)
    {
        auto* parameter = processor.apvts.getRawParameterValue (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->store (value);
    }

    // Renders numSamples through the voice into a fresh buffer.
    juce::AudioBuffer<float> render (int numSamples, int channels = 2)
    {
        juce::AudioBuffer<float> buffer (channels, numSamples);
        buffer.clear();
        voice->renderNextBlock (buffer, 0, numSamples);
        return buffer;
    }

    void noteOn (int note, float velocity = 1.0f) { synth.noteOn (1, note, velocity); }
    void noteOff (int note) { synth.noteOff (1, note, 0.0f, true); }

    VantorSynthProcessor processor;
    juce::Synthesiser synth;
    VantorVoice* voice = nullptr; // owned by synth
    ParameterTelemetry& telemetry = processor.telemetry;
};
