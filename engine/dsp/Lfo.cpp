/*
 * Turns one LFO's settings and the host's transport into a phase in [0, 1) and an output value.
 * advanceLfo finds the next phase from the host's beat position, from the tempo, or from a free
 * rate. It wraps that phase, draws a new hold value when the phase goes backwards, and passes it
 * to lfoValue to shape it. The caller owns phase and hold and passes the same pair back at every
 * sub-block.
 */
#include "engine/dsp/Lfo.h"

#include <cmath>

double lfoBeatsPerCycle (float division) noexcept
{
    //                                 1/1  1/2  1/4  1/8  1/16  1/32   1/4T       1/8T       1/16T
    static constexpr double beats[] = { 4.0, 2.0, 1.0, 0.5, 0.25, 0.125, 2.0 / 3.0, 1.0 / 3.0, 1.0 / 6.0 };
    // A division of 2.7 truncates to index 2, one beat per cycle; anything above 8 lands on 1/16T.
    return beats[juce::jlimit (0, 8, static_cast<int> (division))];
}

float lfoValue (float shape, double phase, float hold) noexcept
{
    // The shape is truncated, so 3.9 is still square; sampleAndHold and unknown indices fall to
    // the default.
    switch (static_cast<int> (shape))
    {
        case LfoShape::sine:     return std::sin (juce::MathConstants<float>::twoPi * static_cast<float> (phase));
        // Gives +1 at phase 0, 0 at 0.25 and -1 at 0.5.
        case LfoShape::triangle: return static_cast<float> (4.0 * std::abs (phase - 0.5) - 1.0);
        case LfoShape::saw:      return static_cast<float> (2.0 * phase - 1.0);
        case LfoShape::square:   return phase < 0.5 ? 1.0f : -1.0f;
        default:                 return hold;
    }
}

float advanceLfo (double& phase, float& hold, const LfoSettings& settings, float rateFactor,
                  const HostTransport& transport, int positionInBlock, int numSamples,
                  double sampleRate, juce::Random& random) noexcept
{
    double next;

    if (settings.sync > 0.5f)
    {
        const auto beats = lfoBeatsPerCycle (settings.division);
        const auto beatsPerSecond = static_cast<double> (transport.bpm) / 60.0;

        // Worked case: 120 bpm is 2 beats/s, so 4410 samples at 44100 Hz add 0.2 beats to a ppq of
        // 3.0; over one beat per cycle, 3.2 wraps to 0.2.
        if (transport.playing && transport.ppq >= 0.0)
            next = (positionInBlock / sampleRate * beatsPerSecond + transport.ppq) / beats;
        else
            next = phase + beatsPerSecond / beats * numSamples / sampleRate;
    }
    else
    {
        // rateFactor is the matrix's multiplier; 1 leaves the knob's rate as it is.
        const float rate = settings.rate * rateFactor;
        next = phase + static_cast<double> (rate) * numSamples / sampleRate;
    }

    // A host reporting a non-finite tempo or position must not leave the phase undefined.
    if (! std::isfinite (next))
        next = phase;

    // Negative values wrap too: -0.25 becomes 0.75.
    next -= std::floor (next);

    // The tolerance keeps a locked LFO from redrawing on rounding noise in the host's position.
    if (next < phase - 0.000001)
        hold = 2.0f * random.nextFloat() - 1.0f;

    phase = next;
    return lfoValue (settings.shape, next, hold);
}
