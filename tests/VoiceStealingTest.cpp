/*
 * Feeds one seeded random stream of note-ons, note-offs and sustain-pedal toggles to a
 * juce::Synthesiser and to a VantorSynthesiser. Each has a single sound that accepts every note
 * and eight voices. After each event, every voice index must hold the same note in both. With 24
 * notes against 8 voices, stealing happens often, so any difference in which voice gets chosen
 * shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include "engine/dsp/VantorSynthesiser.h"

// The allocation-free stealing must pick exactly the voice that JUCE's own heuristic picks.
namespace
{
struct AnySound : juce::SynthesiserSound
{
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};

struct HeldVoice : juce::SynthesiserVoice
{
    bool canPlaySound (juce::SynthesiserSound*) override { return true; }
    void startNote (int, float, juce::SynthesiserSound*, int) override {}
    // Only a tail-off release counts toward the alternation; a release without tail-off clears at
    // once and, through short-circuiting, leaves the count unchanged.
    void stopNote (float, bool allowTailOff) override
    {
        // Every other release tails off, so that released-but-sounding voices occur too.
        if (! allowTailOff || ++releases % 2 == 0)
            clearCurrentNote();
    }
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>&, int, int) override {}
    using juce::SynthesiserVoice::renderNextBlock;
    int releases = 0;
};

void fill (juce::Synthesiser& synth)
{
    synth.addSound (new AnySound());
    for (int i = 0; i < 8; ++i)
        synth.addVoice (new HeldVoice());
    synth.setCurrentPlaybackSampleRate (48000.0);
}
} // namespace

TEST (VoiceStealing, PicksTheSameVoiceAsJucesHeuristic)
{
    juce::Synthesiser reference;
    VantorSynthesiser ours;
    fill (reference);
    fill (ours);

    juce::Random random (99);
    bool pedalDown = false;
    for (int event = 0; event < 3000; ++event)
    {
        // Both synthesisers receive each event in the same order. One event in 50 toggles the
        // pedal; of the rest, two in three are note-ons.
        const int note = 36 + random.nextInt (24);
        const bool on = random.nextInt (3) != 0;
        const bool sustain = random.nextInt (50) == 0;
        if (sustain)
            pedalDown = ! pedalDown;

        for (juce::Synthesiser* synth : { &reference, static_cast<juce::Synthesiser*> (&ours) })
        {
            if (sustain)
                synth->handleSustainPedal (1, pedalDown);
            else if (on)
                synth->noteOn (1, note, 0.8f);
            else
                synth->noteOff (1, note, 0.0f, true);
        }

        for (int v = 0; v < 8; ++v)
            ASSERT_EQ (ours.getVoice (v)->getCurrentlyPlayingNote(), reference.getVoice (v)->getCurrentlyPlayingNote())
                << "event " << event << " voice " << v;
    }
}
