/*
 * Tests the wavetable generators and the bank built from them. A literal, sample-by-sample
 * evaluation of each table's formula checks the generators. A forward FFT of each 2048-sample
 * cycle checks that every bank row is its raw frame with DC removed, harmonics above its level's
 * limit removed and the Nyquist bin kept. Other tests check the scale to a 0.9 peak and a trailing
 * guard sample equal to the first. Further tests pin samples of table 10, zero output for tables
 * and frames out of range, and identical data on a rebuild.
 */
#include <gtest/gtest.h>

#include "engine/dsp/WavetableBank.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <complex>
#include <vector>

// Building the bank takes tens of milliseconds, so tests that only read it share the
// process-wide one.

namespace
{
using namespace Wavetables;

constexpr double pi = juce::MathConstants<double>::pi;
// Bin 1024 of a 2048-point transform is the highest bin the real FFT yields.
constexpr int nyquistBin = cycleLength / 2;

using Cycle = std::array<float, cycleLength>;
using Spectrum = std::vector<std::complex<float>>;

Cycle rawFrame (int table, int frame)
{
    Cycle out;
    generateWavetableFrame (table, frame, out.data());
    return out;
}

// Bins 0..1024 of a 2048-sample cycle; bin k is harmonic k.
Spectrum spectrumOf (const float* cycle)
{
    // Order 11 gives a 2048-point transform, kept static so every call shares it. The real-only
    // forward transform needs twice the cycle's length of space and leaves bin k as the pair at 2k
    // and 2k + 1. The transform is unnormalised: a sine of amplitude A shows a magnitude of 1024 *
    // A in its bin.
    static const juce::dsp::FFT fft (11);
    std::vector<float> buffer (2 * cycleLength, 0.0f);
    std::copy (cycle, cycle + cycleLength, buffer.begin());
    fft.performRealOnlyForwardTransform (buffer.data());

    Spectrum bins ((size_t) nyquistBin + 1);

    for (size_t k = 0; k < bins.size(); ++k)
        bins[k] = { buffer[2 * k], buffer[2 * k + 1] };

    return bins;
}

//==============================================================================
// The generator formulas read literally, one sample at a time, with nothing hoisted: the
// yardstick for the generators' faster evaluation.
double referenceSample (int table, int frame, int s)
{
    // x is the phase within the cycle, in [0, 1); b is the morph position, 0 at frame 0 and 1 at
    // frame 15.
    const double x = s / 2048.0;
    const double b = frame / 15.0;
    // A saw from -1 to 1 with its jump at half a cycle.
    auto saw = [] (double phase) { return 2.0 * (phase - std::floor (phase + 0.5)); };

    switch (table)
    {
        case 0:
        {
            const double s1 = std::sin (2.0 * pi * x);
            const double tri = 4.0 * std::abs (x - std::floor (x + 0.5)) - 1.0;
            const double sq = x < 0.5 ? 1.0 : -1.0;
            const double d = 3.0 * b;
            // d runs from 0 to 3, and each third crossfades one shape into the next: sine to
            // triangle, triangle to saw, saw to square. Frame 5 gives d = 1, a pure triangle.
            if (d < 1.0) return s1 + (tri - s1) * d;
            if (d < 2.0) return tri + (saw (x) - tri) * (d - 1.0);
            return saw (x) + (sq - saw (x)) * (d - 2.0);
        }
        case 1:
        {
            // Frame 0 gives one partial, a plain sine; frame 15 gives 61 partials, each at
            // amplitude n^-0.8.
            const int partials = 1 + (int) std::trunc (60.0 * b);
            double sum = 0.0;
            for (int n = 1; n <= partials; ++n)
                sum += std::sin (2.0 * pi * n * x) / std::pow (n, 0.8);
            return sum;
        }
        case 2:
            // A pulse whose high part shrinks from half the cycle at frame 0 to 0.05 of it at
            // frame 15.
            return x < 0.5 - 0.45 * b ? 1.0 : -1.0;
        case 3:
            // Nested phase modulation whose depth grows with b; at frame 0 it is a plain sine.
            return std::sin (2.0 * pi * x + 6.0 * b * std::sin (4.0 * pi * x + 3.0 * b * std::sin (6.0 * pi * x)));
        case 4:
        {
            const double F[5][3] = { { 600, 1040, 2250 }, { 400, 1620, 2400 }, { 250, 1750, 2600 }, { 400, 750, 2400 }, { 350, 600, 2400 } };
            const double G[5][3] = { { 0, -7, -9 }, { 0, -12, -9 }, { 0, -14, -10 }, { 0, -11, -13 }, { 0, -14, -17 } };
            const double B[5][3] = { { 60, 70, 110 }, { 40, 80, 100 }, { 60, 90, 100 }, { 40, 80, 100 }, { 40, 80, 100 } };
            // e spreads b over four steps between the five rows of F, G and B. h is clamped to 3,
            // so b = 1 gives h = 3 and t = 1, the last row, without reading past it. Fk is
            // interpolated geometrically, Gk and Bk linearly. Each harmonic n is placed at 55 * n
            // and weighted by Gaussian bumps around the three Fk, plus a floor of 0.12.
            const double e = 4.0 * b;
            const int h = std::clamp ((int) std::trunc (e), 0, 3);
            const double t = std::clamp (e - h, 0.0, 1.0);
            double sum = 0.0;

            for (int n = 1; n <= 220; ++n)
            {
                const double f = 55.0 * n;
                double a = 0.0;

                for (int k = 0; k < 3; ++k)
                {
                    const double Fk = F[h][k] * std::pow (F[h + 1][k] / F[h][k], t);
                    const double Gk = G[h][k] + (G[h + 1][k] - G[h][k]) * t;
                    const double Bk = B[h][k] + (B[h + 1][k] - B[h][k]) * t;
                    a += std::pow (10.0, Gk / 30.0) * std::exp (-std::pow ((f - Fk) / (2.2 * Bk), 2.0));
                }

                sum += (a + 0.12) * std::sin (2.0 * pi * n * x) / std::pow (n, 0.35);
            }
            return sum;
        }
        case 5:
        {
            // Quantises the saw to q steps per unit: 16 at frame 0 down to 2 at frame 15, and
            // never fewer than 2.
            const double q = std::max (16 - (int) std::trunc (14.0 * b), 2);
            return std::round (saw (x) * q) / q;
        }
        case 6:
        {
            // A saw that runs 3b + 1 times per cycle, wrapped by fmod, giving four whole saws at
            // frame 15.
            const double g = std::fmod ((3.0 * b + 1.0) * x, 1.0);
            return 2.0 * (g - std::floor (g + 0.5));
        }
        case 7:
            // A sine folded through another sine, with a gain that rises from π/4 at frame 0 to 3π
            // at frame 15.
            return std::sin (std::sin (2.0 * pi * x) * (5.5 * b + 0.5) * pi / 2.0);
        case 8:
            // tanh saturates a mix of harmonics 1, 2, 3, 4 and 10; its drive and upper harmonics
            // grow with b.
            return std::tanh ((0.8 * b + 1.0) * (std::sin (2.0 * pi * x) + 0.06 * std::sin (4.0 * pi * x)
                                                 + (0.45 * b + 0.03) * std::sin (8.0 * pi * x)
                                                 + 0.04 * b * std::sin (6.0 * pi * x)
                                                 + (0.22 * b + 0.01) * std::sin (20.0 * pi * x)));
        case 9:
        {
            const int h[] = { 1, 2, 3, 4, 6, 8, 10, 12 };
            const double a[] = { 1.0, 0.55, 0.35, 0.45, 0.3, 0.35, 0.18, 0.15 };
            double sum = 0.9 * std::sin (2.0 * pi * x);
            for (int j = 0; j < 8; ++j)
                sum += a[j] * std::clamp (3.2 * b - 0.3 * j, 0.0, 1.0) * std::sin (2.0 * pi * h[j] * x);
            return sum;
        }
        case 10:
        {
            // A fresh generator on each call gives every sample the same 64 phases, so the result
            // is one fixed waveform. The rolloff exponent p falls from 2.0 at frame 0 to 1.15 at
            // frame 15.
            juce::Random random (9174);
            const double p = 1.15 + 0.85 * (1.0 - b);
            double sum = 0.0;
            for (int n = 1; n <= 64; ++n)
                sum += std::sin (2.0 * pi * random.nextDouble() + 2.0 * pi * n * x) / std::pow (n, p);
            return sum;
        }
        case 11:
            // Harmonics 1, 2, 5, 9 and 13, with the upper three growing with b.
            return std::sin (2.0 * pi * x) + 0.05 * std::sin (4.0 * pi * x) + (0.35 * b + 0.35) * std::sin (10.0 * pi * x)
                 + 0.28 * b * std::sin (18.0 * pi * x) + 0.18 * b * std::sin (26.0 * pi * x);
        default:
            return 0.0;
    }
}
} // namespace

//==============================================================================
TEST (WavetableGenerators, MatchTheFormulasEvaluatedSampleBySample)
{
    // Both sides work in double precision and differ only in how the sines' arguments are
    // reduced and in summation order (relative differences near 1e-13), so once stored as
    // float they agree to within one rounding step of the sample, which is below
    // FLT_EPSILON times the frame's peak. Twice that leaves room without hiding a wrong
    // term: a missing partial, a wrong tilt or phase moves samples by 1e-3 or more.
    for (int table = 0; table < numTables; ++table)
    {
        for (int frame : { 0, 3, 6, 11, 15 })
        {
            const auto fast = rawFrame (table, frame);
            std::vector<double> reference (cycleLength);
            // Starting the peak at 1 keeps the tolerance at no less than 2 * FLT_EPSILON, even for
            // quiet frames.
            double peak = 1.0;

            for (int s = 0; s < cycleLength; ++s)
            {
                reference[(size_t) s] = referenceSample (table, frame, s);
                peak = std::max (peak, std::abs (reference[(size_t) s]));
            }

            const auto tolerance = 2.0 * FLT_EPSILON * peak;
            int mismatches = 0;
            double worst = 0.0;

            for (int s = 0; s < cycleLength; ++s)
            {
                const auto difference = std::abs (fast[(size_t) s] - reference[(size_t) s]);
                worst = std::max (worst, difference);
                mismatches += difference > tolerance ? 1 : 0;
            }

            EXPECT_EQ (mismatches, 0) << "table " << table << " frame " << frame << ": worst difference " << worst
                                      << " against a tolerance of " << tolerance;
        }
    }
}

TEST (WavetableGenerators, GiveKnownStringsSamplesInEveryProcess)
{
    // Worked out independently of the generator and of juce::Random, from the generator's
    // recurrence for the seed 9174, so a changed seed or phase source shows here.
    struct Case { int frame, sample; double expected; };
    const Case cases[] = { { 0, 0, -1.1516374956700381 }, { 0, 700, 0.7244657406634814 },
                           { 7, 300, 0.1731053231475051 }, { 15, 1500, 0.12355655550205433 } };

    for (const auto& c : cases)
        EXPECT_NEAR (rawFrame (10, c.frame)[(size_t) c.sample], c.expected, 1.0e-6)
            << "frame " << c.frame << " sample " << c.sample;
}

TEST (WavetableGenerators, WriteZerosForTablesAndFramesOutsideTheBank)
{
    // Negative indices, indices just past the end and extreme int values for each index must all
    // yield zeros.
    const std::pair<int, int> outside[] = { { -1, 0 }, { 12, 0 }, { 1000, 5 }, { INT_MIN, 0 }, { INT_MAX, 15 },
                                            { 1, -1 }, { 1, 16 }, { 4, INT_MAX }, { 10, INT_MIN } };

    for (const auto& [table, frame] : outside)
    {
        Cycle out;
        // Prefilling with 7 makes any sample the generator leaves untouched fail the check.
        out.fill (7.0f);
        generateWavetableFrame (table, frame, out.data());
        EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (float sample) { return sample == 0.0f; }))
            << "table " << table << " frame " << frame;
    }
}

//==============================================================================
TEST (WavetableBank, EndsWithTheGuardOfTheLastRow)
{
    const auto& bank = getWavetableBank();
    // 12 tables times 16 frames times 8 levels give 1536 rows of 2049 samples each, a 2048-sample
    // cycle plus one guard: 1536 * 2049 = 3147264.
    ASSERT_EQ (bank.size(), (size_t) 3147264);
    EXPECT_EQ (row (bank, 11, 15, 7) + cycleLength, &bank.back());
    EXPECT_EQ (bank.back(), row (bank, 11, 15, 7)[0]);
    // A second call must return the very same object.
    EXPECT_EQ (&getWavetableBank(), &bank);
}

TEST (WavetableBank, EveryRowHasItsGuardAPeakOfNineTenthsAndNoOffset)
{
    const auto& bank = getWavetableBank();

    for (int table = 0; table < numTables; ++table)
        for (int frame = 0; frame < numFrames; ++frame)
            for (int level = 0; level < numLevels; ++level)
            {
                const auto* samples = row (bank, table, frame, level);
                float peak = 0.0f;
                double sum = 0.0;

                for (int s = 0; s < cycleLength; ++s)
                {
                    peak = std::max (peak, std::abs (samples[s]));
                    sum += samples[s];
                }

                // Each row's guard equals its first sample, its peak is 0.9 within 1e-6, and its
                // mean, the DC, is 0.
                ASSERT_EQ (samples[cycleLength], samples[0]) << table << "/" << frame << "/" << level;
                ASSERT_NEAR (peak, 0.9f, 1.0e-6f) << table << "/" << frame << "/" << level;
                ASSERT_NEAR (sum / cycleLength, 0.0, 1.0e-6) << table << "/" << frame << "/" << level;
            }
}

TEST (WavetableBank, EachLevelKeepsItsHarmonicsAndTheNyquistBinAndNothingElse)
{
    // A row is its raw frame with DC and the harmonics above the level's limit removed, the
    // Nyquist bin kept, and one scale for the whole row. Tolerance: 1e-6 of full scale
    // (-120 dB) in amplitude, a hundred times the float transforms' rounding.
    const auto& bank = getWavetableBank();
    // This is 1e-6 of full scale in the unnormalised FFT: a unit sine reads 1024 in its bin, so
    // the tolerance is 1.024e-3.
    const auto tolerance = 1.0e-6f * cycleLength / 2;

    for (int table = 0; table < numTables; ++table)
    {
        for (int frame = 0; frame < numFrames; ++frame)
        {
            const auto raw = rawFrame (table, frame);
            const auto rawBins = spectrumOf (raw.data());

            // Every level keeps harmonics 1..8; the strongest of them gives the row's scale.
            int strongest = 1;
            // The top level, 7, keeps 1024 >> 7 = 8 harmonics, so harmonics 1..8 exist at every
            // level and the strongest of them gives a well-conditioned scale.
            for (int k = 2; k <= 8; ++k)
                if (std::abs (rawBins[(size_t) k]) > std::abs (rawBins[(size_t) strongest]))
                    strongest = k;

            for (int level = 0; level < numLevels; ++level)
            {
                const auto bins = spectrumOf (row (bank, table, frame, level));
                const auto scale = std::abs (bins[(size_t) strongest]) / std::abs (rawBins[(size_t) strongest]);
                // Level 0 keeps all 1024 bins, and each level up halves the count.
                const auto highestKept = nyquistBin >> level;
                // worst starts from the DC bin, which must be empty.
                float worst = std::abs (bins[0]);

                for (int k = 1; k <= nyquistBin; ++k)
                {
                    const auto kept = k <= highestKept || k == nyquistBin;
                    const auto expected = kept ? rawBins[(size_t) k] * scale : std::complex<float>();
                    worst = std::max (worst, std::abs (bins[(size_t) k] - expected));
                }

                ASSERT_LT (worst, tolerance) << "table " << table << " frame " << frame << " level " << level;
            }
        }
    }
}

TEST (WavetableBank, NyquistComponentOfARawFrameSurvivesAtTheTopLevel)
{
    // "Sync" frame 15 runs four whole saws per cycle, whose jumps leave a clear Nyquist component.
    const auto raw = rawFrame (6, 15);
    const auto rawNyquist = spectrumOf (raw.data())[(size_t) nyquistBin].real();
    // Requiring a strong Nyquist component first keeps the test from passing on a frame that has
    // none.
    ASSERT_LT (rawNyquist, -3.0f);

    const auto* top = row (getWavetableBank(), 6, 15, 7);
    const auto topBins = spectrumOf (top);
    const auto rawBins = spectrumOf (raw.data());
    // Bin 4 is the fundamental of the four saws, and the ratio of its real parts gives the top
    // level's scale.
    const auto scale = topBins[4].real() / rawBins[4].real();

    EXPECT_NEAR (topBins[(size_t) nyquistBin].real(), rawNyquist * scale, 1.0e-3f);

    // The alternating component is what tells even from odd samples at the top level.
    double alternating = 0.0;
    // Summing the samples with alternating signs gives the Nyquist bin of a real transform,
    // computed here without the FFT.
    for (int s = 0; s < cycleLength; ++s)
        alternating += (s % 2 == 0 ? 1.0 : -1.0) * top[s];

    EXPECT_NEAR (alternating, rawNyquist * scale, 1.0e-3);
}

TEST (WavetableBank, PureSineFrameIsTheSameCycleAtEveryLevel)
{
    const auto& bank = getWavetableBank();
    // Table 1 frame 0 is a single partial, so no level removes anything. Every row, including the
    // guard through the inclusive loop, must match level 0.
    const auto* full = row (bank, 1, 0, 0);

    for (int level = 1; level < numLevels; ++level)
    {
        const auto* limited = row (bank, 1, 0, level);
        float worst = 0.0f;

        for (int s = 0; s <= cycleLength; ++s)
            worst = std::max (worst, std::abs (limited[s] - full[s]));

        EXPECT_LT (worst, 1.0e-6f) << "level " << level;
    }

    // Samples 512 and 1536 lie a quarter and three quarters into the cycle, where the sine reaches
    // its peak and trough at the bank's 0.9.
    EXPECT_NEAR (full[512], 0.9f, 1.0e-6f);
    EXPECT_NEAR (full[1536], -0.9f, 1.0e-6f);
}

TEST (WavetableBank, IsTheSameInEveryBuild)
{
    const auto fresh = buildWavetableBank();
    const auto& shared = getWavetableBank();
    ASSERT_EQ (fresh.size(), shared.size());

    // The strings table's rows, from the first row of table 10 up to the first row of table 11,
    // are compared on their own. A difference in that table is then reported separately from the
    // whole-bank comparison.
    const auto stringsBegin = rowOffset (10, 0, 0);
    const auto stringsEnd = rowOffset (11, 0, 0);
    EXPECT_TRUE (std::equal (fresh.begin() + (long) stringsBegin, fresh.begin() + (long) stringsEnd,
                             shared.begin() + (long) stringsBegin));
    EXPECT_TRUE (fresh == shared);
}
