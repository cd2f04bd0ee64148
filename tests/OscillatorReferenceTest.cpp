/*
 * Checks renderOscillator against a slow reference: plainWarp bends the phase for each warp mode,
 * plainRead interpolates linearly along a row and between neighbouring frames, and plainRender
 * adds each unison copy with its own detune, mip level and pan gains. The test feeds both the same
 * input and starting phases for five warp modes and four copy counts, then compares every sample
 * and the final phases.
 */
#include <gtest/gtest.h>

#include "engine/dsp/WavetableOscillator.h"

#include <cmath>

// The oscillator's fast paths (fixed-point phases for unwarped copies, per-mode loops,
// stacked sums) against a plain reading of the formulas, with the real bank, over many
// sub-blocks: a double phase per copy stepped and wrapped sample by sample, each copy
// added into the scratch channels on its own.
namespace
{
// Mode 1 repeats the cycle 1 to 16 times depending on amount and wraps; modes 3 and 4 hold u just
// under 1, so with amount 1 mode 4 turns phase 0.2 into 1.6, which becomes 0.9999995.
double plainWarp (int mode, double phase, double amount)
{
    double u = phase;
    switch (mode)
    {
        case 1: u = (15.0 * amount + 1.0) * phase; return u - std::floor (u);
        case 2: return phase + 0.9 * amount * (phase * phase - phase);
        case 3: u = phase + amount * (1.0 - std::abs (1.0 - 2.0 * phase) - phase); return u >= 1.0 ? 0.9999995 : u;
        case 4: u = (7.0 * amount + 1.0) * phase; return u >= 1.0 ? 0.9999995 : u;
        default: return phase;
    }
}

float plainRead (const WavetableBank& bank, int table, float position, int level, double u)
{
    // The position is clamped to [0, 0.9999] and spread over 16 frames: 0.5 gives 7.5, an even
    // blend of frames 7 and 8; f1 never passes 15.
    const float fp = juce::jlimit (0.0f, 0.9999f, position) * 15.0f;
    const int f0 = (int) fp;
    const int f1 = std::min (f0 + 1, 15);
    const float ff = fp - (float) f0;
    // 2048 samples per cycle; x splits into a row index i and a fraction fr between i and i + 1.
    const double x = u * 2048.0;
    const int i = (int) x;
    const float fr = (float) (x - i);
    auto at = [&] (int frame)
    {
        const float* row = Wavetables::row (bank, table, frame, level);
        return row[i] + (row[i + 1] - row[i]) * fr;
    };
    const float a0 = at (f0), a1 = at (f1);
    return a0 + (a1 - a0) * ff;
}

void plainRender (const OscillatorInput& input, int count, float detune, float width, const WavetableBank& bank,
                  double* phases, float* left, float* right, int n)
{
    const auto& p = input.parameters;
    // The level percent is scaled by 1 plus the level offset, and that factor is clamped to [0,
    // 2].
    const float level = p.level * 0.01f * juce::jlimit (0.0f, 2.0f, 1.0f + input.offsets.level);
    const float position = oscillatorPosition (input);
    const float w = juce::jlimit (0.0f, 1.0f, p.warp * 0.01f + input.offsets.warp);
    const double F = input.noteFrequency * std::pow (2.0, (p.fine * 0.01 + p.semitones + input.offsets.pitch) / 12.0);
    const float unisonGain = 1.0f / std::sqrt ((float) count);
    const double sr = input.sampleRate;

    for (int c = 0; c < count; ++c)
    {
        // The spread s runs from -1 to 1 across the copies: five copies sit at -1, -0.5, 0, 0.5
        // and 1; a single copy sits at 0.
        const float s = count == 1 ? 0.0f : 2.0f * (float) c / (float) (count - 1) - 1.0f;
        const double fc = F * std::pow (2.0, (double) detune * s / 1200.0);
        // H is the number of harmonics below Nyquist, and k is the first level whose 1024 >> k
        // fits within H, else 7; at fc = 200 and 48 kHz, H = 120, so 128 fails and 64 passes,
        // giving k = 4.
        const int H = (int) std::max ((sr * 0.5) / std::max (fc, 1.0), 1.0);
        int k = 7;
        for (int candidate = 0; candidate <= 6; ++candidate)
            if ((1024 >> candidate) <= H) { k = candidate; break; }
        const float pan = s * width;
        // Pan only lowers the far side, by up to half: pan 0.8 gives left 0.6 and right 1, each
        // then scaled by the level and by 1 / sqrt(count).
        const float gainLeft = (1.0f - 0.5f * std::max (pan, 0.0f)) * level * unisonGain;
        const float gainRight = (1.0f - 0.5f * std::max (-pan, 0.0f)) * level * unisonGain;
        const double step = fc / sr;

        double phi = phases[c];
        for (int i = 0; i < n; ++i)
        {
            const float v = plainRead (bank, (int) p.table, position, k, plainWarp ((int) p.warpMode, phi, w));
            left[i] += v * gainLeft;
            right[i] += v * gainRight;
            phi += step;
            // One subtraction is enough to wrap because the step stays below 1.
            if (phi >= 1.0)
                phi -= 1.0;
        }
        phases[c] = phi;
    }
}
} // namespace

TEST (OscillatorReference, FastPathsMatchThePlainFormulasInEveryWarpModeAndStackSize)
{
    const auto& bank = getWavetableBank();

    for (int mode = 0; mode <= 4; ++mode)
        for (int count : { 1, 2, 5, 7 })
        {
            SCOPED_TRACE (testing::Message() << "mode " << mode << ", " << count << " copies");

            OscillatorInput input;
            input.parameters = { 1.0f, (float) (mode * 2 + count % 2), 37.0f, 7.0f, -13.0f, 80.0f, (float) mode, 45.0f };
            input.noteFrequency = 196.0;
            input.sampleRate = 48000.0;
            input.modEnvelope = 0.3f;
            input.envelopeToPosition = 40.0f;

            const float detune = 35.0f, width = 0.8f;
            const auto unison = UnisonSettings::fromParameters ((float) count, detune, width * 100.0f);

            double fastPhases[maxUnisonCopies], plainPhases[maxUnisonCopies];
            for (int c = 0; c < maxUnisonCopies; ++c)
                fastPhases[c] = plainPhases[c] = 0.1 * c + 0.013;

            std::atomic<float> livePosition { 0.0f };
            double worst = 0.0;

            // 400 sub-blocks of 32 samples, with the pitch moving as a glide would.
            for (int block = 0; block < 400; ++block)
            {
                // The pitch rises 0.1 % per block, so each block recomputes every copy's step and
                // may change its mip level.
                input.noteFrequency *= 1.001;
                float fastLeft[32] {}, fastRight[32] {}, plainLeft[32] {}, plainRight[32] {};

                renderOscillator (input, unison, bank, fastPhases, fastLeft, fastRight, 32, livePosition);
                plainRender (input, count, detune, width, bank, plainPhases, plainLeft, plainRight, 32);

                for (int i = 0; i < 32; ++i)
                    worst = std::max ({ worst, (double) std::abs (fastLeft[i] - plainLeft[i]), (double) std::abs (fastRight[i] - plainRight[i]) });
            }

            // Summation order and a read fraction of 24 bits move a sample by a rounding step
            // or two (6e-8 seen); a wrong phase, level or frame moves it by far more.
            EXPECT_LT (worst, 5.0e-7);
            for (int c = 0; c < count; ++c)
                EXPECT_NEAR (fastPhases[c], plainPhases[c], 1.0e-9) << "copy " << c;
        }
}
