#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include "engine/ParameterTelemetry.h"
#include "engine/dsp/Lfo.h"
#include "engine/dsp/ModulationMatrix.h"
#include "engine/dsp/WavetableOscillator.h"

// The one sound of the synthesiser: every voice plays every note on every channel.
class VantorSound : public juce::SynthesiserSound
{
public:
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};

// One note: two wavetable oscillators with unison, a sine sub an octave down and noise,
// through a ladder filter and an amplitude envelope, with a modulation envelope, two LFOs
// and the modulation matrix. It reads every parameter through the processor's telemetry
// block and publishes its live values there.
class VantorVoice : public juce::SynthesiserVoice
{
public:
    // Control values (glide, envelopes, LFOs, modulation) are worked out once per sub-block
    // of at most this many samples.
    static constexpr int subBlockLength = 32;

    explicit VantorVoice (ParameterTelemetry& telemetryToUse);

    // Sizes the scratch buffer and prepares the filter. The processor calls it when it creates
    // the voice and whenever it is prepared; it is the only place the voice allocates.
    void prepareVoice (double sampleRate, int blockSize);

    bool canPlaySound (juce::SynthesiserSound* sound) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound*, int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int newPitchWheelValue) override;
    void controllerMoved (int, int) override {} // the mod wheel reaches the voices through the telemetry block
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

private:
    friend struct VantorVoiceInspector;

    void applyEnvelopeParameters();

    // Renders one sub-block of n samples starting at output sample start, which is also
    // where it lies within the host's block.
    void renderSubBlock (juce::AudioBuffer<float>& output, int start, int n, const WavetableBank& bank, double sampleRate);
    void addSub (float* left, float* right, int n, double sampleRate) noexcept;
    void addNoise (float* left, float* right, int n) noexcept;
    void filterScratch (int n, float modEnvelope, float lfo1, const ModulationOffsets& offsets) noexcept;
    float addToOutput (juce::AudioBuffer<float>& output, int start, int n, float panOffset) noexcept;

    LfoSettings lfoSettings (int index) const noexcept;
    OscillatorInput oscillatorInput (int oscillator, float modEnvelope, float lfo1,
                                     const ModulationOffsets& offsets, double sampleRate) const noexcept;
    const UnisonSettings& currentUnison() noexcept;

    ParameterTelemetry* telemetry;
    juce::AudioBuffer<float> scratch;
    juce::dsp::LadderFilter<float> filter;
    juce::ADSR ampEnv;
    juce::ADSR modEnv;
    // From key-up to the next note start: the envelope is releasing (or done).
    bool ampReleasing = false;
    bool modReleasing = false;
    juce::Random random;
    double unisonPhases[2][maxUnisonCopies] {};
    double subPhase = 0.0;
    double lfoPhase[2] { 0.0, 0.0 };
    float lfoHold[2] { 0.0f, 0.0f };
    float lfo1RateScale = 1.0f;
    float noteRandom = 0.0f;
    double currentFrequency = 110.0;
    double targetFrequency = 110.0;
    double bend = 0.0;
    int note = 60;
    float velocityGainTarget = 1.0f;
    float velocityGain = 1.0f;
    float velocity = 1.0f;
    bool killed = false;

    // Derived values that change only with their parameters, kept to spare the sub-block
    // its powers.
    UnisonSettings unison;
    float filterDrive = -1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantorVoice)
};
