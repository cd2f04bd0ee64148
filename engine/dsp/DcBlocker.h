#pragma once

#include <juce_core/juce_core.h>

// A first-order high-pass a few hertz low that takes a steady offset out of the master
// chain. A symmetric saturator turns a tone and its octave into a waveform with a mean;
// left there it wastes headroom, drives the soft clip unevenly, thumps when notes start and
// stop, and the reverb's feedback combs would raise it further.
//
//     y[n] = (1 + R) / 2 * (x[n] - x[n-1]) + R * y[n-1],   R = exp (-2 pi fc / fs)
//
// The (1 + R) / 2 factor gives exactly unity gain at the Nyquist frequency; at 40 Hz the
// loss is under 0.07 dB.
class DcBlocker
{
public:
    static constexpr double cutoffHz = 5.0;
    static constexpr int maximumChannels = 2;

    // Usable before any preparation, at 44100 Hz.
    DcBlocker() noexcept { prepare (44100.0); }

    // Follows a new sample rate and forgets the past.
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    // In place on the left channel and, for a stereo output, the right one (nullptr for mono),
    // each with its own memory.
    void process (float* left, float* right, int numSamples) noexcept;

    float getPole() const noexcept { return pole; }

private:
    // What one channel remembers of its last sample.
    struct Memory
    {
        float input = 0.0f;
        float output = 0.0f;

        float next (float x, float gain, float pole) noexcept
        {
            output = gain * (x - input) + pole * output;
            input = x;
            return output;
        }
    };

    float pole = 0.0f;
    float gain = 1.0f;
    Memory memory[maximumChannels];
};
