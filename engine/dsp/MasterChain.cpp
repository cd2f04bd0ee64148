/*
 * The in-place steps of the master chain. Each step takes raw channel pointers and treats a null
 * right pointer as a mono output. The smoothed steps draw their values sample by sample, so
 * parameter changes glide within a block. delayTimeInSamples only converts a tempo and a division
 * to a length; it does not touch the delay lines.
 */
#include "engine/dsp/MasterChain.h"

namespace MasterChain
{

double delayTimeInSamples (double beatsPerMinute, float division, double sampleRate) noexcept
{
    const auto tempo = juce::jlimit (minimumTempo, maximumTempo, beatsPerMinute);
    // Limited before the truncation so that no out-of-range value is ever converted.
    const auto index = static_cast<int> (juce::jlimit (0.0f, float (numDelayDivisions - 1), division));
    // At 120 bpm, division 3 (1/8., 0.75 beats) and 48000 Hz, this is 0.5 s × 0.75 × 48000 = 18000
    // samples.
    const auto samples = 60.0 / tempo * delayBeats[index] * sampleRate;
    // At 30 bpm, 1/2 and 192 kHz the raw 768000 samples are cut to maximumDelayTime.
    return juce::jlimit (1.0, maximumDelayTime, samples);
}

void applyGrit (float* left, float* right, int numSamples, Smoother& amount) noexcept
{
    // The normaliser changes only while the amount glides, so it is worked out only then.
    float lastK = 0.0f, normaliser = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        // Drawn before the skip test, so the smoother keeps moving while the amount is negligible.
        const auto g = amount.getNextValue();

        if (g <= 0.0001f)
            continue;

        // The drive runs from 1 at no amount to 16 at full.
        const auto k = 15.0f * g + 1.0f;

        // Dividing by tanh (k) keeps full scale at full scale for every amount.
        if (k != lastK)
        {
            normaliser = std::tanh (k);
            lastK = k;
        }

        // The normalised tanh is blended with the dry sample by g: at g = 1, a sample of 0.1
        // becomes tanh (1.6) / tanh (16), about 0.92.
        const auto saturate = [g, k, normaliser] (float x) { return (std::tanh (k * x) / normaliser - x) * g + x; };

        left[i] = saturate (left[i]);

        if (right != nullptr)
            right[i] = saturate (right[i]);
    }
}

void applyChorus (juce::dsp::Chorus<float>& chorus, float* left, float* right, int numSamples,
                  float chorusPercent, int maximumBlockSize) noexcept
{
    // The mix is passed on before the early return, so the chorus holds the latest value whenever
    // it next runs.
    chorus.setMix (chorusPercent * 0.01f);

    if (chorusPercent <= 0.1f)
        return;

    // For mono the block uses only the first pointer, so the null right one is never read.
    float* channels[] = { left, right };
    const juce::dsp::AudioBlock<float> block (channels, right != nullptr ? 2 : 1, static_cast<size_t> (numSamples));
    // jmax keeps a zero or negative maximum from stalling the loop; 1000 samples with a maximum of
    // 512 go through as 512 then 488.
    const auto pieceLength = juce::jmax (1, maximumBlockSize);

    for (int start = 0; start < numSamples; start += pieceLength)
    {
        auto piece = block.getSubBlock (static_cast<size_t> (start),
                                        static_cast<size_t> (juce::jmin (pieceLength, numSamples - start)));
        chorus.process (juce::dsp::ProcessContextReplacing<float> (piece));
    }
}

void applyPingPongDelay (float* left, float* right, int numSamples,
                         PingPongLine& lineL, PingPongLine& lineR,
                         Smoother& delayTime, Smoother& feedbackPercent, Smoother& mixPercent) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto d = delayTime.getNextValue();
        lineL.setDelay (d);
        lineR.setDelay (d);

        const auto fb = feedbackPercent.getNextValue() * 0.01f;
        const auto mix = mixPercent.getNextValue() * 0.01f;

        const auto inL = left[i];
        // For mono, both lines take the left input, and only the left line's echo is heard.
        const auto inR = right != nullptr ? right[i] : inL;

        // Read before write, so a delay of d samples returns the input of d samples ago.
        const auto yl = lineL.popSample (0);
        const auto yr = lineR.popSample (0);

        // Each line is fed from the other line's output, so echoes alternate sides.
        lineL.pushSample (0, inL + yr * fb);
        lineR.pushSample (0, inR + yl * fb);

        // The dry signal stays at full level and the echo is added on top.
        left[i] = inL + yl * mix;

        if (right != nullptr)
            right[i] = inR + yr * mix;
    }
}

void applyReverb (juce::Reverb& reverb, float* left, float* right, int numSamples,
                  float sizePercent, float mixPercent) noexcept
{
    juce::Reverb::Parameters parameters;
    parameters.roomSize = sizePercent * 0.01f;
    parameters.damping = 0.35f;
    // At a mix of 100 % the wet level is 0.85.
    parameters.wetLevel = mixPercent * 0.01f * 0.85f;
    parameters.dryLevel = 1.0f;
    parameters.width = 1.0f;
    parameters.freezeMode = 0.0f;
    reverb.setParameters (parameters);

    // Below a mix of about 0.12 % the reverb is skipped, though it still takes the new parameters.
    if (parameters.wetLevel <= 0.001f)
        return;

    if (right != nullptr)
        reverb.processStereo (left, right, numSamples);
    else
        reverb.processMono (left, numSamples);
}

void applyWidthGainAndClip (float* left, float* right, int numSamples,
                            Smoother& widthPercent, Smoother& gain) noexcept
{
    if (right == nullptr)
    {
        // A single channel has no side signal; the width still moves on with the block.
        widthPercent.skip (numSamples);

        for (int i = 0; i < numSamples; ++i)
            left[i] = std::tanh (left[i] * gain.getNextValue());

        return;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        const auto s = widthPercent.getNextValue();
        const auto G = gain.getNextValue();

        const auto mid = (left[i] + right[i]) * 0.5f;
        // At width 0 the side is kept as it is and left and right pass unchanged before the gain;
        // 100 doubles the side and -100 removes it, giving mono.
        const auto side = (left[i] - right[i]) * 0.5f * (1.0f + s * 0.01f);
        left[i] = std::tanh ((mid + side) * G);
        right[i] = std::tanh ((mid - side) * G);
    }
}

void limitToFullScale (float* left, float* right, int numSamples) noexcept
{
    // This is a hard clip, applied after tanh and the DC blocker.
    juce::FloatVectorOperations::clip (left, left, -1.0f, 1.0f, numSamples);

    if (right != nullptr)
        juce::FloatVectorOperations::clip (right, right, -1.0f, 1.0f, numSamples);
}

} // namespace MasterChain
