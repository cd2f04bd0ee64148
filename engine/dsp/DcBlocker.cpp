#include "engine/dsp/DcBlocker.h"

void DcBlocker::prepare (double sampleRate) noexcept
{
    const auto rate = sampleRate > 0.0 ? sampleRate : 44100.0;
    pole = static_cast<float> (std::exp (-juce::MathConstants<double>::twoPi * cutoffHz / rate));
    gain = (1.0f + pole) * 0.5f;
    reset();
}

void DcBlocker::reset() noexcept
{
    std::fill (std::begin (lastInput), std::end (lastInput), 0.0f);
    std::fill (std::begin (lastOutput), std::end (lastOutput), 0.0f);
}

void DcBlocker::process (float* left, float* right, int numSamples) noexcept
{
    processChannel (left, numSamples, 0);

    if (right != nullptr)
        processChannel (right, numSamples, 1);
}

void DcBlocker::processChannel (float* samples, int numSamples, int channel) noexcept
{
    auto x1 = lastInput[channel];
    auto y1 = lastOutput[channel];

    for (int i = 0; i < numSamples; ++i)
    {
        const auto x = samples[i];
        auto y = gain * (x - x1) + pole * y1;

        // A tail decaying towards zero would otherwise end in denormals, which cost far more
        // than this test; -300 dB is silence.
        if (std::abs (y) < 1.0e-15f)
            y = 0.0f;

        samples[i] = y;
        x1 = x;
        y1 = y;
    }

    lastInput[channel] = x1;
    lastOutput[channel] = y1;
}
