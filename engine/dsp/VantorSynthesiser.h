#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

// juce::Synthesiser with its own voice-stealing heuristic unchanged, but without the heap:
// JUCE 7.0.5's version empties its candidate array with clear(), which frees the storage,
// and so allocates again on the audio thread at every steal.
class VantorSynthesiser : public juce::Synthesiser
{
public:
    static constexpr int maximumVoices = 8;

protected:
    juce::SynthesiserVoice* findVoiceToSteal (juce::SynthesiserSound* soundToPlay,
                                              int midiChannel,
                                              int midiNoteNumber) const override;

private:
    mutable std::array<juce::SynthesiserVoice*, maximumVoices> candidates {};
};
