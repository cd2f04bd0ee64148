/*
 * Checks DcBlocker in mono and stereo and at four sample rates. It must remove the mean that
 * MasterChain's grit gives a low tone and its octave, and leave 40 Hz and up flat, with about −3
 * dB at cutoffHz. Each channel keeps its own memory, which reset clears. Any input must give
 * finite, never-subnormal output that ends at exactly zero. Signals come from sine and are
 * measured with mean and rms over chosen ranges. blockInBlocks feeds a mono vector through process
 * in fixed-size chunks, as a host's blocks would.
 */
#include <gtest/gtest.h>

#include "engine/dsp/DcBlocker.h"
#include "engine/dsp/MasterChain.h"

#include <cmath>
#include <vector>

namespace
{
    constexpr double sampleRate = 48000.0;

    // phase is in radians and is added to every sample's angle.
    std::vector<float> sine (int length, double frequency, double rate, float amplitude, double phase = 0.0)
    {
        std::vector<float> samples ((size_t) length);
        for (int i = 0; i < length; ++i)
            samples[(size_t) i] = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate + phase);
        return samples;
    }

    double mean (const std::vector<float>& samples, int from, int to)
    {
        double sum = 0.0;
        for (int i = from; i < to; ++i)
            sum += samples[(size_t) i];
        // Divides by the range length, so to must exceed from.
        return sum / (to - from);
    }

    double rms (const std::vector<float>& samples, int from, int to)
    {
        double sum = 0.0;
        for (int i = from; i < to; ++i)
            sum += (double) samples[(size_t) i] * samples[(size_t) i];
        return std::sqrt (sum / (to - from));
    }

    // Mono, in blocks as the processor would send them.
    void blockInBlocks (DcBlocker& blocker, std::vector<float>& samples, size_t blockSize = 512)
    {
        // The last chunk is whatever remains. A null right pointer makes each call mono.
        for (size_t start = 0; start < samples.size(); start += blockSize)
            blocker.process (samples.data() + start, nullptr, (int) std::min (blockSize, samples.size() - start));
    }

    // A low tone and its octave, as a sub under its oscillator gives them, through the grit.
    std::vector<float> toneAndOctaveThroughGrit (int length)
    {
        auto samples = sine (length, 55.0, sampleRate, 0.5f);
        // The half-pi phase makes the octave a 110 Hz cosine, so the sum peaks at 1.0 when both
        // parts reach their top together.
        const auto octave = sine (length, 110.0, sampleRate, 0.5f, juce::MathConstants<double>::halfPi);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] += octave[i];

        MasterChain::Smoother grit;
        // Grit fully on from the first sample, with no ramp.
        grit.setCurrentAndTargetValue (1.0f);
        MasterChain::applyGrit (samples.data(), nullptr, length, grit);
        return samples;
    }
}

TEST (DcBlocker, TakesTheSteadyMeanOutOfAToneAndItsOctaveThroughGrit)
{
    const auto length = (int) (3 * sampleRate);
    auto samples = toneAndOctaveThroughGrit (length);
    // The middle second of three, long after the blocker has settled.
    const auto heldFrom = (int) (1.5 * sampleRate), heldTo = (int) (2.5 * sampleRate);

    // The symmetric curve gives this waveform a mean of its own.
    ASSERT_GT (std::abs (mean (samples, heldFrom, heldTo)), 0.02);
    const auto level = rms (samples, heldFrom, heldTo);

    DcBlocker blocker;
    blocker.prepare (sampleRate);
    blockInBlocks (blocker, samples);

    EXPECT_LT (std::abs (mean (samples, heldFrom, heldTo)), 0.001);
    // Removing a mean m lowers the mean square by m², so the floor is 95% of sqrt(level² − 0.02²),
    // using only the asserted minimum mean of 0.02.
    EXPECT_GT (rms (samples, heldFrom, heldTo), 0.95 * std::sqrt (level * level - 0.02 * 0.02));
}

TEST (DcBlocker, PassesTheAudioBandAndFollowsTheSampleRate)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        const struct { double frequency; double gain; double tolerance; } cases[] = {
            { DcBlocker::cutoffHz, std::sqrt (0.5), 0.02 }, // the corner stays at its frequency
            { 40.0, 1.0, 0.01 },
            { 100.0, 1.0, 0.002 },
            { 1000.0, 1.0, 0.001 },
            { 0.4 * rate, 1.0, 0.001 },
        };

        for (const auto& entry : cases)
        {
            DcBlocker blocker;
            blocker.prepare (rate);

            const auto length = (int) (2 * rate);
            auto samples = sine (length, entry.frequency, rate, 0.5f);
            blockInBlocks (blocker, samples);

            // Whole cycles of the settled second.
            const auto cycle = rate / entry.frequency;
            // The second half starts at length / 2, one second in, and to is trimmed to whole
            // cycles. For 40 Hz at 48 kHz: cycle = 1200 samples and 48000 / 1200 = 40 cycles, so
            // to = 96000.
            const auto from = length / 2, to = from + (int) (std::floor ((length - from) / cycle) * cycle);
            // 0.5 × sqrt(0.5) is the RMS of a sine of amplitude 0.5, so the ratio is the gain.
            EXPECT_NEAR (rms (samples, from, to) / (0.5 * std::sqrt (0.5)), entry.gain, entry.tolerance)
                << entry.frequency << " Hz at " << rate << " Hz";
        }
    }
}

TEST (DcBlocker, KeepsEachChannelsMemoryAndForgetsItOnReset)
{
    DcBlocker blocker;
    blocker.prepare (sampleRate);

    std::vector<float> left (512, 1.0f), right (512, 0.0f);
    blocker.process (left.data(), right.data(), 512);
    // The first output of a unit step is (1 + pole) / 2, so the step's edge passes almost whole.
    EXPECT_NEAR (left[0], (1.0f + blocker.getPole()) * 0.5f, 1e-6f) << "a step passes at once";
    EXPECT_LT (left[511], left[0]) << "and then decays";
    // A silent right channel stays exactly zero while the left receives a step.
    for (auto sample : right)
        ASSERT_EQ (sample, 0.0f);

    // A mono block uses only the left memory: the step is still the left channel's past.
    std::vector<float> more (512, 1.0f);
    blocker.process (more.data(), nullptr, 512);
    // A mono block that started from fresh memory would give left[0] again. Being lower than
    // left[511] shows it carried on the left channel's decay.
    EXPECT_LT (more[0], left[511]);

    blocker.reset();
    std::vector<float> again (1, 1.0f);
    blocker.process (again.data(), nullptr, 1);
    // After reset the same step again gives the first-step value.
    EXPECT_FLOAT_EQ (again[0], left[0]);
}

TEST (DcBlocker, StaysFiniteAndFreeOfDenormalsOnAnyInput)
{
    // A fixed seed makes the random input repeat from run to run.
    juce::Random random (16);
    const int length = 20000;

    const struct { const char* name; std::function<float (int)> input; } inputs[] = {
        { "silence", [] (int) { return 0.0f; } },
        { "full scale", [] (int) { return 1.0f; } },
        { "full scale alternating", [] (int i) { return i % 2 == 0 ? 1.0f : -1.0f; } },
        { "+-1e5", [] (int i) { return (i / 7) % 2 == 0 ? 1.0e5f : -1.0e5f; } },
        { "random", [&random] (int) { return random.nextFloat() * 2.0f - 1.0f; } },
        { "a tiny step", [] (int) { return 1.0e-30f; } },
    };

    for (const size_t blockSize : { 1u, 512u, 8192u })
        for (const auto& entry : inputs)
        {
            DcBlocker blocker;
            blocker.prepare (sampleRate);

            // Then a long silence, over which the blocker's tail dies away.
            std::vector<float> samples ((size_t) (length + 40 * sampleRate), 0.0f);
            for (int i = 0; i < length; ++i)
                samples[(size_t) i] = entry.input (i);

            blockInBlocks (blocker, samples, blockSize);

            for (size_t i = 0; i < samples.size(); ++i)
            {
                ASSERT_TRUE (std::isfinite (samples[i])) << entry.name << " at " << i;
                // A subnormal anywhere, even deep in the tail, fails the test.
                ASSERT_NE (std::fpclassify (samples[i]), FP_SUBNORMAL) << entry.name << " at " << i;
            }

            // The tail must reach exactly zero rather than linger at tiny values, at every block
            // size and for every input.
            EXPECT_EQ (samples.back(), 0.0f) << entry.name << " in blocks of " << blockSize;
        }
}
