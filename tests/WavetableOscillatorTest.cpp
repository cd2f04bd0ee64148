/*
 * Checks the oscillator's building blocks one by one: unison settings and pan gains, choosing a
 * bank level, warping the phase, the phase step and interpolated table reads. Then
 * `renderOscillator` is checked end to end. Two synthetic banks make the output readable. The ramp
 * bank returns the read position itself. The labelled bank returns a constant that names the level
 * and frame that were read. `Rendered` owns the output buffers, the per-copy phases that
 * `renderOscillator` reads and advances, and the atomic live position it publishes. A case can
 * preset these and then inspect them after one call.
 */
#include <gtest/gtest.h>

#include "engine/dsp/WavetableOscillator.h"

#include <memory>

namespace
{
// A bank whose every row is the same rising ramp, row[s] = s / 2048 (the guard sample
// included), so that a read returns its read position.
const WavetableBank& rampBank()
{
    // Built once on first use by a lambda and kept for the whole run, so every case shares the
    // same bank.
    static const auto bank = []
    {
        WavetableBank rows (Wavetables::bankSize);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<float> (i % Wavetables::rowLength) / Wavetables::cycleLength;
        return rows;
    }();
    return bank;
}

// A bank whose rows are constants that name them: 100 x level + frame, so that a read
// shows which level and which frames it used.
const WavetableBank& labelledBank()
{
    static const auto bank = []
    {
        WavetableBank rows (Wavetables::bankSize);
        for (int table = 0; table < Wavetables::numTables; ++table)
            for (int frame = 0; frame < Wavetables::numFrames; ++frame)
                for (int level = 0; level < Wavetables::numLevels; ++level)
                {
                    // `row` hands back a pointer to const, so the cast is what lets the bank be
                    // filled while it is still being built here.
                    auto* row = const_cast<float*> (Wavetables::row (rows, table, frame, level));
                    // For example, level 5 frame 7 holds 507, so a read halfway between frames 7
                    // and 8 at level 5 gives 507.5.
                    std::fill (row, row + Wavetables::rowLength, static_cast<float> (100 * level + frame));
                }
        return rows;
    }();
    return bank;
}

// An oscillator switched on at level 100, which by the level scaling checked below passes samples
// through at gain 1; every other field keeps its default.
OscillatorInput plainInput (double frequency = 440.0, double sampleRate = 44100.0)
{
    OscillatorInput input;
    input.parameters.on = 1.0f;
    input.parameters.level = 100.0f;
    input.noteFrequency = frequency;
    input.sampleRate = sampleRate;
    return input;
}

struct Rendered
{
    // Both channels get the same length, and `render` takes the sample count from `left` alone.
    explicit Rendered (int numSamples) : left (static_cast<size_t> (numSamples)), right (static_cast<size_t> (numSamples)) {}

    std::vector<float> left, right;
    // One phase per unison copy, zeroed; `renderOscillator` carries them across calls, so a case
    // can preset them and read back where each copy ended.
    double phases[maxUnisonCopies] {};
    // -1 lies outside the published range 0 to 1, so a value still at -1 shows that nothing was
    // published.
    std::atomic<float> livePosition { -1.0f };
};

void render (Rendered& out, const OscillatorInput& input, const UnisonSettings& unison, const WavetableBank& bank)
{
    renderOscillator (input, unison, bank, out.phases, out.left.data(), out.right.data(),
                      static_cast<int> (out.left.size()), out.livePosition);
}
} // namespace

// With one copy, the spread, detune ratio and gain are neutral. The pan gains then equal the given
// level 0.8 on both sides, whatever the width of 60.
TEST (Unison, OneCopySitsInTheCentreAtFullLevel)
{
    const auto unison = UnisonSettings::fromParameters (1.0f, 18.0f, 60.0f);
    EXPECT_EQ (unison.count, 1);
    EXPECT_EQ (unison.spread[0], 0.0f);
    EXPECT_EQ (unison.gain, 1.0f);
    EXPECT_EQ (unison.frequencyRatio[0], 1.0);

    const auto gain = unisonPanGains (unison.spread[0], unison.width, 0.8f, unison.gain);
    EXPECT_FLOAT_EQ (gain.left, 0.8f);
    EXPECT_FLOAT_EQ (gain.right, 0.8f);
}

TEST (Unison, SevenCopiesSpreadEvenlyAndPanOutwardsAtFullWidth)
{
    // Seven copies at 100 cents of detune and full width; the stack gain is expected near 1/√7 ≈
    // 0.378.
    const auto unison = UnisonSettings::fromParameters (7.0f, 100.0f, 100.0f);
    ASSERT_EQ (unison.count, 7);
    EXPECT_NEAR (unison.gain, 0.378f, 0.0005f);

    // Spreads run evenly from -1 to 1 in steps of 1/3, and each ratio is 2 to the power spread ×
    // 100 / 1200. The outer copies therefore sit a full semitone away.
    const float spreads[] = { -1.0f, -2.0f / 3.0f, -1.0f / 3.0f, 0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f };
    for (int copy = 0; copy < 7; ++copy)
    {
        EXPECT_NEAR (unison.spread[copy], spreads[copy], 1.0e-6f) << copy;
        EXPECT_NEAR (unison.frequencyRatio[copy], std::exp2 (spreads[copy] * 100.0 / 1200.0), 1.0e-7) << copy;
    }

    const auto g = unison.gain;
    // At full width an outer copy keeps full gain on its own side and half on the far side. The
    // centre copy keeps full gain on both sides.
    const auto first = unisonPanGains (unison.spread[0], unison.width, 1.0f, g);
    const auto centre = unisonPanGains (unison.spread[3], unison.width, 1.0f, g);
    const auto last = unisonPanGains (unison.spread[6], unison.width, 1.0f, g);
    EXPECT_FLOAT_EQ (first.left, g);
    EXPECT_FLOAT_EQ (first.right, 0.5f * g);
    EXPECT_FLOAT_EQ (centre.left, g);
    EXPECT_FLOAT_EQ (centre.right, g);
    EXPECT_FLOAT_EQ (last.left, 0.5f * g);
    EXPECT_FLOAT_EQ (last.right, g);
}

TEST (Unison, TwoCopiesSitTheFullDetuneBelowAndAbove)
{
    // Two copies take the extreme spreads -1 and 1, so with 100 cents they sit exactly one
    // semitone below and above.
    const auto unison = UnisonSettings::fromParameters (2.0f, 100.0f, 0.0f);
    EXPECT_NEAR (unison.frequencyRatio[0], std::exp2 (-1.0 / 12.0), 1.0e-12);
    EXPECT_NEAR (unison.frequencyRatio[1], std::exp2 (1.0 / 12.0), 1.0e-12);
}

TEST (Unison, CountsOutsideTheRangeAreTruncatedAndClamped)
{
    // A count of 0 is raised to 1, 3.9 is cut to 3, and 12 is held at the maximum of 7.
    EXPECT_EQ (UnisonSettings::fromParameters (0.0f, 0, 0).count, 1);
    EXPECT_EQ (UnisonSettings::fromParameters (3.9f, 0, 0).count, 3);
    EXPECT_EQ (UnisonSettings::fromParameters (12.0f, 0, 0).count, 7);
}

TEST (BankLevel, FitsTheHarmonicsBelowHalfTheSampleRate)
{
    // The level is the number of halvings from 1024 harmonics until the count fits below Nyquist,
    // capped at 7. For example, 22050 / 440 ≈ 50.1 fits 32 = 1024 >> 5, giving level 5. 22050 /
    // 21.6 ≈ 1020.8 falls just short of 1024, giving level 1.
    const struct { double frequency; double sampleRate; int level; } cases[] = {
        { 20.0, 44100.0, 0 },      // 1102 harmonics fit
        { 440.0, 44100.0, 5 },     // 50 fit: 32 harmonics
        { 5000.0, 44100.0, 7 },    // 4 fit: the fewest the bank keeps, 8
        { 21.5, 44100.0, 0 },      // exactly 1024 harmonics fit
        { 21.6, 44100.0, 1 },
        { 0.0, 44100.0, 0 },       // at most one hertz is assumed
        { 30000.0, 44100.0, 7 },   // above half the sample rate
        { 440.0, 96000.0, 4 },     // 109 fit: 64 harmonics
    };

    for (const auto& entry : cases)
        EXPECT_EQ (bankLevelFor (entry.frequency, entry.sampleRate), entry.level) << entry.frequency << " Hz at " << entry.sampleRate;
}

TEST (Warp, EveryModeAtItsEdges)
{
    // At amount 1, sync multiplies the phase by 16 and keeps the fraction. Mirror folds 2 × phase
    // back down above one half. Formant multiplies by 8 and holds at the last read position once
    // the product reaches 1. Amount 0 leaves every mode's phase unchanged. For mirror at amount
    // 0.5, half of 0.5 plus half of 1 gives 0.75.
    const struct { int mode; double phase; float amount; double u; } cases[] = {
        { WarpMode::off, 0.3, 1.0f, 0.3 },
        { WarpMode::sync, 0.3, 0.0f, 0.3 },
        { WarpMode::sync, 0.3, 1.0f, 0.8 },        // 16 x 0.3 = 4.8
        { WarpMode::sync, 0.5, 1.0f, 0.0 },        // restarts exactly on the eighth repetition
        { WarpMode::bend, 0.5, 1.0f, 0.275 },      // 0.1 x 0.5 + 0.9 x 0.25
        { WarpMode::bend, 0.5, 0.0f, 0.5 },
        { WarpMode::mirror, 0.25, 1.0f, 0.5 },
        { WarpMode::mirror, 0.5, 1.0f, WarpMode::lastReadPosition },
        { WarpMode::mirror, 0.75, 1.0f, 0.5 },
        { WarpMode::mirror, 0.5, 0.5f, 0.75 },
        { WarpMode::formant, 0.1, 1.0f, 0.8 },
        { WarpMode::formant, 0.125, 1.0f, WarpMode::lastReadPosition }, // exactly 1
        { WarpMode::formant, 0.5, 1.0f, WarpMode::lastReadPosition },   // past 1
        { WarpMode::formant, 0.5, 0.0f, 0.5 },
        { 9, 0.4, 1.0f, 0.4 },                     // unknown modes read unwarped
    };

    // The tolerance is 1e-12, so each expected position must be reached almost exactly, not just
    // nearby.
    for (const auto& entry : cases)
        EXPECT_NEAR (warpPhase (static_cast<float> (entry.mode), entry.phase, entry.amount), entry.u, 1.0e-12)
            << "mode " << entry.mode << " phase " << entry.phase << " amount " << entry.amount;
}

TEST (Warp, EveryModeKeepsTheReadPositionInsideTheRow)
{
    // The phases include values just below 1, where the multiplications in sync, mirror and
    // formant could otherwise reach 1 and index past the row.
    for (int mode = 0; mode <= 4; ++mode)
        for (float amount : { 0.0f, 0.37f, 1.0f })
            for (double phase : { 0.0, 0.1, 0.4999999, 0.5, 0.9, 1.0 - 1.0e-16, std::nextafter (1.0, 0.0) })
            {
                const auto u = warpPhase (static_cast<float> (mode), phase, amount);
                EXPECT_GE (u, 0.0) << mode;
                EXPECT_LT (u, 1.0) << mode << " " << amount << " " << phase;
                // The truncated sample index must stay at most 2047, so it and its right-hand
                // neighbour, the guard sample, both lie within the row.
                EXPECT_LE (static_cast<int> (u * Wavetables::cycleLength), Wavetables::cycleLength - 1);
            }
}

TEST (PhaseIncrement, IsExactBelowOneCycleAndReducedToItsFractionAbove)
{
    // Below one cycle per sample the step is frequency / sample rate exactly. Above that only the
    // fraction is kept: 72000 / 48000 = 1.5 gives 0.5, and 2.5 also gives 0.5.
    EXPECT_EQ (phaseIncrement (440.0, 44100.0), 440.0 / 44100.0);
    EXPECT_EQ (phaseIncrement (48000.0, 48000.0), 0.0);
    EXPECT_EQ (phaseIncrement (72000.0, 48000.0), 0.5);
    EXPECT_EQ (phaseIncrement (120000.0, 48000.0), 0.5);
}

TEST (WavetableRead, InterpolatesBetweenSamplesAndFrames)
{
    float frame0[Wavetables::rowLength] {};
    float frame1[Wavetables::rowLength] {};
    frame0[10] = 1.0f;
    frame0[11] = 3.0f;
    frame1[10] = 5.0f;
    frame1[11] = 9.0f;

    // Position 10.25 samples reads sample 10 with a fraction of 0.25. Frame 0 gives 1 + 0.25 × 2 =
    // 1.5 and frame 1 gives 5 + 0.25 × 4 = 6. A morph of 0.5 averages these to 3.75.
    const auto u = 10.25 / Wavetables::cycleLength;
    EXPECT_FLOAT_EQ (readWavetable (frame0, frame1, 0.0f, u), 1.5f);
    EXPECT_FLOAT_EQ (readWavetable (frame0, frame1, 1.0f, u), 6.0f);
    EXPECT_FLOAT_EQ (readWavetable (frame0, frame1, 0.5f, u), 3.75f);
}

TEST (Oscillator, LevelAndItsOffsetScaleTheOutput)
{
    // The gain is level / 100 × (1 + offset), with the offset held at most at 1. So 80 with +1
    // gives 1.6, 80 with +2 also gives 1.6, and 80 with -0.5 gives 0.4.
    const struct { float level; float offset; float gain; } cases[] = {
        { 80.0f, 0.0f, 0.8f }, { 80.0f, 1.0f, 1.6f }, { 80.0f, 2.0f, 1.6f }, { 80.0f, -0.5f, 0.4f },
    };

    for (const auto& entry : cases)
    {
        EXPECT_FLOAT_EQ (oscillatorLevel (entry.level, entry.offset), entry.gain);

        auto input = plainInput();
        input.parameters.level = entry.level;
        input.offsets.level = entry.offset;
        Rendered out (1);
        // On the ramp bank, phase 0.5 reads 0.5, so the single sample is 0.5 × gain. Equal left
        // and right values show that default-constructed unison settings act as one centred copy.
        out.phases[0] = 0.5;
        render (out, input, {}, rampBank());
        EXPECT_FLOAT_EQ (out.left[0], 0.5f * entry.gain);
        EXPECT_FLOAT_EQ (out.right[0], 0.5f * entry.gain);
    }
}

TEST (Oscillator, ASilentOscillatorAddsNothingPublishesNothingAndKeepsItsPhases)
{
    // Each case should silence the oscillator: a switch at 0 or 0.49, a level of 0, a level offset
    // of -1 that scales the level to 0, or a level as small as 0.09.
    const struct { float on; float level; float levelOffset; } cases[] = {
        { 0.0f, 80.0f, 0.0f }, { 0.49f, 80.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, { 1.0f, 80.0f, -1.0f }, { 1.0f, 0.09f, 0.0f },
    };

    for (const auto& entry : cases)
    {
        auto input = plainInput();
        input.parameters.on = entry.on;
        input.parameters.level = entry.level;
        input.offsets.level = entry.levelOffset;

        Rendered out (32);
        out.phases[0] = 0.25;
        render (out, input, UnisonSettings::fromParameters (3, 10, 50), rampBank());

        // Phase, live position and buffers all keep their starting values. The buffers start at
        // zero, so zeros show that nothing was written into them.
        EXPECT_EQ (out.phases[0], 0.25);
        EXPECT_EQ (out.livePosition.load(), -1.0f);
        for (auto sample : out.left)
            EXPECT_EQ (sample, 0.0f);
    }
}

TEST (Oscillator, PublishesItsModulatedPositionClampedToTheTable)
{
    // The published position is position / 100, plus envelope depth / 100 × envelope, plus LFO
    // depth / 100 × 0.5 × LFO, plus offset, held between 0 and 1. For example, 0.5 + 0.5 × 0.5 +
    // 0.1 gives 0.85, and 0.9 + 1 is held at 1.
    const struct { float position; float envelopeDepth; float modEnvelope; float lfoDepth; float lfo; float offset; float expected; } cases[] = {
        { 66.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.66f },
        { 20.0f, 50.0f, 0.8f, 0.0f, 0.0f, 0.0f, 0.6f },
        { 50.0f, 0.0f, 0.0f, 100.0f, -1.0f, 0.0f, 0.0f },   // LFO depth works at half strength
        { 50.0f, 0.0f, 0.0f, 100.0f, 0.5f, 0.1f, 0.85f },
        { 90.0f, 100.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f },
        { 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, -0.5f, 0.0f },
    };

    for (const auto& entry : cases)
    {
        auto input = plainInput();
        input.parameters.position = entry.position;
        input.envelopeToPosition = entry.envelopeDepth;
        input.modEnvelope = entry.modEnvelope;
        input.lfoToPosition = entry.lfoDepth;
        input.lfo1 = entry.lfo;
        input.offsets.position = entry.offset;

        Rendered out (1);
        render (out, input, {}, labelledBank());
        EXPECT_NEAR (out.livePosition.load(), entry.expected, 1.0e-6f) << entry.position;
    }
}

TEST (Oscillator, ReadsTheFramesAroundThePositionAtTheLevelOfEachCopysPitch)
{
    // The position scales over 15 frame gaps, with the top reading 0.9999 of the way. So 100 %
    // gives 14.9985, that is 14 × 0.0015 + 15 × 0.9985, and 50 % at level 5 gives the average of
    // 507 and 508.
    const struct { float position; double frequency; float expected; } cases[] = {
        { 0.0f, 20.0, 0.0f },              // frame 0 alone, level 0
        { 100.0f, 20.0, 14.9985f },        // frame 15 with weight 0.9985, frame 14 with the rest
        { 50.0f, 440.0, 507.5f },          // between frames 7 and 8, level 5
        { 0.0f, 5000.0, 700.0f },          // level 7
    };

    for (const auto& entry : cases)
    {
        auto input = plainInput (entry.frequency);
        input.parameters.position = entry.position;
        Rendered out (4);
        render (out, input, {}, labelledBank());
        for (auto sample : out.left)
            EXPECT_NEAR (sample, entry.expected, 1.0e-3f) << entry.position << " at " << entry.frequency;
    }
}

TEST (Oscillator, EachCopyReadsTheLevelOfItsOwnDetunedPitch)
{
    // 21.5 Hz fits exactly 1025.6 harmonics at 44100 Hz; a full semitone of detune puts
    // the upper copy above 21.53 Hz, where only level 1 fits.
    auto input = plainInput (21.5);
    // The lower copy at about 20.3 Hz reads level 0 (value 0). The upper copy at about 22.8 Hz
    // reads level 1 (value 100). With width 0 both pan to the centre at the stack gain.
    const auto unison = UnisonSettings::fromParameters (2.0f, 100.0f, 0.0f);
    Rendered out (1);
    render (out, input, unison, labelledBank());

    const auto gain = unison.gain;
    EXPECT_FLOAT_EQ (out.left[0], (0.0f + 100.0f) * gain);
}

TEST (Oscillator, PlaysThePhaseSequenceThroughEveryWarpAndWrapsEachCopy)
{
    // With the ramp bank the output is the read position itself.
    const double phases[] = { 0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 0.0, 0.125 };

    for (int mode = 0; mode <= 4; ++mode)
    {
        // A step of exactly 1/8 cycle, so the ten samples visit the listed phases and wrap once
        // back to 0. The phase is read before it advances, so the first sample uses phase 0.
        auto input = plainInput (44100.0 / 8.0); // a step of 1/8
        input.parameters.warpMode = static_cast<float> (mode);
        input.parameters.warp = 100.0f;

        Rendered out (10);
        render (out, input, {}, rampBank());

        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR (out.left[static_cast<size_t> (i)], warpPhase (static_cast<float> (mode), phases[i], 1.0f), 1.0e-6)
                << "mode " << mode << " sample " << i;

        // Ten steps of 1/8 from 0 make 1.25 cycles, leaving 0.25. Every warp mode must leave this
        // phase accumulation untouched.
        EXPECT_NEAR (out.phases[0], 0.25, 1.0e-12) << mode;
    }
}

TEST (Oscillator, EveryCopyOfAStackKeepsItsOwnPhase)
{
    auto input = plainInput (441.0);
    const auto unison = UnisonSettings::fromParameters (7.0f, 50.0f, 0.0f);

    for (int mode : { WarpMode::off, WarpMode::bend })
    {
        input.parameters.warpMode = static_cast<float> (mode);
        input.parameters.warp = 10.0f;
        Rendered out (32);
        for (int copy = 0; copy < 7; ++copy)
            out.phases[copy] = 0.1 * copy;

        render (out, input, unison, rampBank());

        for (int copy = 0; copy < 7; ++copy)
        {
            // Each copy ends at its own start of 0.1 × copy, plus 32 steps of 441 × its detune
            // ratio / 44100, reduced to the fraction. This checks that neither warp mode disturbs
            // how any copy's phase advances.
            const auto cycles = 0.1 * copy + 32.0 * 441.0 * unison.frequencyRatio[copy] / 44100.0;
            EXPECT_NEAR (out.phases[copy], cycles - std::floor (cycles), 1.0e-12) << mode << " " << copy;
        }
    }
}

TEST (Oscillator, PitchAndFineTuningAndThePitchOffsetMoveTheStep)
{
    auto input = plainInput (440.0);
    input.parameters.semitones = 7.0f;
    input.parameters.fine = -30.0f;
    input.offsets.pitch = 2.5f;

    Rendered out (100);
    render (out, input, {}, rampBank());

    // Fine tuning is in cents, so -30 adds -0.3 semitones to the 7 semitones and the 2.5-semitone
    // offset. Then 100 steps are taken and the fraction is kept.
    const auto step = 440.0 * std::exp2 ((-0.3 + 7.0 + 2.5) / 12.0) / 44100.0;
    const auto expected = 100.0 * step - std::floor (100.0 * step);
    EXPECT_NEAR (out.phases[0], expected, 1.0e-9);
}

TEST (Oscillator, ACopyAtOrAboveTheSampleRateKeepsItsPhaseInsideTheRow)
{
    // +24 semitones, +100 cents and a matrix pitch offset take a high note far past the
    // sample rate; every copy must still read within its row.
    for (int mode = 0; mode <= 4; ++mode)
    for (double frequency : { 44100.0, 44100.0 * 1.5, 44100.0 * 7.0, 13289.75 * 4.0 * 1.06 * 16.0 })
    {
        auto input = plainInput (frequency);
        input.parameters.table = 11.0f;
        input.parameters.position = 100.0f;
        input.parameters.warpMode = static_cast<float> (mode);
        input.parameters.warp = 30.0f;

        Rendered out (64);
        const auto unison = UnisonSettings::fromParameters (7.0f, 100.0f, 100.0f);
        for (int copy = 0; copy < 7; ++copy)
            out.phases[copy] = std::nextafter (1.0, 0.0) - 1.0e-12 * copy;

        render (out, input, unison, rampBank());

        for (int copy = 0; copy < 7; ++copy)
        {
            // Whatever the frequency, warp mode or detune, every stored phase must stay within 0
            // (inclusive) to 1 (exclusive), and every sample must be finite.
            EXPECT_GE (out.phases[copy], 0.0) << frequency;
            EXPECT_LT (out.phases[copy], 1.0) << frequency;
        }

        for (auto sample : out.left)
            EXPECT_TRUE (std::isfinite (sample));
    }
}

TEST (Oscillator, CopiesBeyondTheUnisonCountKeepTheirPhases)
{
    Rendered out (32);
    for (int copy = 0; copy < 7; ++copy)
        out.phases[copy] = 0.1 * copy;

    // Only the first three phases may move. The four copies beyond the unison count must keep
    // their preset values exactly.
    render (out, plainInput(), UnisonSettings::fromParameters (3.0f, 20.0f, 0.0f), rampBank());

    for (int copy = 0; copy < 3; ++copy)
        EXPECT_NE (out.phases[copy], 0.1 * copy);
    for (int copy = 3; copy < 7; ++copy)
        EXPECT_EQ (out.phases[copy], 0.1 * copy);
}
