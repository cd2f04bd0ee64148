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
    std::fill (std::begin (memory), std::end (memory), Memory {});
}

void DcBlocker::process (float* left, float* right, int numSamples) noexcept
{
    // Copies, so that the loops keep them in registers instead of reloading them around
    // every store into the buffer; the two channels' recursions run side by side.
    auto l = memory[0];
    auto r = memory[1];

    if (right == nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
            left[i] = l.next (left[i], gain, pole);
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
        {
            left[i] = l.next (left[i], gain, pole);
            right[i] = r.next (right[i], gain, pole);
        }
    }

    // A tail dying away would reach denormals some 70000 samples after falling below
    // 1e-15 (-300 dB, silence), so flushing it once per block keeps any real block clear
    // of them, even without the processor's flush-to-zero mode.
    for (auto* channel : { &l, &r })
        if (std::abs (channel->output) < 1.0e-15f)
            channel->output = 0.0f;

    memory[0] = l;
    memory[1] = r;
}
