/*
 * Builds a voice's modulation source values for a sub-block and folds the six slots into offsets.
 * gatherModulationSources puts each input at its ModulationSource index and leaves off at zero.
 * evaluateMatrix reads the source each slot names, scales it by the slot's percent amount, and
 * adds it to the destination's offset in that destination's own unit. The LFO 1 rate factor comes
 * back through lfo1RateScale rather than in the offsets.
 */
#include "engine/dsp/ModulationMatrix.h"

#include <juce_core/juce_core.h>

#include <cmath>

ModulationSourceValues gatherModulationSources (float modEnvelope, float lfo1, float lfo2, float velocity,
                                                float modWheel, int note, float noteRandom) noexcept
{
    ModulationSourceValues sources {};
    sources[ModulationSource::modEnvelope] = modEnvelope;
    sources[ModulationSource::lfo1] = lfo1;
    sources[ModulationSource::lfo2] = lfo2;
    sources[ModulationSource::velocity] = velocity;
    sources[ModulationSource::modWheel] = modWheel;
    // Two octaves either side of middle C span the whole range.
    sources[ModulationSource::keytrack] = juce::jlimit (-1.0f, 1.0f, static_cast<float> (note - 60) / 24.0f);
    sources[ModulationSource::random] = noteRandom;
    return sources;
}

ModulationOffsets evaluateMatrix (const MatrixSlots& slots, const ModulationSourceValues& sources,
                                  float& lfo1RateScale) noexcept
{
    ModulationOffsets offsets;
    // Starts at 1, so with no rate slot the LFO's rate is unchanged.
    float rateFactor = 1.0f;

    for (const auto& slot : slots)
    {
        const auto source = static_cast<int> (slot.source);
        const auto destination = static_cast<int> (slot.destination);

        // Off, or a negative index, skips the slot.
        if (source <= ModulationSource::off || destination <= ModulationDestination::off)
            continue;

        // Indices past the end read the last source. An amount of 50 % on a velocity of 0.8 gives
        // v = 0.4.
        const auto v = slot.amount * sources[static_cast<size_t> (juce::jmin (source, ModulationSource::count - 1))] * 0.01f;

        switch (destination)
        {
            case ModulationDestination::oscillator1Position: offsets.oscillator[0].position += v; break;
            case ModulationDestination::oscillator2Position: offsets.oscillator[1].position += v; break;
            // At v = 0.5 this adds 12 semitones.
            case ModulationDestination::oscillator1Pitch:    offsets.oscillator[0].pitch += 24.0f * v; break;
            case ModulationDestination::oscillator2Pitch:    offsets.oscillator[1].pitch += 24.0f * v; break;
            // At full depth the cutoff moves by four octaves.
            case ModulationDestination::cutoff:              offsets.cutoff += 4.0f * v; break;
            case ModulationDestination::resonance:           offsets.resonance += v; break;
            case ModulationDestination::oscillator1Level:    offsets.oscillator[0].level += v; break;
            case ModulationDestination::oscillator2Level:    offsets.oscillator[1].level += v; break;
            case ModulationDestination::pan:                 offsets.pan += v; break;
            case ModulationDestination::oscillator1Warp:     offsets.oscillator[0].warp += v; break;
            case ModulationDestination::oscillator2Warp:     offsets.oscillator[1].warp += v; break;
            // Two octaves of rate either way at full depth.
            case ModulationDestination::lfo1Rate:            rateFactor *= std::exp2 (2.0f * v); break;
            // Indices past lfo1Rate add nothing.
            default: break;
        }
    }

    // Two slots giving v = 0.5 each yield 2 × 2 = 4, two octaves faster.
    lfo1RateScale = rateFactor;
    return offsets;
}
