#pragma once

#include <juce_core/juce_core.h>

// One LFO's settings as the parameter tree holds them: rate in Hz, shape and division as
// raw choice indices, sync on above 0.5.
struct LfoSettings
{
    float rate = 1.0f;
    float shape = 0.0f;
    float sync = 0.0f;
    float division = 0.0f;
};

// The host's transport as block processing last saw it.
struct HostTransport
{
    float bpm = 120.0f;
    double ppq = -1.0; // negative: the host reports no beat position
    bool playing = false;
};

namespace LfoShape
{
enum
{
    sine = 0,
    triangle,
    saw,
    square,
    sampleAndHold
};
}

// Quarter notes per LFO cycle for a division choice, which is truncated and clamped to 0..8.
double lfoBeatsPerCycle (float division) noexcept;

// The LFO's output at a phase in [0, 1); shapes outside the list give the hold value.
float lfoValue (float shape, double phase, float hold) noexcept;

// Moves one LFO on by a sub-block of numSamples and returns its value there. A synced LFO
// follows the host's beat position while the host plays and reports one (so every voice
// shares its phase); otherwise it runs on at the tempo rate. A free LFO runs at
// rate x rateFactor. Whenever the phase wraps or jumps back, a new hold value is drawn.
// positionInBlock is where the sub-block starts within the host's block, in samples.
float advanceLfo (double& phase, float& hold, const LfoSettings& settings, float rateFactor,
                  const HostTransport& transport, int positionInBlock, int numSamples,
                  double sampleRate, juce::Random& random) noexcept;
