#include "VoiceFixture.h"

#include <string>
#include <vector>

using Inspect = VantorVoiceInspector;

// A released note falls from the level it had at key-up to silence in its release time,
// whatever the sustain and whatever the knobs do meanwhile; the modulation envelope alike.
namespace
{
    // One of the voice's two envelopes: its parameters' prefix and the live value that shows it.
    struct Envelope
    {
        const char* name;
        juce::String prefix;
        std::atomic<float> ParameterTelemetry::*level;
    };

    const Envelope envelopes[] = {
        { "amplitude", "a", &ParameterTelemetry::ampEnvLevel },
        { "modulation", "m", &ParameterTelemetry::modEnvLevel },
    };

    constexpr float attackMs = 200.0f, decayMs = 400.0f;

    // When a note is released, counted from its start.
    const struct { const char* name; float ms; } keyUps[] = {
        { "in the attack", 100.0f },
        { "in the decay", 300.0f },
        { "in the sustain", 1000.0f },
    };

    class EnvelopeRelease : public VoiceFixture
    {
    protected:
        EnvelopeRelease()
        {
            set ("o1_level", 0.0f); // the envelopes run as well without anything to hear
            set ("sub", 0.0f);
            set ("noise", 0.0f);

            // The voice lives while its amplitude envelope does: keep it alive while the
            // modulation envelope is watched.
            set ("a_sus", 100.0f);
            set ("a_rel", 8000.0f);
        }

        // Ends the last case's note at once, without waiting for its release.
        void silenceVoice()
        {
            synth.allNotesOff (0, false);
            Inspect::ampEnv (*voice).reset();
            Inspect::modEnv (*voice).reset();
        }

        void setEnvelope (const Envelope& envelope, float attack, float decay, float sustain, float release)
        {
            set ((envelope.prefix + "_atk").toRawUTF8(), attack);
            set ((envelope.prefix + "_dec").toRawUTF8(), decay);
            set ((envelope.prefix + "_sus").toRawUTF8(), sustain);
            set ((envelope.prefix + "_rel").toRawUTF8(), release);
        }

        static int samplesFor (float ms) { return juce::roundToInt (ms * 0.001 * sampleRate); }

        // Plays a note for heldMs and returns the envelope's level at the last sample before
        // key-up; a call of one sample is a sub-block of its own, so the published level is
        // that sample's.
        float playAndRelease (const Envelope& envelope, float heldMs)
        {
            noteOn (60);
            render (samplesFor (heldMs) - 1);
            render (1);
            const auto level = (telemetry.*envelope.level).load();
            noteOff (60);
            return level;
        }

        // The envelope's level at each of the next numSamples samples.
        std::vector<float> trace (const Envelope& envelope, int numSamples)
        {
            std::vector<float> levels;
            levels.reserve ((size_t) numSamples);
            juce::AudioBuffer<float> sample (2, 1);

            for (int i = 0; i < numSamples; ++i)
            {
                voice->renderNextBlock (sample, 0, 1);
                levels.push_back ((telemetry.*envelope.level).load());
            }

            return levels;
        }

        // Index of the first sample from which the trace stays at zero.
        static int silentFrom (const std::vector<float>& levels)
        {
            auto index = (int) levels.size();
            while (index > 0 && levels[(size_t) index - 1] == 0.0f)
                --index;
            return index;
        }

        // Every sample at or below the one before it, and no fall faster than the release's
        // own rate allows (with some room for rounding), down to zero included.
        static void expectFallsSteadily (const std::vector<float>& levels, float fromLevel, int releaseSamples,
                                         const std::string& what)
        {
            const auto steepest = 1.5f * fromLevel / (float) releaseSamples + 1.0e-6f;
            auto previous = fromLevel;

            for (size_t i = 0; i < levels.size(); ++i)
            {
                ASSERT_LE (levels[i], previous + 1.0e-6f) << what << ": rises again at " << i;
                ASSERT_GE (levels[i], previous - steepest) << what << ": cut at " << i;
                previous = levels[i];
            }
        }
    };
}

TEST_F (EnvelopeRelease, FallsFromItsKeyUpLevelToSilenceInTheReleaseTimeWhateverTheSustain)
{
    for (const auto& envelope : envelopes)
        for (const auto sustain : { 0.0f, 10.0f, 100.0f })
            for (const auto releaseMs : { 30.0f, 250.0f, 1000.0f })
                for (const auto& keyUp : keyUps)
                {
                    const auto what = std::string (envelope.name) + ", sustain " + std::to_string ((int) sustain)
                                      + " %, release " + std::to_string ((int) releaseMs) + " ms, released " + keyUp.name;

                    silenceVoice();

                    setEnvelope (envelope, attackMs, decayMs, sustain, releaseMs);
                    const auto keyUpLevel = playAndRelease (envelope, keyUp.ms);
                    const auto releaseSamples = samplesFor (releaseMs);
                    const auto levels = trace (envelope, releaseSamples * 5 / 4);

                    expectFallsSteadily (levels, keyUpLevel, releaseSamples, what);

                    // No cut: over the first 3 ms the level stays close to its key-up level.
                    const auto window = samplesFor (3.0f);
                    const auto expectedAfterWindow = keyUpLevel * (1.0f - (float) window / (float) releaseSamples);
                    EXPECT_GE (levels[(size_t) window - 1], 0.98f * juce::jmax (0.0f, expectedAfterWindow)) << what;

                    // Silence within the release time, +-10 %, of key-up (at once from silence).
                    if (keyUpLevel > 0.0f)
                        EXPECT_NEAR (silentFrom (levels), releaseSamples, releaseSamples / 10) << what << ", from " << keyUpLevel;
                    else
                        EXPECT_LE (silentFrom (levels), 1) << what;
                }
}

TEST_F (EnvelopeRelease, AKnobMovedDuringTheReleaseNeitherCutsNorRestartsIt)
{
    const struct { const char* name; float attack, decay, sustain, release; } moves[] = {
        { "everything to its minimum", 0.5f, 0.5f, 0.0f, 0.5f },
        { "everything to its maximum", 5000.0f, 5000.0f, 100.0f, 8000.0f },
    };

    for (const auto& envelope : envelopes)
        for (const auto& move : moves)
        {
            const auto what = std::string (envelope.name) + ", " + move.name;
            silenceVoice();

            constexpr float releaseMs = 400.0f;
            setEnvelope (envelope, attackMs, decayMs, 60.0f, releaseMs);
            const auto keyUpLevel = playAndRelease (envelope, 1000.0f);
            ASSERT_NEAR (keyUpLevel, 0.6f, 1.0e-4f);

            const auto releaseSamples = samplesFor (releaseMs);
            auto levels = trace (envelope, releaseSamples / 4);
            setEnvelope (envelope, move.attack, move.decay, move.sustain, move.release);
            const auto rest = trace (envelope, releaseSamples);
            levels.insert (levels.end(), rest.begin(), rest.end());

            expectFallsSteadily (levels, keyUpLevel, releaseSamples, what);
            EXPECT_NEAR (silentFrom (levels), releaseSamples, releaseSamples / 10) << what;
        }
}

TEST_F (EnvelopeRelease, ANoteRestartedDuringItsReleaseAttacksFromTheReleaseLevel)
{
    // Without sustain too: the restart must not drop the release to zero first.
    for (const auto& envelope : envelopes)
        for (const auto sustain : { 0.0f, 60.0f })
        {
            const auto what = std::string (envelope.name) + ", sustain " + std::to_string ((int) sustain);
            silenceVoice();

            setEnvelope (envelope, attackMs, decayMs, sustain, 1000.0f);
            playAndRelease (envelope, 300.0f);
            const auto released = trace (envelope, samplesFor (50.0f)).back();
            ASSERT_GT (released, 0.1f) << what;

            noteOn (64); // the synthesiser steals its one voice
            ASSERT_EQ (voice->getCurrentlyPlayingNote(), 64);
            const auto restarted = trace (envelope, 1).back();
            EXPECT_GT (restarted, released) << what;
            EXPECT_LT (restarted, released + 0.01f) << what;
        }
}
