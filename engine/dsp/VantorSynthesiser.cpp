/*
 * Picks the voice that a new note takes over. It collects up to maximumVoices voices able to play
 * the sound into a fixed member array and records the lowest and highest held notes. It sorts the
 * candidates oldest first, then returns the first match from a series of ever looser tests.
 */
#include "engine/dsp/VantorSynthesiser.h"

#include <algorithm>

juce::SynthesiserVoice* VantorSynthesiser::findVoiceToSteal (juce::SynthesiserSound* soundToPlay,
                                                            int,
                                                            int midiNoteNumber) const
{
    // Re-use the oldest notes first; protect the lowest and the highest held notes unless
    // nothing else is left. Released notes are not protected.
    juce::SynthesiserVoice* low = nullptr;
    juce::SynthesiserVoice* top = nullptr;
    int count = 0;

    // Voices past maximumVoices are never looked at, so writes stay inside candidates.
    for (int i = 0; i < getNumVoices() && count < maximumVoices; ++i)
    {
        auto* voice = getVoice (i);
        if (! voice->canPlaySound (soundToPlay))
            continue;

        // candidates is reused at every call and is mutable only because this method is const.
        candidates[(size_t) count++] = voice;

        if (! voice->isPlayingButReleased())
        {
            const auto note = voice->getCurrentlyPlayingNote();
            if (low == nullptr || note < low->getCurrentlyPlayingNote())
                low = voice;
            if (top == nullptr || note > top->getCurrentlyPlayingNote())
                top = voice;
        }
    }

    const auto begin = candidates.begin();
    const auto end = begin + count;
    // Oldest first, so each find_if below returns the oldest voice that matches.
    std::sort (begin, end, [] (const juce::SynthesiserVoice* a, const juce::SynthesiserVoice* b) { return a->wasStartedBefore (*b); });

    // With a single note sounding, the lowest note takes precedence.
    if (top == low)
        top = nullptr;

    const auto oldestWhere = [&] (auto&& condition) -> juce::SynthesiserVoice*
    {
        const auto found = std::find_if (begin, end, condition);
        return found != end ? *found : nullptr;
    };
    const auto unprotected = [&] (const juce::SynthesiserVoice* voice) { return voice != low && voice != top; };

    // The same note is re-used first, even when it is protected; then released voices; then voices
    // with the key up; then any unprotected voice.
    if (auto* voice = oldestWhere ([&] (auto* v) { return v->getCurrentlyPlayingNote() == midiNoteNumber; }))
        return voice;
    if (auto* voice = oldestWhere ([&] (auto* v) { return unprotected (v) && v->isPlayingButReleased(); }))
        return voice;
    if (auto* voice = oldestWhere ([&] (auto* v) { return unprotected (v) && ! v->isKeyDown(); }))
        return voice;
    if (auto* voice = oldestWhere (unprotected))
        return voice;

    // Only protected voices are left, so the top note gives way before the low one; with no
    // candidate at all this returns nullptr.
    return top != nullptr ? top : low;
}
