#pragma once

#include "engine/dsp/ModulationMatrix.h"
#include "engine/dsp/WavetableBank.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cmath>
#include <cstdint>

constexpr int maxUnisonCopies = 7;

// One oscillator's parameters as the parameter tree holds them: the switch on at 0.5 or
// more, table and warp mode as raw choice indices, position, level and warp in percent,
// semitones and cents.
struct OscillatorParameters
{
    float on = 1.0f;
    float table = 0.0f;
    float position = 0.0f;
    float semitones = 0.0f;
    float fine = 0.0f;
    float level = 0.0f;
    float warpMode = 0.0f;
    float warp = 0.0f;
};

// The unison stack that both oscillators of a voice play. Everything here depends only on
// the three unison parameters, so a voice recomputes it only when one of them moves.
struct UnisonSettings
{
    int count = 1;
    float detune = 0.0f; // cents from the base frequency to each outermost copy
    float width = 0.0f;  // 0..1
    float gain = 1.0f;   // 1 / sqrt (count), so that a wider stack is not louder
    float spread[maxUnisonCopies] {};           // -1 (first copy) .. +1 (last copy)
    double frequencyRatio[maxUnisonCopies] { 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0 }; // 2^(detune x spread / 1200)

    // From the raw parameters: voices (truncated, clamped to 1..7), detune in cents,
    // width in percent.
    static UnisonSettings fromParameters (float voices, float detuneCents, float widthPercent) noexcept;
};

// Where a copy sits in the stack: 0 for a single copy, else evenly from -1 to +1.
float unisonSpread (int copy, int count) noexcept;

struct StereoGain
{
    float left = 0.0f;
    float right = 0.0f;
};

// A copy panned to one side keeps its full gain there and loses up to half on the other.
StereoGain unisonPanGains (float spread, float width, float level, float unisonGain) noexcept;

// The bank level whose harmonics all stay below half the sample rate at this frequency:
// level k keeps 1024 >> k harmonics, and level 7 (eight harmonics) is the fewest kept.
int bankLevelFor (double frequency, double sampleRate) noexcept;

// The per-sample phase step of a copy. A step of a whole cycle or more is reduced to its
// fraction, which leaves the played phase unchanged (modulo one cycle) and lets a single
// subtraction keep the phase in [0, 1).
double phaseIncrement (double frequency, double sampleRate) noexcept;

namespace WarpMode
{
enum
{
    off = 0,
    sync,
    bend,
    mirror,
    formant
};

// The largest read position that stays inside a row; "Mirror" and "Formant" hold here.
constexpr double lastReadPosition = 0.9999995;

template <int mode>
inline double apply (double phase, double amount) noexcept
{
    if constexpr (mode == sync)
    {
        // Restarts the frame 1 to 16 times per cycle.
        // The product is never negative, so truncation is the floor (and much cheaper).
        const auto scaled = (15.0 * amount + 1.0) * phase;
        return scaled - static_cast<double> (static_cast<std::int64_t> (scaled));
    }
    else if constexpr (mode == bend)
    {
        // phase^2 - phase is never positive, so the read lags within the cycle.
        return phase + 0.9 * amount * (phase * phase - phase);
    }
    else if constexpr (mode == mirror)
    {
        const auto u = phase + amount * (1.0 - std::abs (1.0 - 2.0 * phase) - phase);
        return u >= 1.0 ? lastReadPosition : u;
    }
    else if constexpr (mode == formant)
    {
        // Reads the frame 1 to 8 times faster, then holds its end for the rest of the cycle.
        const auto u = (7.0 * amount + 1.0) * phase;
        return u >= 1.0 ? lastReadPosition : u;
    }
    else
    {
        juce::ignoreUnused (amount);
        return phase;
    }
}
} // namespace WarpMode

// The read position of a phase in [0, 1) under a warp mode (truncated; unknown modes read
// the phase unwarped) and an amount in 0..1. The result is in [0, 1) as well.
double warpPhase (float mode, double phase, float amount) noexcept;

// Interpolates two samples within each of two frame rows at read position u in [0, 1), then
// between the frames by frameFraction.
inline float readWavetable (const float* frame0, const float* frame1, float frameFraction, double u) noexcept
{
    const auto x = u * Wavetables::cycleLength;
    const auto i = static_cast<int> (x);
    const auto fraction = static_cast<float> (x - i);
    const auto a0 = frame0[i] + (frame0[i + 1] - frame0[i]) * fraction;
    const auto a1 = frame1[i] + (frame1[i + 1] - frame1[i]) * fraction;
    return a0 + (a1 - a0) * frameFraction;
}

// What one oscillator needs for one sub-block besides its unison stack.
struct OscillatorInput
{
    OscillatorParameters parameters;
    OscillatorOffsets offsets;
    float modEnvelope = 0.0f;        // modulation-envelope level of the sub-block
    float lfo1 = 0.0f;               // LFO 1 value of the sub-block
    float envelopeToPosition = 0.0f; // fixed depth, percent
    float lfoToPosition = 0.0f;      // fixed depth, percent
    double noteFrequency = 110.0;    // the voice's glided frequency, Hz
    double sampleRate = 44100.0;
};

// The oscillator's level with its matrix offset: the offset scales it between 0 and twice.
float oscillatorLevel (float levelPercent, float levelOffset) noexcept;

// The modulated table position, 0..1.
float oscillatorPosition (const OscillatorInput& input) noexcept;

// Adds the oscillator's unison copies into the first numSamples of left and right and
// advances their phases (copies beyond the unison count keep theirs). A silent oscillator
// (off, or below the audible level) does nothing at all; a sounding one publishes its
// modulated position into livePosition first.
void renderOscillator (const OscillatorInput& input, const UnisonSettings& unison, const WavetableBank& bank,
                       double* phases, float* left, float* right, int numSamples,
                       std::atomic<float>& livePosition) noexcept;
