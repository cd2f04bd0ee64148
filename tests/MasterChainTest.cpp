/*
 * Tests the MasterChain stages as free functions on raw channel pointers: grit saturation,
 * tempo-synced delay lengths, a ping-pong delay over two lines, chorus, reverb, and the final
 * width, gain and tanh clip. Smoothers come from steady() at a fixed value unless a test ramps
 * them with reset and setTargetValue, which lets a test count how many values a stage draws per
 * sample from its final value. A null right pointer stands for a mono output in every stage tested
 * here. impulse and sine build the input signals.
 */
#include <gtest/gtest.h>

#include "engine/dsp/MasterChain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
    // Current value equals target, so the smoother yields the same value on every draw until a
    // test calls reset and setTargetValue.
    MasterChain::Smoother steady (float value)
    {
        MasterChain::Smoother smoother;
        smoother.setCurrentAndTargetValue (value);
        return smoother;
    }

    // Two lines as block processing prepares them, holding a fixed delay.
    struct PingPong
    {
        // Each line is prepared for 48 kHz, 512-sample blocks and one channel; delay is in
        // samples, feedback and mix in percent.
        PingPong (float delaySamples, float feedbackPercent, float mixPercent)
            : delayTime (steady (delaySamples)), feedback (steady (feedbackPercent)), mix (steady (mixPercent))
        {
            for (auto* line : { &lineL, &lineR })
                line->prepare ({ 48000.0, 512, 1 });
        }

        void run (float* left, float* right, int numSamples)
        {
            MasterChain::applyPingPongDelay (left, right, numSamples, lineL, lineR, delayTime, feedback, mix);
        }

        MasterChain::PingPongLine lineL { 384000 };
        MasterChain::PingPongLine lineR { 384000 };
        MasterChain::Smoother delayTime, feedback, mix;
    };

    // One sample of the given height at index at and zeros elsewhere; at must lie below length.
    std::vector<float> impulse (int length, int at = 0, float height = 1.0f)
    {
        std::vector<float> samples ((size_t) length, 0.0f);
        samples[(size_t) at] = height;
        return samples;
    }

    // Starts at phase zero, so sample 0 is exactly 0.
    std::vector<float> sine (int length, float frequency, float sampleRate, float amplitude = 0.5f)
    {
        std::vector<float> samples ((size_t) length);
        for (int i = 0; i < length; ++i)
            samples[(size_t) i] = amplitude * std::sin (juce::MathConstants<float>::twoPi * frequency * (float) i / sampleRate);
        return samples;
    }
}

TEST (Grit, AtZeroPassesEverySampleBitForBit)
{
    auto left = sine (256, 440.0f, 48000.0f, 0.9f);
    auto right = sine (256, 660.0f, 48000.0f, 0.7f);
    const auto originalLeft = left, originalRight = right;

    auto amount = steady (0.0f);
    MasterChain::applyGrit (left.data(), right.data(), 256, amount);

    // Vector equality compares every float exactly, so any processing at amount 0 would fail here.
    EXPECT_EQ (left, originalLeft);
    EXPECT_EQ (right, originalRight);
}

TEST (Grit, AtFullAmountFollowsTheNormalisedCurveAndKeepsFullScale)
{
    std::vector<float> left { 1.0f, -1.0f, 0.3f, -0.05f, 0.0f };
    auto right = left;

    auto amount = steady (1.0f);
    MasterChain::applyGrit (left.data(), right.data(), (int) left.size(), amount);

    // The curve tanh(16x) / tanh(16) maps ±1 to exactly ±1 and 0 to 0; 0.3 becomes tanh(4.8) /
    // tanh(16).
    EXPECT_EQ (left[0], 1.0f);
    EXPECT_EQ (left[1], -1.0f);
    EXPECT_FLOAT_EQ (left[2], std::tanh (16.0f * 0.3f) / std::tanh (16.0f));
    EXPECT_FLOAT_EQ (left[3], std::tanh (16.0f * -0.05f) / std::tanh (16.0f));
    EXPECT_EQ (left[4], 0.0f);
    EXPECT_EQ (right, left);
}

TEST (Grit, DrawsOneAmountPerSampleEvenWhileBelowItsThresholdAndOnAMonoOutput)
{
    auto amount = steady (0.0f);
    // A ramp from 0 to 0.5 over 100 steps moves 0.005 per draw.
    amount.reset (100);
    amount.setTargetValue (0.5f);

    // The first sample draws 0.005 (above the threshold), so the ramp shows in the output.
    auto left = std::vector<float> (60, 0.5f);
    MasterChain::applyGrit (left.data(), nullptr, 60, amount);
    // 60 samples × 0.005 = 0.3, so one value is drawn per sample even with a null right channel.
    EXPECT_NEAR (amount.getCurrentValue(), 0.3f, 1.0e-5f);
    // The drive rises through the block, so the same 0.5 input comes out higher at its end.
    EXPECT_GT (left[59], left[0]);

    // A ramp in steps of 0.000075 stays below the 0.0001 threshold for its first sample only.
    auto tiny = steady (0.0f);
    tiny.reset (100);
    // 0.0075 over 100 steps moves 0.000075 per draw.
    tiny.setTargetValue (0.0075f);
    std::vector<float> samples { 0.5f, 0.5f, 0.5f };
    MasterChain::applyGrit (samples.data(), nullptr, 3, tiny);
    // The first draw, 0.000075, is under the threshold, so sample 0 passes; the second, 0.00015,
    // is over it, so sample 1 is shaped.
    EXPECT_EQ (samples[0], 0.5f);
    EXPECT_NE (samples[1], 0.5f);
    // Three samples draw three values: 3 × 0.000075 = 0.000225.
    EXPECT_NEAR (tiny.getCurrentValue(), 0.000225f, 1.0e-8f);
}

TEST (DelayTime, FollowsTheDivisionTableAtOneHundredAndTwentyBeatsPerMinute)
{
    // At 120 BPM a quarter note lasts 0.5 s, which is 24000 samples at 48 kHz; 1/8T is two thirds
    // of an eighth (8000) and 1/8. is one and a half eighths (18000).
    const struct { float division; double samples; } cases[] = {
        { 0.0f, 6000.0 },  // "1/16"
        { 1.0f, 12000.0 }, // "1/8"
        { 2.0f, 8000.0 },  // "1/8T"
        { 3.0f, 18000.0 }, // "1/8."
        { 4.0f, 24000.0 }, // "1/4"
        { 5.0f, 16000.0 }, // "1/4T"
        { 6.0f, 48000.0 }, // "1/2"
    };

    for (const auto& entry : cases)
        EXPECT_NEAR (MasterChain::delayTimeInSamples (120.0, entry.division, 48000.0), entry.samples, 1.0e-6)
            << "division " << entry.division;
}

TEST (DelayTime, ClampsTempoDivisionAndLength)
{
    // 20 BPM clamps to 30, giving a 2 s quarter of 96000; 300 BPM gives 0.2 s, or 9600; a half
    // note at 30 BPM and 192 kHz would be 768000 and is capped; a sample rate of 0 gives 0, raised
    // to 1.
    const struct { double bpm; float division; double sampleRate; double samples; const char* what; } cases[] = {
        { 20.0, 4.0f, 48000.0, 96000.0, "tempo below 30 counts as 30" },
        { 400.0, 4.0f, 48000.0, 9600.0, "tempo above 300 counts as 300" },
        { 120.0, -3.0f, 48000.0, 6000.0, "division below the table is its first entry" },
        { 120.0, 11.0f, 48000.0, 48000.0, "division above the table is its last entry" },
        { 120.0, 4.9f, 48000.0, 24000.0, "a fractional division is truncated" },
        { 120.0, 4.0f, 0.0, 1.0, "never shorter than one sample" },
        { 30.0, 6.0f, 192000.0, 380000.0, "never longer than 380000 samples" },
    };

    for (const auto& entry : cases)
        EXPECT_NEAR (MasterChain::delayTimeInSamples (entry.bpm, entry.division, entry.sampleRate), entry.samples, 1.0e-6)
            << entry.what;
}

TEST (PingPongDelay, SendsAnImpulseBackAndForthBetweenTheChannels)
{
    // 100-sample delay, 50 % feedback, 100 % mix.
    PingPong delay (100.0f, 50.0f, 100.0f);
    auto left = impulse (400);
    std::vector<float> right (400, 0.0f);
    delay.run (left.data(), right.data(), 400);

    // The first echo returns on its own side, each later one on the other side, fed back.
    EXPECT_FLOAT_EQ (left[0], 1.0f);
    EXPECT_FLOAT_EQ (left[100], 1.0f);
    EXPECT_FLOAT_EQ (right[200], 0.5f);
    EXPECT_FLOAT_EQ (left[300], 0.25f);
    EXPECT_EQ (right[100], 0.0f);
    EXPECT_EQ (left[200], 0.0f);
    EXPECT_EQ (right[300], 0.0f);

    float elsewhere = 0.0f;
    // Sums every sample off the 100-sample grid; a total of exactly 0 means each echo is a single
    // sample.
    for (int i = 1; i < 400; ++i)
        if (i % 100 != 0)
            elsewhere += std::abs (left[(size_t) i]) + std::abs (right[(size_t) i]);
    EXPECT_EQ (elsewhere, 0.0f);
}

TEST (PingPongDelay, OnAMonoOutputFeedsBothLinesFromTheOneChannel)
{
    PingPong delay (100.0f, 50.0f, 100.0f);
    auto mono = impulse (400);
    // With a null right pointer, every echo lands in the one channel and each bounce still halves
    // through the 50 % feedback.
    delay.run (mono.data(), nullptr, 400);

    EXPECT_FLOAT_EQ (mono[100], 1.0f);
    EXPECT_FLOAT_EQ (mono[200], 0.5f);
    EXPECT_FLOAT_EQ (mono[300], 0.25f);
}

TEST (PingPongDelay, KeepsFillingItsLinesAtZeroMixAndPlaysThemWhenTheMixRises)
{
    // Zero feedback and zero mix: the output must equal the dry input while the lines still record
    // it.
    PingPong delay (100.0f, 0.0f, 0.0f);
    auto left = impulse (50, 10);
    auto right = impulse (50, 20, 0.5f);
    const auto dry = left;
    delay.run (left.data(), right.data(), 50);
    EXPECT_EQ (left, dry);

    // Raising the mix between calls shows what the lines stored at mix 0: each echo arrives 100
    // samples after its impulse, counted from the start of the earlier 50-sample block.
    delay.mix.setCurrentAndTargetValue (100.0f);
    std::vector<float> laterLeft (100, 0.0f), laterRight (100, 0.0f);
    delay.run (laterLeft.data(), laterRight.data(), 100);
    EXPECT_FLOAT_EQ (laterLeft[60], 1.0f);  // 10 + 100 - 50
    EXPECT_FLOAT_EQ (laterRight[70], 0.5f); // 20 + 100 - 50
}

TEST (PingPongDelay, GlidesItsTimeSampleBySample)
{
    // Gliding from 400 to 200 samples over 400 samples: the read position runs at 1.5 times
    // the write speed, so the echoes play faster (higher) while the time changes.
    PingPong delay (400.0f, 0.0f, 100.0f);
    // The ramp goes from 400 to 200 over 400 draws, 0.5 samples shorter per draw, then holds at
    // 200.
    delay.delayTime.reset (400);
    delay.delayTime.setTargetValue (200.0f);

    std::vector<float> left (800, 0.0f), right (800, 0.0f);
    left[100] = 1.0f;
    delay.run (left.data(), right.data(), 800);

    // i - d(i) = 100 with d(i) = 400 - 0.5 (i + 1) gives i = 333.
    const auto echo = std::max_element (left.begin() + 101, left.end()) - left.begin();
    EXPECT_EQ (echo, 333);
    // At i = 333 the delay is 400 - 0.5 × 334 = 233, and 333 - 233 = 100 falls exactly on the
    // impulse, so the echo keeps full height.
    EXPECT_FLOAT_EQ (left[333], 1.0f);
    // 800 draws run past the 400-step ramp, so the delay has settled at 200.
    EXPECT_FLOAT_EQ (delay.delayTime.getCurrentValue(), 200.0f);
}

TEST (Chorus, DoesNotRunAtOneTenthOfAPercentOrBelow)
{
    juce::dsp::Chorus<float> chorus;
    chorus.prepare ({ 48000.0, 512, 2 });
    auto left = sine (512, 220.0f, 48000.0f);
    auto right = sine (512, 330.0f, 48000.0f);
    const auto originalLeft = left, originalRight = right;

    for (const auto percent : { 0.0f, 0.1f })
    {
        // The last argument is the block size the chorus was prepared for; the next test passes a
        // smaller one to make applyChorus split a long block.
        MasterChain::applyChorus (chorus, left.data(), right.data(), 512, percent, 512);
        EXPECT_EQ (left, originalLeft) << percent;
        EXPECT_EQ (right, originalRight) << percent;
    }

    // At 50 % both channels change.
    MasterChain::applyChorus (chorus, left.data(), right.data(), 512, 50.0f, 512);
    EXPECT_NE (left, originalLeft);
    EXPECT_NE (right, originalRight);
}

TEST (Chorus, TakesBlocksLongerThanPreparedInPiecesWithTheSameResult)
{
    constexpr int length = 5000;
    // whole is prepared for all 5000 samples at once and pieces for 256, so pieces is fed in
    // slices of 256; the two results must agree within 1e-6 at every sample.
    juce::dsp::Chorus<float> whole, pieces;
    whole.prepare ({ 48000.0, (juce::uint32) length, 2 });
    pieces.prepare ({ 48000.0, 256, 2 });

    auto wholeLeft = sine (length, 220.0f, 48000.0f), wholeRight = sine (length, 330.0f, 48000.0f);
    auto piecesLeft = wholeLeft, piecesRight = wholeRight;

    MasterChain::applyChorus (whole, wholeLeft.data(), wholeRight.data(), length, 60.0f, length);
    MasterChain::applyChorus (pieces, piecesLeft.data(), piecesRight.data(), length, 60.0f, 256);

    for (int i = 0; i < length; ++i)
    {
        ASSERT_NEAR (piecesLeft[(size_t) i], wholeLeft[(size_t) i], 1.0e-6f) << i;
        ASSERT_NEAR (piecesRight[(size_t) i], wholeRight[(size_t) i], 1.0e-6f) << i;
    }

    // One channel through a chorus prepared for two, as on a mono output.
    auto mono = sine (length, 220.0f, 48000.0f);
    // Only finiteness is checked for one channel through the two-channel chorus.
    MasterChain::applyChorus (pieces, mono.data(), nullptr, length, 60.0f, 256);
    for (const auto sample : mono)
        ASSERT_TRUE (std::isfinite (sample));
}

TEST (Reverb, AtZeroMixLeavesTheSignalUntouchedAndAboveItsThresholdRunsWithFullDry)
{
    juce::Reverb reverb;
    reverb.setSampleRate (48000.0);
    auto left = impulse (2048), right = impulse (2048, 5, 0.5f);
    const auto originalLeft = left, originalRight = right;

    // 0.1 % gives a wet level of 0.00085, below the 0.001 at which the reverb starts.
    for (const auto percent : { 0.0f, 0.1f })
    {
        MasterChain::applyReverb (reverb, left.data(), right.data(), 2048, 45.0f, percent);
        EXPECT_EQ (left, originalLeft) << percent;
        EXPECT_EQ (right, originalRight) << percent;
    }

    // Size 80 % gives roomSize 0.8, and mix 40 % gives wetLevel 40 × 0.0085 = 0.34, the same
    // factor that puts 0.1 % at 0.00085; dryLevel stays 1, and damping reads 0.35 at this setting.
    MasterChain::applyReverb (reverb, left.data(), right.data(), 2048, 80.0f, 40.0f);
    const auto parameters = reverb.getParameters();
    EXPECT_FLOAT_EQ (parameters.roomSize, 0.8f);
    EXPECT_FLOAT_EQ (parameters.damping, 0.35f);
    EXPECT_FLOAT_EQ (parameters.wetLevel, 0.34f);
    EXPECT_EQ (parameters.dryLevel, 1.0f);
    EXPECT_EQ (parameters.width, 1.0f);
    EXPECT_EQ (parameters.freezeMode, 0.0f);

    // Energy after sample 1000 shows the reverb ran and rang well past the impulse.
    float tail = 0.0f;
    for (int i = 1000; i < 2048; ++i)
        tail += std::abs (left[(size_t) i]);
    EXPECT_GT (tail, 0.0f);

    auto mono = impulse (2048);
    // 0.2 % gives 0.2 × 0.0085 = 0.0017, above 0.001, so the reverb runs on the single channel and
    // changes it.
    MasterChain::applyReverb (reverb, mono.data(), nullptr, 2048, 80.0f, 0.2f);
    EXPECT_NE (mono, impulse (2048));
}

TEST (WidthGainAndClip, WidthZeroKeepsTheImageAndWidthHundredDoublesTheSide)
{
    // For 0.3 and 0.1 the mid is 0.2 and the side 0.1; width 100 doubles the side to 0.2, giving
    // 0.4 and 0.0; width 50 scales it by 1.5 to 0.15, giving 0.35 and 0.05; each result then goes
    // through tanh.
    const struct { float width; float left; float right; } cases[] = {
        { 0.0f, 0.3f, 0.1f },   // mid 0.2, side 0.1
        { 100.0f, 0.4f, 0.0f }, // side doubled to 0.2
        { 50.0f, 0.35f, 0.05f },
    };

    for (const auto& entry : cases)
    {
        float left[] = { 0.3f }, right[] = { 0.1f };
        auto width = steady (entry.width), gain = steady (1.0f);
        MasterChain::applyWidthGainAndClip (left, right, 1, width, gain);
        EXPECT_NEAR (left[0], std::tanh (entry.left), 1.0e-6f) << entry.width;
        EXPECT_NEAR (right[0], std::tanh (entry.right), 1.0e-6f) << entry.width;
    }
}

TEST (WidthGainAndClip, AppliesGainBeforeTheClipAndIgnoresWidthOnAMonoOutput)
{
    float left[] = { 0.25f, -0.25f }, right[] = { 0.25f, -0.25f };
    // Gain 2 is applied before the tanh: 0.25 becomes tanh(0.5), not 2 × tanh(0.25).
    auto width = steady (0.0f), gain = steady (2.0f);
    MasterChain::applyWidthGainAndClip (left, right, 2, width, gain);
    EXPECT_FLOAT_EQ (left[0], std::tanh (0.5f));
    EXPECT_FLOAT_EQ (right[1], std::tanh (-0.5f));

    float mono[] = { 0.3f, 0.3f, 0.3f, 0.3f };
    auto rampingWidth = steady (0.0f);
    // Width ramps from 0 to 100 over these four samples, yet every mono sample is plain tanh(0.3);
    // the smoother still advances all four steps to reach 100.
    rampingWidth.reset (4);
    rampingWidth.setTargetValue (100.0f);
    auto unity = steady (1.0f);
    MasterChain::applyWidthGainAndClip (mono, nullptr, 4, rampingWidth, unity);
    for (const auto sample : mono)
        EXPECT_FLOAT_EQ (sample, std::tanh (0.3f));
    EXPECT_EQ (rampingWidth.getCurrentValue(), 100.0f);
}

TEST (WidthGainAndClip, KeepsEveryOutputFiniteAndWithinFullScale)
{
    // Inputs far beyond full scale, float max included, must still come out finite and within ±1
    // after width 100 and about +12 dB of gain.
    float left[] = { 1.0e5f, -1.0e5f, 3.0f, std::numeric_limits<float>::max(), 0.7f };
    float right[] = { -1.0e5f, 1.0e5f, -3.0f, 0.0f, -0.7f };
    auto width = steady (100.0f), gain = steady (3.98f); // +12 dB
    MasterChain::applyWidthGainAndClip (left, right, 5, width, gain);

    for (int i = 0; i < 5; ++i)
    {
        EXPECT_TRUE (std::isfinite (left[i]) && std::isfinite (right[i])) << i;
        // tanh comes within one float step of 1 only for inputs far outside the signal range;
        // in single precision it then rounds to exactly 1.
        EXPECT_LE (std::abs (left[i]), 1.0f) << i;
        EXPECT_LE (std::abs (right[i]), 1.0f) << i;
    }
}
