/*
 * Tests how a voice turns notes, the pitch wheel, velocity and glide into frequencies and gain,
 * and how it starts, stops and reads its envelopes. The free helpers come first; VoiceFixture
 * tests then drive one voice and read its private state through VantorVoiceInspector; the VoiceSet
 * tests run whole processors through processBlock. The pitch state shared between voices is
 * telemetry.lastNoteHz: each note start writes its target there, a gliding note starts from it,
 * and the wheel leaves it alone.
 */
#include "VoiceFixture.h"

#include "engine/dsp/VoiceControl.h"

using Inspect = VantorVoiceInspector;

// The cases fit (wheel - 8192) / 8192 * 2 semitones, so the range is lopsided: 0 gives -2, but
// 16383 falls one step short of +2.
TEST (NotePitch, TheWheelBendsFromMinusTwoToJustUnderPlusTwoSemitones)
{
    EXPECT_EQ (pitchBendSemitones (8192), 0.0);
    EXPECT_EQ (pitchBendSemitones (0), -2.0);
    EXPECT_EQ (pitchBendSemitones (16383), 2.0 * 8191.0 / 8192.0);
    EXPECT_NEAR (pitchBendSemitones (16383), 1.99976, 0.00001);
}

// Note 69 is 440 Hz and twelve notes double or halve it; the second argument adds semitones first,
// so 69 bent by -2 gives 440 * 2^(-2/12) = 391.995 Hz.
TEST (NotePitch, EqualTemperamentAroundA440)
{
    EXPECT_EQ (noteFrequencyHz (69, 0.0), 440.0);
    EXPECT_EQ (noteFrequencyHz (57, 0.0), 220.0);
    EXPECT_EQ (noteFrequencyHz (81, 0.0), 880.0);
    EXPECT_NEAR (noteFrequencyHz (60, 0.0), 261.6255653, 1.0e-6);
    EXPECT_NEAR (noteFrequencyHz (69, -2.0), 391.9954360, 1.0e-6);
}

TEST (VelocityGain, DepthBlendsBetweenFullLevelAndTheVelocity)
{
    // Every row fits gain = 1 - depth / 100 * (1 - velocity): depth 75 and velocity 0.5 give 1 -
    // 0.75 * 0.5 = 0.625, and at depth 0 velocity has no effect.
    const struct { float depth; float velocity; float gain; } cases[] = {
        { 0.0f, 0.0f, 1.0f }, { 0.0f, 0.3f, 1.0f }, { 100.0f, 0.3f, 0.3f }, { 100.0f, 0.0f, 0.0f },
        { 75.0f, 0.0f, 0.25f }, { 75.0f, 1.0f, 1.0f }, { 75.0f, 0.5f, 0.625f },
    };

    for (const auto& entry : cases)
        EXPECT_FLOAT_EQ (velocityGainFor (entry.depth, entry.velocity), entry.gain) << entry.depth << " " << entry.velocity;
}

//==============================================================================
using VoiceNotes = VoiceFixture;

TEST_F (VoiceNotes, StartNoteTakesTheChannelsWheelIntoTheTargetFrequency)
{
    const struct { int note; int wheel; double hertz; } cases[] = {
        { 69, 8192, 440.0 }, { 57, 8192, 220.0 }, { 69, 0, 440.0 * std::exp2 (-2.0 / 12.0) },
        { 69, 16383, 440.0 * std::exp2 (2.0 * 8191.0 / 8192.0 / 12.0) },
    };

    for (const auto& entry : cases)
    {
        // Called on the voice directly, so the wheel value given here is the one the note takes.
        voice->startNote (entry.note, 1.0f, nullptr, entry.wheel);
        EXPECT_NEAR (Inspect::targetFrequency (*voice), entry.hertz, 1.0e-9) << entry.note << " " << entry.wheel;
        EXPECT_EQ (Inspect::currentFrequency (*voice), Inspect::targetFrequency (*voice)) << "no glide by default";
        EXPECT_EQ (telemetry.lastNoteHz.load(), static_cast<float> (entry.hertz));
    }
}

TEST_F (VoiceNotes, ThePitchWheelMovesTheTargetAndTheNextSubBlockFollowsWithoutGlide)
{
    noteOn (69);
    // The wheel moves only the target; the current frequency follows at the next sub-block, and
    // with no glide one rendered sample is enough.
    voice->pitchWheelMoved (0);

    const auto bent = 440.0 * std::exp2 (-2.0 / 12.0);
    EXPECT_NEAR (Inspect::targetFrequency (*voice), bent, 1.0e-9);
    EXPECT_EQ (Inspect::currentFrequency (*voice), 440.0);
    EXPECT_EQ (telemetry.lastNoteHz.load(), 440.0f) << "the wheel leaves the last note alone";

    render (1);
    EXPECT_EQ (Inspect::currentFrequency (*voice), Inspect::targetFrequency (*voice));
}

TEST_F (VoiceNotes, GlideStartsFromTheLastNoteOnlyAboveOneMillisecond)
{
    const struct { float glide; double start; } cases[] = { { 0.0f, 440.0 }, { 1.0f, 440.0 }, { 2.0f, 110.0 }, { 500.0f, 110.0 } };

    for (const auto& entry : cases)
    {
        // Each start writes 440 Hz to lastNoteHz, so it is reset before every row to tell a glide
        // from 110 Hz apart from no glide.
        telemetry.lastNoteHz = 110.0f; // as a new processor holds it
        set ("glide", entry.glide);
        voice->startNote (69, 1.0f, nullptr, 8192);
        EXPECT_EQ (Inspect::currentFrequency (*voice), entry.start) << entry.glide;
        EXPECT_EQ (telemetry.lastNoteHz.load(), 440.0f);
    }
}

TEST_F (VoiceNotes, TheFirstNoteOfANewProcessorGlidesFrom110Hz)
{
    set ("glide", 50.0f);
    noteOn (69);
    EXPECT_EQ (Inspect::currentFrequency (*voice), 110.0);
}

TEST_F (VoiceNotes, EachNoteGlidesFromTheTargetOfTheNoteStartedBeforeItEvenWhenBent)
{
    set ("glide", 50.0f);
    noteOn (57);
    // Moved on the voice alone, the wheel leaves the synthesiser's record for the channel centred,
    // so note 64 starts unbent and glides from note 57's 220 Hz.
    voice->pitchWheelMoved (16383);
    noteOn (64); // steals the one voice

    EXPECT_EQ (Inspect::currentFrequency (*voice), 220.0);
    EXPECT_EQ (telemetry.lastNoteHz.load(), static_cast<float> (noteFrequencyHz (64, 0.0)));
}

TEST_F (VoiceNotes, AGlideCoversSixtyThreePercentOfTheOctavesAfterItsTime)
{
    set ("glide", 100.0f);
    telemetry.lastNoteHz = 220.0f;
    noteOn (69);
    EXPECT_EQ (Inspect::currentFrequency (*voice), 220.0);

    // The glide is exponential in octaves with the glide time as time constant: after 100 ms it
    // has covered 1 - e^-1, about 63 %, of the octave from 220 to 440 Hz, near 341 Hz.
    render (4410); // 100 ms at 44100 Hz, in sub-blocks of 32 and a last one of 26
    const auto octavesCovered = std::log2 (Inspect::currentFrequency (*voice) / 220.0);
    EXPECT_NEAR (octavesCovered, 1.0 - std::exp (-1.0), 1.0e-9);

    // At 1 ms the glide is off and the target comes back at once, as it does when the frequency
    // already sits on the target.
    EXPECT_EQ (glideFrequency (220.0, 440.0, 32, 1.0f, sampleRate), 440.0);
    EXPECT_EQ (glideFrequency (440.0, 440.0, 32, 100.0f, sampleRate), 440.0);
}

TEST_F (VoiceNotes, AFullStartResetsTheVoiceAndTheGainJumpsToItsTarget)
{
    set ("vel_amp", 75.0f);

    // Leave traces that a full start must clear.
    Inspect::lfoPhase (*voice)[0] = 0.4;
    Inspect::lfoPhase (*voice)[1] = 0.7;
    Inspect::lfoHold (*voice)[0] = 5.0f;
    Inspect::lfoHold (*voice)[1] = 5.0f;
    Inspect::velocityGain (*voice) = 0.1f;
    Inspect::subPhase (*voice) = 0.3;
    Inspect::lfo1RateScale (*voice) = 2.0f;
    // A block of ones leaves state in the filter, so the silent block after it still gives output,
    // which a full start must clear.
    Inspect::filterResponse (*voice, 1.0f);
    ASSERT_GT (Inspect::filterResponse (*voice, 0.0f), 0.0f);

    noteOn (60, 0.5f);

    // Velocity 0.5 at depth 75 gives 0.625, and a full start sets the gain straight to it instead
    // of smoothing.
    EXPECT_FLOAT_EQ (Inspect::velocityGainTarget (*voice), 0.625f);
    EXPECT_EQ (Inspect::velocityGain (*voice), Inspect::velocityGainTarget (*voice));
    EXPECT_EQ (Inspect::lfoPhase (*voice)[0], 0.0);
    EXPECT_EQ (Inspect::lfoPhase (*voice)[1], 0.0);

    for (int lfo = 0; lfo < 2; ++lfo)
    {
        EXPECT_GE (Inspect::lfoHold (*voice)[lfo], -1.0f);
        EXPECT_LT (Inspect::lfoHold (*voice)[lfo], 1.0f);
    }

    int distinct = 0;
    for (auto& oscillator : Inspect::unisonPhases (*voice))
        for (auto phase : oscillator)
        {
            EXPECT_GE (phase, 0.0);
            EXPECT_LT (phase, 1.0);
            distinct += phase != 0.0 ? 1 : 0;
        }
    EXPECT_EQ (distinct, 14) << "every copy draws its own starting phase";

    EXPECT_EQ (Inspect::filterResponse (*voice, 0.0f), 0.0f) << "the filter starts from silence";
    EXPECT_EQ (Inspect::subPhase (*voice), 0.3) << "the sub runs on";
    EXPECT_EQ (Inspect::lfo1RateScale (*voice), 2.0f) << "LFO 1 keeps its rate factor";
}

TEST_F (VoiceNotes, ALegatoStartKeepsPhasesHoldsAndFilterAndSmoothsTheGain)
{
    set ("vel_amp", 100.0f);
    set ("noise", 100.0f);
    noteOn (60, 1.0f);
    render (64);

    double lfoPhases[2], unisonPhases[2][maxUnisonCopies];
    float holds[2];
    std::copy_n (Inspect::lfoPhase (*voice), 2, lfoPhases);
    std::copy_n (Inspect::lfoHold (*voice), 2, holds);
    std::copy_n (&Inspect::unisonPhases (*voice)[0][0], 2 * maxUnisonCopies, &unisonPhases[0][0]);
    // getNextSample advances the envelope one sample and gives its level, the reference for the
    // level after the legato start.
    const auto envelopeBefore = Inspect::ampEnv (*voice).getNextSample();

    noteOn (62, 0.2f); // the one voice is stolen while it sounds

    EXPECT_EQ (Inspect::lfoPhase (*voice)[0], lfoPhases[0]);
    EXPECT_EQ (Inspect::lfoPhase (*voice)[1], lfoPhases[1]);
    EXPECT_EQ (Inspect::lfoHold (*voice)[0], holds[0]);
    EXPECT_EQ (Inspect::lfoHold (*voice)[1], holds[1]);
    for (int oscillator = 0; oscillator < 2; ++oscillator)
        for (int copy = 0; copy < maxUnisonCopies; ++copy)
            EXPECT_EQ (Inspect::unisonPhases (*voice)[oscillator][copy], unisonPhases[oscillator][copy]);

    EXPECT_FLOAT_EQ (Inspect::velocityGain (*voice), 1.0f);
    EXPECT_FLOAT_EQ (Inspect::velocityGainTarget (*voice), 0.2f);

    // The envelope attacks again from where it was, not from zero.
    EXPECT_GT (Inspect::ampEnv (*voice).getNextSample(), envelopeBefore);

    render (32);
    // Each 32-sample sub-block moves the gain 0.35 of the way to its target: 1 + (0.2 - 1) * 0.35
    // = 0.72.
    EXPECT_FLOAT_EQ (Inspect::velocityGain (*voice), 1.0f + (0.2f - 1.0f) * 0.35f);
    EXPECT_GT (Inspect::filterResponse (*voice, 0.0f), 0.0f) << "the filter rings on";
}

TEST_F (VoiceNotes, AStopWithoutTailFreesTheVoiceAtOnceAndItsNextNoteIsLegatoEvenAfterTheTail)
{
    set ("a_rel", 5.0f);
    noteOn (60);
    render (64);

    // A stop without tail marks the voice free and killed at once while its amp envelope goes on
    // releasing over the 5 ms set above.
    voice->stopNote (0.0f, false);
    EXPECT_FALSE (voice->isVoiceActive());
    EXPECT_TRUE (Inspect::killed (*voice));
    EXPECT_TRUE (Inspect::ampEnv (*voice).isActive()) << "the release still sounds";

    render (4410);
    EXPECT_FALSE (Inspect::ampEnv (*voice).isActive());
    EXPECT_TRUE (Inspect::killed (*voice));

    const auto lfoPhase = Inspect::lfoPhase (*voice)[0];
    ASSERT_NE (lfoPhase, 0.0);
    // Though the release has ended, the voice is still killed, and this note keeps the LFO phase
    // as a legato start does; the start clears killed.
    noteOn (64);
    EXPECT_EQ (Inspect::lfoPhase (*voice)[0], lfoPhase);
    EXPECT_FALSE (Inspect::killed (*voice));
}

TEST_F (VoiceNotes, AfterAChangeOfPlaybackRateTheNextNoteIsALegatoStart)
{
    set ("vel_amp", 100.0f);
    // JUCE's Synthesiser stops all notes without tail on a rate change, so the voice is killed
    // before it ever had a full start.
    synth.setCurrentPlaybackSampleRate (48000.0); // stops every voice without a tail
    EXPECT_TRUE (Inspect::killed (*voice));

    noteOn (60, 0.5f);

    // Without a full start the phases and holds stay at zero and the gain at 1, which then smooths
    // toward 0.5: 1 - 0.5 * 0.35 = 0.825 after one sub-block.
    for (auto& oscillator : Inspect::unisonPhases (*voice))
        for (auto phase : oscillator)
            EXPECT_EQ (phase, 0.0);
    EXPECT_EQ (Inspect::lfoHold (*voice)[0], 0.0f);
    EXPECT_EQ (Inspect::velocityGain (*voice), 1.0f);

    render (32);
    EXPECT_FLOAT_EQ (Inspect::velocityGain (*voice), 1.0f - 0.5f * 0.35f);
}

TEST_F (VoiceNotes, AStopWithTailKeepsTheNoteUntilTheReleaseEnds)
{
    set ("a_rel", 10.0f);
    noteOn (60);
    render (256);

    noteOff (60);
    EXPECT_TRUE (voice->isVoiceActive());
    EXPECT_FALSE (Inspect::killed (*voice));

    // 10 ms of release is 441 samples at 44100 Hz; one sub-block short of that the voice still
    // sounds, and well past it the voice has freed itself.
    render (441 - 32);
    EXPECT_TRUE (voice->isVoiceActive());
    render (2 * 441);
    EXPECT_FALSE (voice->isVoiceActive());
    EXPECT_FALSE (Inspect::ampEnv (*voice).isActive());
}

TEST_F (VoiceNotes, EnvelopesTakeTheirParametersAtEveryStartAndEverySubBlock)
{
    // Times are set in milliseconds and sustain in percent, while the envelopes hold seconds and a
    // 0 to 1 level: 10 ms becomes 0.01 and 50 % becomes 0.5.
    set ("a_atk", 10.0f);
    set ("a_dec", 300.0f);
    set ("a_sus", 50.0f);
    set ("a_rel", 2000.0f);
    set ("m_atk", 1.0f);
    set ("m_dec", 2.0f);
    set ("m_sus", 25.0f);
    set ("m_rel", 4000.0f);
    noteOn (60);

    auto check = [] (const juce::ADSR& envelope, float attack, float decay, float sustain, float release)
    {
        const auto& parameters = envelope.getParameters();
        EXPECT_FLOAT_EQ (parameters.attack, attack);
        EXPECT_FLOAT_EQ (parameters.decay, decay);
        EXPECT_FLOAT_EQ (parameters.sustain, sustain);
        EXPECT_FLOAT_EQ (parameters.release, release);
    };

    check (Inspect::ampEnv (*voice), 0.01f, 0.3f, 0.5f, 2.0f);
    check (Inspect::modEnv (*voice), 0.001f, 0.002f, 0.25f, 4.0f);

    set ("a_sus", 90.0f);
    set ("m_rel", 100.0f);
    render (1);
    check (Inspect::ampEnv (*voice), 0.01f, 0.3f, 0.9f, 2.0f);
    check (Inspect::modEnv (*voice), 0.001f, 0.002f, 0.25f, 0.1f);
}

//==============================================================================
TEST (VoiceSet, RebuildingForMonoSilencesEveryNoteAndLeavesOneFreshVoice)
{
    // Eight notes make the first eight voices sound; going mono must leave one silent voice
    // prepared at the running rate, and going back must give eight voices whose scratch buffers
    // match the prepared two channels and 256 samples.
    VantorSynthProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    for (int note = 60; note < 68; ++note)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), 0);
    processor.processBlock (buffer, midi);

    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE (processor.synth.getVoice (i)->isVoiceActive());

    processor.rebuildVoices (true);
    ASSERT_EQ (processor.synth.getNumVoices(), 1);
    EXPECT_TRUE (processor.monoMode);
    EXPECT_FALSE (processor.synth.getVoice (0)->isVoiceActive());
    EXPECT_EQ (processor.synth.getVoice (0)->getSampleRate(), 48000.0);

    processor.rebuildVoices (false);
    EXPECT_EQ (processor.synth.getNumVoices(), 8);
    EXPECT_FALSE (processor.monoMode);

    for (int i = 0; i < 8; ++i)
    {
        auto* voice = dynamic_cast<VantorVoice*> (processor.synth.getVoice (i));
        ASSERT_NE (voice, nullptr);
        EXPECT_EQ (Inspect::scratch (*voice).getNumChannels(), 2);
        EXPECT_EQ (Inspect::scratch (*voice).getNumSamples(), 256);
    }
}

TEST (VoiceSet, TheOneSoundCoversEveryNoteAndChannelAndOnlyItPlays)
{
    VantorSound sound;
    EXPECT_TRUE (sound.appliesToNote (0));
    EXPECT_TRUE (sound.appliesToNote (127));
    EXPECT_TRUE (sound.appliesToChannel (16));

    struct OtherSound : juce::SynthesiserSound
    {
        bool appliesToNote (int) override { return true; }
        bool appliesToChannel (int) override { return true; }
    } other;

    ParameterTelemetry telemetry;
    VantorVoice voice (telemetry);
    EXPECT_TRUE (voice.canPlaySound (&sound));
    EXPECT_FALSE (voice.canPlaySound (&other));
    EXPECT_FALSE (voice.canPlaySound (nullptr));
}

TEST (VoiceSet, WithGlideEveryNoteStartsFromTheNoteStartedBeforeItWhicheverVoicePlayedIt)
{
    VantorSynthProcessor processor;
    processor.prepareToPlay (44100.0, 128);
    processor.apvts.getRawParameterValue ("glide")->store (80.0f);

    juce::AudioBuffer<float> buffer (2, 128);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 57, 0.8f), 0);
    // Sent through the MIDI buffer, the wheel is recorded by the synthesiser and handed to note 64
    // at its start, unlike a wheel moved on one voice.
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 16383), 10);
    midi.addEvent (juce::MidiMessage::noteOn (1, 64, 0.8f), 20);
    processor.processBlock (buffer, midi);

    auto& first = dynamic_cast<VantorVoice&> (*processor.synth.getVoice (0));
    auto& second = dynamic_cast<VantorVoice&> (*processor.synth.getVoice (1));
    ASSERT_EQ (first.getCurrentlyPlayingNote(), 57);
    ASSERT_EQ (second.getCurrentlyPlayingNote(), 64);

    // The second note took the wheel's bend, but its glide began at the first note's
    // unbent target: the wheel does not touch the shared last-note frequency.
    EXPECT_NEAR (Inspect::targetFrequency (second), noteFrequencyHz (64, 2.0 * 8191.0 / 8192.0), 1.0e-9);
    // Only 108 samples, about 2.4 ms of an 80 ms glide, follow the second note, so it has barely
    // left 220 Hz on the way to its bent target near 370 Hz.
    EXPECT_GT (Inspect::currentFrequency (second), 220.0);
    EXPECT_LT (Inspect::currentFrequency (second), 240.0);
    EXPECT_EQ (processor.telemetry.lastNoteHz.load(), static_cast<float> (Inspect::targetFrequency (second)));
}

TEST (VoiceSet, APreparedProcessorPlaysBlocksLongerThanItAnnounced)
{
    VantorSynthProcessor processor;
    processor.apvts.getRawParameterValue ("noise")->store (50.0f);
    // Prepared for blocks of 8 yet handed 300 samples; the note at sample 3 leaves three silent
    // samples, noise at 50 % makes the rest audible, and every sample must be finite.
    processor.prepareToPlay (48000.0, 8);

    juce::AudioBuffer<float> buffer (2, 300);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 3);
    processor.processBlock (buffer, midi);

    EXPECT_EQ (buffer.getMagnitude (0, 0, 3), 0.0f);
    EXPECT_GT (buffer.getMagnitude (0, 3, 297), 0.0f);
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE (std::isfinite (buffer.getSample (1, i)));
}
