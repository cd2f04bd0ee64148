#include "engine/dsp/WavetableOscillator.h"

#include <array>
#include <cstdint>
#include <utility>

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
// Unwarped copies count their phases in 64-bit fixed point within a sub-block, 2^64 to the
// cycle: the wrap at the end of a cycle is then exact and free, and the read index and
// fraction are plain bit fields, which makes the common case much cheaper. The double
// phase that the voice keeps converts to and from it at the 53 bits that it holds.
using FixedPhase = std::uint64_t;

FixedPhase toFixedPhase (double cycles) noexcept
{
    return static_cast<FixedPhase> (static_cast<std::int64_t> (cycles * 0x1p63)) << 1;
}

double fromFixedPhase (FixedPhase phase) noexcept
{
    return static_cast<double> (static_cast<std::int64_t> (phase >> 11)) * 0x1p-53;
}

// What one copy plays for the whole sub-block.
struct CopyPlan
{
    const float* frame0;
    const float* frame1;
    float frameFraction;
    double step;            // in [0, 1): a whole cycle or more is reduced to its fraction
    FixedPhase fixedStep;   // the same step in fixed point
    StereoGain gain;
};

inline float readFixed (const CopyPlan& plan, FixedPhase phase) noexcept
{
    // The top 11 bits index the cycle's 2048 samples, the next 24 are the fraction.
    const auto i = static_cast<int> (phase >> 53);
    const auto fraction = static_cast<float> (static_cast<std::int32_t> ((phase >> 29) & 0xffffff)) * 0x1p-24f;
    const auto* frame0 = plan.frame0;
    const auto* frame1 = plan.frame1;
    const auto a0 = frame0[i] + (frame0[i + 1] - frame0[i]) * fraction;
    const auto a1 = frame1[i] + (frame1[i + 1] - frame1[i]) * fraction;
    return a0 + (a1 - a0) * plan.frameFraction;
}

// All copies of the oscillator over the sub-block, sample by sample. The warp mode and the
// copy count are template arguments, so that the copies' phases stay in registers and the
// loop has no branch on either; each sample is added to the scratch channels once.
template <int mode, size_t count>
void playCopies (const CopyPlan* plans, double warpAmount, double* phases, float* left, float* right, int numSamples) noexcept
{
    if constexpr (mode == WarpMode::off)
    {
        juce::ignoreUnused (warpAmount);

        FixedPhase phase[count];
        for (size_t copy = 0; copy < count; ++copy)
            phase[copy] = toFixedPhase (phases[copy]);

        for (int i = 0; i < numSamples; ++i)
        {
            float sumLeft = 0.0f, sumRight = 0.0f;

            for (size_t copy = 0; copy < count; ++copy)
            {
                const auto v = readFixed (plans[copy], phase[copy]);
                sumLeft += v * plans[copy].gain.left;
                sumRight += v * plans[copy].gain.right;
                phase[copy] += plans[copy].fixedStep; // wraps at the end of the cycle
            }

            left[i] += sumLeft;
            right[i] += sumRight;
        }

        for (size_t copy = 0; copy < count; ++copy)
            phases[copy] = fromFixedPhase (phase[copy]);
    }
    else
    {
        double phi[count];
        for (size_t copy = 0; copy < count; ++copy)
            phi[copy] = phases[copy];

        for (int i = 0; i < numSamples; ++i)
        {
            float sumLeft = 0.0f, sumRight = 0.0f;

            for (size_t copy = 0; copy < count; ++copy)
            {
                const auto& plan = plans[copy];
                const auto v = readWavetable (plan.frame0, plan.frame1, plan.frameFraction, WarpMode::apply<mode> (phi[copy], warpAmount));
                sumLeft += v * plan.gain.left;
                sumRight += v * plan.gain.right;

                phi[copy] += plan.step;
                if (phi[copy] >= 1.0)
                    phi[copy] -= 1.0;
            }

            left[i] += sumLeft;
            right[i] += sumRight;
        }

        for (size_t copy = 0; copy < count; ++copy)
            phases[copy] = phi[copy];
    }
}

using CopiesRenderer = void (*) (const CopyPlan*, double, double*, float*, float*, int);

template <int mode, size_t... counts>
constexpr std::array<CopiesRenderer, sizeof... (counts)> renderersForMode (std::index_sequence<counts...>)
{
    return { playCopies<mode, counts + 1>... };
}

// [warp mode][copy count - 1]
constexpr std::array<std::array<CopiesRenderer, maxUnisonCopies>, 5> copiesRenderers {
    renderersForMode<WarpMode::off> (std::make_index_sequence<maxUnisonCopies>()),
    renderersForMode<WarpMode::sync> (std::make_index_sequence<maxUnisonCopies>()),
    renderersForMode<WarpMode::bend> (std::make_index_sequence<maxUnisonCopies>()),
    renderersForMode<WarpMode::mirror> (std::make_index_sequence<maxUnisonCopies>()),
    renderersForMode<WarpMode::formant> (std::make_index_sequence<maxUnisonCopies>()),
};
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
    const auto mode = static_cast<int> (parameters.warpMode);

    // Every mode reads the phase as it is at no warp, and so do unknown modes.
    const auto warped = warpAmount > 0.0f && mode > WarpMode::off && mode <= WarpMode::formant;

    const auto baseFrequency = input.noteFrequency
                             * std::exp2 ((static_cast<double> (parameters.fine) * 0.01 + parameters.semitones + input.offsets.pitch) / 12.0);

    // Position 1 still reads a little of frame 14, so the upper frame is always f0 + 1.
    const auto framePosition = juce::jlimit (0.0f, 0.9999f, position) * static_cast<float> (Wavetables::numFrames - 1);
    const auto frame0 = static_cast<int> (framePosition);
    const auto frame1 = juce::jmin (frame0 + 1, Wavetables::numFrames - 1);
    const auto frameFraction = framePosition - static_cast<float> (frame0);

    CopyPlan plans[maxUnisonCopies];

    for (int copy = 0; copy < unison.count; ++copy)
    {
        const auto frequency = baseFrequency * unison.frequencyRatio[copy];
        const auto bankLevel = bankLevelFor (frequency, input.sampleRate);
        const auto step = phaseIncrement (frequency, input.sampleRate);
        plans[copy] = { Wavetables::row (bank, table, frame0, bankLevel),
                        Wavetables::row (bank, table, frame1, bankLevel),
                        frameFraction,
                        step,
                        toFixedPhase (step),
                        unisonPanGains (unison.spread[copy], unison.width, level, unison.gain) };
    }

    const auto renderCopies = copiesRenderers[static_cast<size_t> (warped ? mode : WarpMode::off)][static_cast<size_t> (unison.count - 1)];
    renderCopies (plans, warpAmount, phases, left, right, numSamples);
}
