#pragma once

#include <array>

// What the matrix adds to one oscillator for one sub-block.
struct OscillatorOffsets
{
    float position = 0.0f; // table position, on the 0..1 scale
    float pitch = 0.0f;    // semitones
    float level = 0.0f;    // fraction of the level setting
    float warp = 0.0f;     // warp amount, on the 0..1 scale
};

// A voice's matrix result for one sub-block; all zero when no slot is active.
struct ModulationOffsets
{
    OscillatorOffsets oscillator[2];
    float cutoff = 0.0f;    // octaves
    float resonance = 0.0f; // on the 0..1 scale
    float pan = 0.0f;       // -1 left .. +1 right
};

// The sources, numbered as the slots' source choices.
namespace ModulationSource
{
enum
{
    off = 0,
    modEnvelope,
    lfo1,
    lfo2,
    velocity,
    modWheel,
    keytrack,
    random,
    count
};
}

// The destinations, numbered as the slots' destination choices.
namespace ModulationDestination
{
enum
{
    off = 0,
    oscillator1Position,
    oscillator2Position,
    oscillator1Pitch,
    oscillator2Pitch,
    cutoff,
    resonance,
    oscillator1Level,
    oscillator2Level,
    pan,
    oscillator1Warp,
    oscillator2Warp,
    lfo1Rate
};
}

using ModulationSourceValues = std::array<float, ModulationSource::count>;

// One slot as the parameter tree holds it: the two choices as raw item indices, the amount
// in percent (-100..100).
struct MatrixSlot
{
    float source = 0.0f;
    float destination = 0.0f;
    float amount = 0.0f;
};

constexpr int numMatrixSlots = 6;
using MatrixSlots = std::array<MatrixSlot, numMatrixSlots>;

// The eight source values of a sub-block; "Off" is always 0.
ModulationSourceValues gatherModulationSources (float modEnvelope, float lfo1, float lfo2, float velocity,
                                                float modWheel, int note, float noteRandom) noexcept;

// Applies the slots in order. Slots aimed at the same destination add up; those aimed at
// LFO 1's rate multiply into lfo1RateScale, which LFO 1 only uses in the next sub-block.
ModulationOffsets evaluateMatrix (const MatrixSlots& slots, const ModulationSourceValues& sources,
                                  float& lfo1RateScale) noexcept;
