#include "engine/dsp/WavetableOscillator.h"

UnisonSettings UnisonSettings::fromParameters (float voices, float detuneCents, float widthPercent) noexcept
{
    UnisonSettings settings;
    settings.count = juce::jlimit (1, maxUnisonCopies, static_cast<int> (voices));
    settings.detune = detuneCents;
    settings.width = widthPercent * 0.01f;
    settings.gain = 1.0f / std::sqrt (static_cast<float> (settings.count));

    for (int copy = 0; copy < settings.count; ++copy)
    {
        settings.spread[copy] = unisonSpread (copy, settings.count);
        settings.frequencyRatio[copy] = std::exp2 (static_cast<double> (settings.detune) * settings.spread[copy] / 1200.0);
    }

    return settings;
}

float unisonSpread (int copy, int count) noexcept
{
    return count <= 1 ? 0.0f : 2.0f * static_cast<float> (copy) / static_cast<float> (count - 1) - 1.0f;
}

StereoGain unisonPanGains (float spread, float width, float level, float unisonGain) noexcept
{
    const auto pan = spread * width;
    return { (1.0f - 0.5f * juce::jmax (pan, 0.0f)) * level * unisonGain,
             (1.0f - 0.5f * juce::jmax (-pan, 0.0f)) * level * unisonGain };
}

int bankLevelFor (double frequency, double sampleRate) noexcept
{
    const auto harmonics = static_cast<int> (juce::jmax (sampleRate * 0.5 / juce::jmax (frequency, 1.0), 1.0));

    for (int level = 0; level < Wavetables::numLevels - 1; ++level)
        if ((Wavetables::cycleLength / 2 >> level) <= harmonics)
            return level;

    return Wavetables::numLevels - 1;
}

double phaseIncrement (double frequency, double sampleRate) noexcept
{
    const auto step = frequency / sampleRate;
    return step < 1.0 ? step : step - std::floor (step);
}

double warpPhase (float mode, double phase, float amount) noexcept
{
    switch (static_cast<int> (mode))
    {
        case WarpMode::sync:    return WarpMode::apply<WarpMode::sync> (phase, amount);
        case WarpMode::bend:    return WarpMode::apply<WarpMode::bend> (phase, amount);
        case WarpMode::mirror:  return WarpMode::apply<WarpMode::mirror> (phase, amount);
        case WarpMode::formant: return WarpMode::apply<WarpMode::formant> (phase, amount);
        default:                return phase;
    }
}

float oscillatorLevel (float levelPercent, float levelOffset) noexcept
{
    return levelPercent * 0.01f * juce::jlimit (0.0f, 2.0f, 1.0f + levelOffset);
}

float oscillatorPosition (const OscillatorInput& input) noexcept
{
    return juce::jlimit (0.0f, 1.0f,
                         input.envelopeToPosition * 0.01f * input.modEnvelope
                             + input.parameters.position * 0.01f
                             + input.lfoToPosition * 0.01f * input.lfo1 * 0.5f
                             + input.offsets.position);
}

namespace
{
struct CopyRows
{
    const float* frame0;
    const float* frame1;
    float frameFraction;
};

// One copy over the sub-block. The warp mode is a template argument so that the loop has
// no branch on it.
template <int mode>
void playCopy (const CopyRows& rows, double warpAmount, double step, StereoGain gain,
               double& phase, float* left, float* right, int numSamples) noexcept
{
    auto phi = phase;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto v = readWavetable (rows.frame0, rows.frame1, rows.frameFraction, WarpMode::apply<mode> (phi, warpAmount));
        left[i] += v * gain.left;
        right[i] += v * gain.right;

        phi += step;
        if (phi >= 1.0)
            phi -= 1.0;
    }

    phase = phi;
}

using CopyRenderer = void (*) (const CopyRows&, double, double, StereoGain, double&, float*, float*, int);

CopyRenderer copyRendererFor (int mode) noexcept
{
    switch (mode)
    {
        case WarpMode::sync:    return playCopy<WarpMode::sync>;
        case WarpMode::bend:    return playCopy<WarpMode::bend>;
        case WarpMode::mirror:  return playCopy<WarpMode::mirror>;
        case WarpMode::formant: return playCopy<WarpMode::formant>;
        default:                return playCopy<WarpMode::off>;
    }
}
} // namespace

void renderOscillator (const OscillatorInput& input, const UnisonSettings& unison, const WavetableBank& bank,
                       double* phases, float* left, float* right, int numSamples,
                       std::atomic<float>& livePosition) noexcept
{
    const auto& parameters = input.parameters;
    const auto level = oscillatorLevel (parameters.level, input.offsets.level);

    if (level < 0.001f || parameters.on < 0.5f)
        return;

    const auto table = juce::jlimit (0, Wavetables::numTables - 1, static_cast<int> (parameters.table));
    const auto position = oscillatorPosition (input);
    livePosition.store (position, std::memory_order_relaxed);

    const auto warpAmount = juce::jlimit (0.0f, 1.0f, parameters.warp * 0.01f + input.offsets.warp);
    const auto renderCopy = warpAmount > 0.0f ? copyRendererFor (static_cast<int> (parameters.warpMode))
                                              : playCopy<WarpMode::off>;

    const auto baseFrequency = input.noteFrequency
                             * std::exp2 ((static_cast<double> (parameters.fine) * 0.01 + parameters.semitones + input.offsets.pitch) / 12.0);

    // Position 1 still reads a little of frame 14, so the upper frame is always f0 + 1.
    const auto framePosition = juce::jlimit (0.0f, 0.9999f, position) * static_cast<float> (Wavetables::numFrames - 1);
    const auto frame0 = static_cast<int> (framePosition);
    const auto frame1 = juce::jmin (frame0 + 1, Wavetables::numFrames - 1);
    const auto frameFraction = framePosition - static_cast<float> (frame0);

    for (int copy = 0; copy < unison.count; ++copy)
    {
        const auto frequency = baseFrequency * unison.frequencyRatio[copy];
        const auto bankLevel = bankLevelFor (frequency, input.sampleRate);
        const CopyRows rows { Wavetables::row (bank, table, frame0, bankLevel),
                              Wavetables::row (bank, table, frame1, bankLevel),
                              frameFraction };

        renderCopy (rows, warpAmount, phaseIncrement (frequency, input.sampleRate),
                    unisonPanGains (unison.spread[copy], unison.width, level, unison.gain),
                    phases[copy], left, right, numSamples);
    }
}
