#pragma once

#include "engine/dsp/ModulationMatrix.h"

#include <juce_dsp/juce_dsp.h>

// The control-rate formulas of a voice: what it works out once per note or once per
// sub-block from its parameters, apart from the oscillators and the modulation.

// The pitch wheel spans -2 .. +1.99976 semitones: the centre 8192 is no bend, and the
// top of the 14-bit range falls one step short of +2.
inline double pitchBendSemitones (int wheel) noexcept
{
    return (wheel - 8192) * 2.0 / 8192.0;
}

// Equal temperament with note 69 at 440 Hz.
inline double noteFrequencyHz (int note, double bendSemitones) noexcept
{
    return 440.0 * std::exp2 ((note - 69 + bendSemitones) / 12.0);
}

// velocityToAmp in percent: 0 ignores velocity, 100 makes the gain equal to it.
inline float velocityGainFor (float velocityToAmp, float velocity) noexcept
{
    const auto depth = velocityToAmp * 0.01f;
    return depth * velocity + (1.0f - depth);
}

// Moves the sounding frequency towards the target by one sub-block of numSamples: a
// one-pole smoother on the logarithm of the frequency with a time constant of glideMs, so
// that 63 % of the distance in octaves is covered after glideMs. 1 ms or less jumps.
double glideFrequency (double current, double target, int numSamples, float glideMs, double sampleRate) noexcept;

// The filter parameters as the parameter tree holds them.
struct FilterParameters
{
    float type = 1.0f;         // choice index 0..5
    float cutoff = 20000.0f;   // Hz
    float resonance = 0.0f;    // percent
    float drive = 0.0f;        // percent
    float keytrack = 0.0f;     // percent
    float velocityToCutoff = 0.0f;  // percent
    float envelopeToCutoff = 0.0f;  // fixed depth, percent
    float lfoToCutoff = 0.0f;       // fixed depth, percent
};

// What the ladder filter is set to for one sub-block.
struct FilterControl
{
    juce::dsp::LadderFilterMode mode = juce::dsp::LadderFilterMode::LPF24;
    float cutoffHz = 20000.0f; // 20..20000
    float resonance = 0.0f;    // 0..0.95
    float drive = 1.0f;        // 1..10
};

juce::dsp::LadderFilterMode ladderModeFor (float filterType) noexcept;

// The cutoff moves in octaves: velocity takes up to three off, the fixed envelope and LFO
// depths and the matrix add theirs, and key tracking follows the keyboard around note 60.
FilterControl filterControlFor (const FilterParameters& parameters, float velocity, int note,
                                float modEnvelope, float lfo1, const ModulationOffsets& offsets) noexcept;

struct OutputPan
{
    float left = 1.0f;
    float right = 1.0f;
};

// The matrix pan turns one side down and leaves the other at full level.
inline OutputPan outputPanFor (float pan) noexcept
{
    return { juce::jlimit (0.0f, 1.0f, 1.0f - juce::jmax (pan, 0.0f)),
             juce::jlimit (0.0f, 1.0f, 1.0f + juce::jmin (pan, 0.0f)) };
}
