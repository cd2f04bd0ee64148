/*
 * Works out a voice's control values once per sub-block: the glided frequency, and the ladder
 * filter's mode, cutoff, resonance and drive from its parameters and modulation.
 */
#include "engine/dsp/VoiceControl.h"

double glideFrequency (double current, double target, int numSamples, float glideMs, double sampleRate) noexcept
{
    if (glideMs <= 1.0f)
        return target;

    // A settled glide stays exactly on its target.
    if (current == target)
        return current;

    // For example, 32 samples at 48 kHz with a 10 ms glide give 1 - exp(-32/480) ≈ 0.064 of the
    // remaining distance per sub-block.
    const auto coefficient = 1.0 - std::exp (-numSamples / (glideMs * 0.001 * sampleRate));
    // Interpolating the logarithms makes the glide even in octaves; both frequencies must be
    // positive.
    return std::exp (std::log (current) + coefficient * (std::log (target) - std::log (current)));
}

juce::dsp::LadderFilterMode ladderModeFor (float filterType) noexcept
{
    using Mode = juce::dsp::LadderFilterMode;
    static constexpr Mode modes[] = { Mode::LPF12, Mode::LPF24, Mode::BPF12, Mode::BPF24, Mode::HPF12, Mode::HPF24 };
    // The cast truncates fractional types, and out-of-range values clamp to the first or last
    // mode.
    return modes[juce::jlimit (0, 5, static_cast<int> (filterType))];
}

FilterControl filterControlFor (const FilterParameters& parameters, float velocity, int note,
                                float modEnvelope, float lfo1, const ModulationOffsets& offsets) noexcept
{
    // With velocity 0.5 and velocityToCutoff at 100 this term is -1.5 octaves, scaling the cutoff
    // by about 0.35.
    const auto octaves = parameters.velocityToCutoff * 0.01f * 3.0f * (velocity - 1.0f)
                       + parameters.lfoToCutoff * 0.01f * 4.0f * lfo1
                       + parameters.envelopeToCutoff * 0.01f * 4.0f * modEnvelope
                       + static_cast<float> (note - 60) * parameters.keytrack * 0.01f / 12.0f
                       + offsets.cutoff;

    FilterControl control;
    control.mode = ladderModeFor (parameters.type);
    control.cutoffHz = juce::jlimit (20.0f, 20000.0f, parameters.cutoff * std::exp2 (octaves));
    // A resonance of 100 % alone reaches the 0.95 ceiling.
    control.resonance = juce::jlimit (0.0f, 0.95f, 0.9f * offsets.resonance + parameters.resonance * 0.0095f);
    control.drive = 1.0f + parameters.drive * 0.09f;
    return control;
}
