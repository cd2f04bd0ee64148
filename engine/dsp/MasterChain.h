#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

// The steps of the master chain that follows the voices: grit, a DC blocker (its own
// class), chorus, ping-pong delay, reverb, then width, gain and soft clip, a second DC
// blocker and the limit to full scale. Each step works in place on the block's left
// channel and, when the output is stereo, its right one (nullptr for a mono output), and
// owns nothing: the smoothers, lines and effects belong to the processor, which calls
// the steps in this order once per block.
namespace MasterChain
{
    using Smoother = juce::SmoothedValue<float>;
    using PingPongLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear>;

    // Echo lengths in quarter notes, indexed by the delay division choice:
    // "1/16", "1/8", "1/8T", "1/8.", "1/4", "1/4T", "1/2".
    inline constexpr double delayBeats[] = { 0.25, 0.5, 1.0 / 3.0, 0.75, 1.0, 2.0 / 3.0, 2.0 };
    inline constexpr int numDelayDivisions = 7;

    inline constexpr double minimumTempo = 30.0;
    inline constexpr double maximumTempo = 300.0;
    // Kept below the lines' 384000 samples so that the interpolation never reads past them.
    inline constexpr double maximumDelayTime = 380000.0;

    // The echo time in samples for a tempo in beats per minute and a delay division choice.
    double delayTimeInSamples (double beatsPerMinute, float division, double sampleRate) noexcept;

    // Saturation blended in by the smoothed amount 0..1; draws one amount per sample.
    void applyGrit (float* left, float* right, int numSamples, Smoother& amount) noexcept;

    // Sets the chorus mix every block but runs the chorus only above 0.1 %. The chorus was
    // prepared for blocks of maximumBlockSize samples, so longer blocks go through in pieces.
    void applyChorus (juce::dsp::Chorus<float>& chorus, float* left, float* right, int numSamples,
                      float chorusPercent, int maximumBlockSize) noexcept;

    // Tempo-synced ping-pong echo: each line is fed from its own channel plus the other
    // line's output. Runs whatever the mix, so the lines always hold the recent past.
    void applyPingPongDelay (float* left, float* right, int numSamples,
                             PingPongLine& lineL, PingPongLine& lineR,
                             Smoother& delayTime, Smoother& feedbackPercent, Smoother& mixPercent) noexcept;

    // Sets the reverb's parameters every block; runs it only when its wet level is audible.
    void applyReverb (juce::Reverb& reverb, float* left, float* right, int numSamples,
                      float sizePercent, float mixPercent) noexcept;

    // Mid/side width (width in percent), output gain as a linear factor, then tanh.
    void applyWidthGainAndClip (float* left, float* right, int numSamples,
                                Smoother& widthPercent, Smoother& gain) noexcept;

    // Keeps every sample within -1..1 after the output's DC blocker, which may shift a
    // clipped peak past full scale by the offset it removes.
    void limitToFullScale (float* left, float* right, int numSamples) noexcept;
}
