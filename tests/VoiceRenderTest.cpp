/*
 * Checks the voice's control math and its rendering. Pure functions turn filter settings,
 * velocity, key and modulation into a ladder-filter cutoff, resonance, drive and mode, and turn a
 * pan into two side gains. Rendering tests drive the fixture's voice through its set, noteOn,
 * noteOff and render helpers. They read private state through VantorVoiceInspector and read
 * published values through the shared telemetry. Tests that play several notes end the previous
 * one with allNotesOff and an 8192-sample render, so envelopes and filter memory do not carry over
 * between cases.
 */
#include "VoiceFixture.h"

#include "engine/dsp/VoiceControl.h"

using Inspect = VantorVoiceInspector;

namespace
{
// Returns false at the first NaN or infinity in any channel; a buffer with no samples counts as
// finite.
bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;
    return true;
}

// Callers pick start past a note's onset so that only the settled part of the sound is measured.
float rms (const juce::AudioBuffer<float>& buffer, int channel, int start, int numSamples)
{
    return buffer.getRMSLevel (channel, start, numSamples);
}
} // namespace

TEST (FilterControl, CutoffFollowsVelocityKeyAndModulationInOctavesWithinItsRange)
{
    // Each row gives the filter parameters in their declaration order, then the inputs and the
    // expected cutoff. The rows imply octave arithmetic. Velocity 0 at full velocity depth takes
    // three octaves off, 20000 * 2^-3 = 2500, and depth 50 at velocity 0.5 takes 3 * 0.5 * 0.5 =
    // 0.75. Full key tracking moves one octave per 12 notes away from note 60. Envelope 0.5 at
    // depth 50 and LFO 0.25 at depth -100 each move one octave, so full depth spans four.
    const struct { const char* what; FilterParameters parameters; float velocity; int note; float modEnvelope; float lfo; float offset; float cutoff; } cases[] = {
        { "velocity 0 takes three octaves off", { 1, 20000, 0, 0, 0, 100, 0, 0 }, 0.0f, 60, 0, 0, 0, 2500.0f },
        { "velocity 1 leaves it", { 1, 20000, 0, 0, 0, 100, 0, 0 }, 1.0f, 60, 0, 0, 0, 20000.0f },
        { "half depth at velocity 0.5", { 1, 1000, 0, 0, 0, 50, 0, 0 }, 0.5f, 60, 0, 0, 0, 1000.0f * std::exp2 (-0.75f) },
        { "full key tracking an octave up", { 1, 1000, 0, 0, 100, 0, 0, 0 }, 1.0f, 72, 0, 0, 0, 2000.0f },
        { "full key tracking an octave down", { 1, 1000, 0, 0, 100, 0, 0, 0 }, 1.0f, 48, 0, 0, 0, 500.0f },
        { "half key tracking over two octaves", { 1, 1000, 0, 0, 50, 0, 0, 0 }, 1.0f, 84, 0, 0, 0, 2000.0f },
        { "envelope depth", { 1, 1000, 0, 0, 0, 0, 50, 0 }, 1.0f, 60, 0.5f, 0, 0, 2000.0f },
        { "LFO depth", { 1, 1000, 0, 0, 0, 0, 0, -100 }, 1.0f, 60, 0, 0.25f, 0, 500.0f },
        { "matrix offset in octaves", { 1, 1000, 0, 0, 0, 0, 0, 0 }, 1.0f, 60, 0, 0, -2.0f, 250.0f },
        { "never below 20 Hz", { 1, 30, 0, 0, 0, 100, 0, 0 }, 0.0f, 60, 0, 0, 0, 20.0f },
        { "never above 20 kHz", { 1, 15000, 0, 0, 100, 0, 100, 0 }, 1.0f, 127, 1.0f, 0, 4.0f, 20000.0f },
    };

    for (const auto& entry : cases)
    {
        ModulationOffsets offsets;
        offsets.cutoff = entry.offset;
        const auto control = filterControlFor (entry.parameters, entry.velocity, entry.note, entry.modEnvelope, entry.lfo, offsets);
        // The tolerance is relative, 1e-5 of the expected cutoff, so the 20 Hz and 20 kHz rows are
        // held equally tightly.
        EXPECT_NEAR (control.cutoffHz, entry.cutoff, entry.cutoff * 1.0e-5f) << entry.what;
    }
}

TEST (FilterControl, ResonanceDriveAndMode)
{
    // Resonance 0..100 maps onto 0..0.95, and adding its matrix offset is clamped to that range:
    // 50 with -1 gives 0, and 100 with +1 stays at 0.95.
    const struct { float resonance; float offset; float expected; } resonances[] = {
        { 100.0f, 0.0f, 0.95f }, { 0.0f, 0.0f, 0.0f }, { 50.0f, 0.5f, 0.925f }, { 50.0f, -1.0f, 0.0f }, { 100.0f, 1.0f, 0.95f },
    };

    for (const auto& entry : resonances)
    {
        FilterParameters parameters;
        parameters.resonance = entry.resonance;
        ModulationOffsets offsets;
        offsets.resonance = entry.offset;
        EXPECT_NEAR (filterControlFor (parameters, 1.0f, 60, 0, 0, offsets).resonance, entry.expected, 1.0e-6f);
    }

    FilterParameters parameters;
    parameters.drive = 0.0f;
    // Drive 0..100 maps onto a gain of 1..10.
    EXPECT_FLOAT_EQ (filterControlFor (parameters, 1, 60, 0, 0, {}).drive, 1.0f);
    parameters.drive = 100.0f;
    EXPECT_FLOAT_EQ (filterControlFor (parameters, 1, 60, 0, 0, {}).drive, 10.0f);

    using Mode = juce::dsp::LadderFilterMode;
    // The type picks a mode by its integer part, so 2.7 gives the same mode as 2; types below 0 or
    // above 5 clamp to the first or last mode.
    const struct { float type; Mode mode; } modes[] = {
        { 0, Mode::LPF12 }, { 1, Mode::LPF24 }, { 2, Mode::BPF12 }, { 3, Mode::BPF24 }, { 4, Mode::HPF12 }, { 5, Mode::HPF24 },
        { 2.7f, Mode::BPF12 }, { -1, Mode::LPF12 }, { 9, Mode::HPF24 },
    };

    for (const auto& entry : modes)
        EXPECT_EQ (ladderModeFor (entry.type), entry.mode) << entry.type;
}

TEST (OutputPan, TurnsOneSideDownAndLeavesTheOther)
{
    // The side the pan points at keeps gain 1 and the other side falls linearly, so 0.25 gives
    // 0.75 on the left; pans beyond ±1 clamp, so 3 acts as 1.
    const struct { float pan; float left; float right; } cases[] = {
        { 0.0f, 1.0f, 1.0f }, { 1.0f, 0.0f, 1.0f }, { -1.0f, 1.0f, 0.0f }, { 0.25f, 0.75f, 1.0f }, { 3.0f, 0.0f, 1.0f }, { -2.0f, 1.0f, 0.0f },
    };

    for (const auto& entry : cases)
    {
        const auto pan = outputPanFor (entry.pan);
        EXPECT_FLOAT_EQ (pan.left, entry.left) << entry.pan;
        EXPECT_FLOAT_EQ (pan.right, entry.right) << entry.pan;
    }
}

//==============================================================================
using VoiceRender = VoiceFixture;

TEST_F (VoiceRender, AnIdleVoiceAddsNothingAndLeavesTheLiveValuesAlone)
{
    // These planted values must come back unchanged after the render, which shows that an idle
    // voice publishes nothing.
    telemetry.ampEnvLevel = 0.123f;
    telemetry.lfo1Value = 0.5f;
    telemetry.positionsWritten = false;

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    buffer.setSample (0, 3, 0.25f); // what another voice added stays
    // The voice adds into the buffer rather than overwriting it, which is why the planted 0.25
    // must survive.
    voice->renderNextBlock (buffer, 0, 64);

    EXPECT_EQ (buffer.getSample (0, 3), 0.25f);
    EXPECT_EQ (buffer.getMagnitude (1, 0, 64), 0.0f);
    EXPECT_EQ (telemetry.ampEnvLevel.load(), 0.123f);
    EXPECT_EQ (telemetry.lfo1Value.load(), 0.5f);
    EXPECT_FALSE (telemetry.positionsWritten);
}

TEST_F (VoiceRender, ACallOf100SamplesRendersSubBlocksOf32323232And4)
{
    set ("vel_amp", 100.0f);
    set ("lfo_rate", 3.0f);
    noteOn (60, 1.0f);
    // The gain is forced to 0 after noteOn, so its approach to the velocity target of 1 can be
    // counted step by step.
    Inspect::velocityGain (*voice) = 0.0f;
    // Starting the glide from 220 Hz, away from the note's target, gives the glide a distance to
    // cover.
    Inspect::currentFrequency (*voice) = 220.0;
    set ("glide", 10.0f);

    render (100);

    // Four control steps: the short last one still moves the gain 35 % of the way.
    EXPECT_NEAR (Inspect::velocityGain (*voice), 1.0f - std::pow (0.65f, 4.0f), 1.0e-6f);

    auto expected = 220.0;
    // The glide is recomputed for each sub-block using that sub-block's length, so the 4-sample
    // tail advances it less than a full 32-sample step.
    for (int n : { 32, 32, 32, 4 })
        expected = glideFrequency (expected, Inspect::targetFrequency (*voice), n, 10.0f, sampleRate);
    EXPECT_NEAR (Inspect::currentFrequency (*voice), expected, 1.0e-9);

    // The LFO phase advances by rate * samples / sampleRate: 3 Hz over 100 samples gives 300 /
    // sampleRate in total.
    EXPECT_NEAR (Inspect::lfoPhase (*voice)[0], 3.0 * 100.0 / sampleRate, 1.0e-12);
    EXPECT_TRUE (telemetry.positionsWritten);
}

TEST_F (VoiceRender, PublishesTheEnvelopeAndLfoValuesOfTheLastSubBlock)
{
    set ("lfo_shape", 2.0f); // saw
    set ("lfo2_shape", 3.0f); // square
    set ("a_sus", 50.0f);
    set ("a_dec", 0.5f);
    set ("m_sus", 30.0f);
    set ("m_dec", 0.5f);
    noteOn (60, 0.4f);

    // After 1000 samples with a decay of 0.5, both envelopes are expected to sit at their sustain
    // levels. The saw LFO's expected value, 2 * phase - 1, uses a phase of 2 * 1000 / sampleRate.
    render (1000);
    EXPECT_FLOAT_EQ (telemetry.ampEnvLevel.load(), 0.5f) << "without the velocity gain";
    EXPECT_FLOAT_EQ (telemetry.modEnvLevel.load(), 0.3f);
    EXPECT_NEAR (telemetry.lfo1Value.load(), 2.0 * (2.0 * 1000.0 / sampleRate) - 1.0, 1.0e-6);
    // At this point in its cycle the square LFO reads exactly +1.
    EXPECT_EQ (telemetry.lfo2Value.load(), 1.0f);
}

TEST_F (VoiceRender, AnOscillatorPublishesItsPositionOnlyWhileItSounds)
{
    set ("o1_pos", 40.0f);
    set ("o2_pos", 70.0f);
    set ("o2_level", 0.0f);
    // Slot 1 is planted so the test can see that oscillator 2, at level 0, never writes its
    // position.
    telemetry.livePosition[1] = 0.123f;
    noteOn (60);

    render (32);
    EXPECT_FLOAT_EQ (telemetry.livePosition[0].load(), 0.4f);
    EXPECT_EQ (telemetry.livePosition[1].load(), 0.123f);

    // Silencing oscillator 1 and then moving its position must leave the last published 0.4 in
    // place.
    set ("o1_level", 0.0f);
    set ("o1_pos", 10.0f);
    render (32);
    EXPECT_FLOAT_EQ (telemetry.livePosition[0].load(), 0.4f);
}

TEST_F (VoiceRender, SubAndNoiseStartJustAboveTheirThresholds)
{
    set ("o1_level", 0.0f);
    // Each pair brackets a threshold: sub at 0.1 stays silent and at 0.11 sounds; noise at 0.2
    // stays silent and at 0.21 sounds.
    const struct { const char* id; float value; bool sounds; } cases[] = {
        { "sub", 0.1f, false }, { "sub", 0.11f, true }, { "noise", 0.2f, false }, { "noise", 0.21f, true },
    };

    for (const auto& entry : cases)
    {
        // Let the previous note end, which clears the filter's memory of it.
        synth.allNotesOff (0, false);
        render (8192);
        ASSERT_FALSE (Inspect::ampEnv (*voice).isActive());

        // Both sources are zeroed first so that only the entry's source can produce output;
        // oscillator 1 is already at level 0.
        set ("sub", 0.0f);
        set ("noise", 0.0f);
        set (entry.id, entry.value);
        noteOn (60);
        const auto output = render (256);
        EXPECT_EQ (output.getMagnitude (0, 0, 256) > 0.0f, entry.sounds) << entry.id << " " << entry.value;
    }
}

TEST_F (VoiceRender, TheSubIsASineAnOctaveBelowTheGlidedNote)
{
    set ("o1_level", 0.0f);
    set ("sub", 100.0f);
    set ("a_sus", 100.0f);
    set ("f_type", 0.0f);
    noteOn (69);

    const auto output = render (44100);

    // 220 Hz: count upward zero crossings over the last half second.
    int crossings = 0;
    // Only the second half of the 44100 rendered samples is counted, which skips the onset. A sub
    // an octave under note 69's 440 Hz runs at 220 Hz and gives 110 upward crossings there; the ±1
    // allows for the window edges.
    for (int i = 22051; i < 44100; ++i)
        if (output.getSample (0, i - 1) < 0.0f && output.getSample (0, i) >= 0.0f)
            ++crossings;
    EXPECT_NEAR (crossings, 110, 1);
}

TEST_F (VoiceRender, AMonoOutputTakesBothSidesAtHalfLevelAndIgnoresThePan)
{
    set ("o1_level", 0.0f);
    set ("sub", 100.0f);
    // The matrix routes velocity to pan at full amount, which the stereo expectations below read
    // as hard right.
    set ("mm0_src", 4.0f); // velocity
    set ("mm0_dst", 9.0f); // pan
    set ("mm0_amt", 100.0f);

    noteOn (60);
    const auto stereo = render (512);

    // A second voice, sharing the fixture's telemetry, renders the note at velocity 1 into a
    // one-channel buffer; 8192 is the pitch wheel's centre.
    VantorVoice monoVoice (telemetry);
    monoVoice.setCurrentPlaybackSampleRate (sampleRate);
    monoVoice.prepareVoice (sampleRate, 512);
    monoVoice.startNote (60, 1.0f, nullptr, 8192);
    juce::AudioBuffer<float> mono (1, 512);
    mono.clear();
    monoVoice.renderNextBlock (mono, 0, 512);

    EXPECT_EQ (stereo.getMagnitude (0, 0, 512), 0.0f) << "panned hard right";
    EXPECT_GT (stereo.getMagnitude (1, 0, 512), 0.1f);

    // The sub is the same on both sides, so their mean is the right channel.
    for (int i = 0; i < 512; ++i)
        ASSERT_FLOAT_EQ (mono.getSample (0, i), stereo.getSample (1, i)) << i;
}

TEST_F (VoiceRender, VelocityAndKeyTrackingMoveTheFilterOnNoise)
{
    set ("o1_level", 0.0f);
    set ("noise", 100.0f);
    set ("vel_amp", 0.0f);

    // Each level is the RMS of samples 1024..4095, which leaves the onset out; vel_amp at 0 keeps
    // velocity from scaling the level itself.
    auto noteLevel = [this] (int note, float velocity)
    {
        noteOn (note, velocity);
        return rms (render (4096), 0, 1024, 3072);
    };

    set ("f_cut", 20000.0f);
    set ("vel_cut", 100.0f);
    const auto open = noteLevel (60, 1.0f);
    const auto soft = noteLevel (62, 0.0f); // 2500 Hz
    EXPECT_LT (soft, open * 0.6f);
    EXPECT_GT (soft, 0.0f);

    set ("vel_cut", 0.0f);
    set ("f_cut", 1000.0f);
    // With full key tracking from 1000 Hz, notes 36 and 84 sit two octaves either side of note 60.
    set ("f_key", 100.0f);
    const auto low = noteLevel (36, 1.0f);  // 250 Hz
    const auto high = noteLevel (84, 1.0f); // 4000 Hz
    EXPECT_LT (low, high * 0.5f);
}

TEST_F (VoiceRender, WithoutSustainANoteStillFadesOverItsRelease)
{
    set ("o1_level", 0.0f);
    set ("noise", 100.0f);
    set ("a_sus", 0.0f);
    // Zero sustain with a decay of 5000 keeps the level near its peak at key-up, so a cut there
    // would show as a drop in RMS.
    set ("a_dec", 5000.0f);
    set ("a_rel", 100.0f);
    noteOn (60);
    const auto held = render (320);

    noteOff (60);
    // A release of 100 is expected to last 4410 samples. Stopping 32 samples short leaves the
    // voice active, and the next 64 carry it past the end.
    const auto tail = render (4410 - 32);
    EXPECT_GT (rms (tail, 0, 0, 256), 0.8f * rms (held, 0, 64, 256)) << "no cut at key-up";
    EXPECT_TRUE (voice->isVoiceActive());

    render (64);
    EXPECT_FALSE (voice->isVoiceActive());
    EXPECT_FALSE (Inspect::ampEnv (*voice).isActive());
    EXPECT_EQ (telemetry.ampEnvLevel.load(), 0.0f);
}

TEST_F (VoiceRender, AReleaseTakesTheReleaseTimeFromWhateverLevelTheNoteHad)
{
    // Both rows expect the same release length, which means the release time does not depend on
    // the level it starts from.
    const struct { float decay; int held; int releaseSamples; } cases[] = {
        { 0.5f, 512, 4410 },       // released from the sustain level 0.8
        { 5000.0f, 160, 4410 },    // released at about level 1, early in the decay
    };

    for (const auto& entry : cases)
    {
        set ("o1_level", 0.0f);
        set ("noise", 100.0f);
        set ("a_atk", 0.5f);
        set ("a_dec", entry.decay);
        set ("a_sus", 80.0f);
        set ("a_rel", 100.0f);
        synth.allNotesOff (0, false);
        render (8192);
        // Resetting the envelope makes each case start its attack from zero rather than from
        // whatever the previous case left.
        Inspect::ampEnv (*voice).reset();
        noteOn (60);
        render (entry.held);

        noteOff (60);
        int rendered = 0;
        // The count advances in 32-sample steps. The 20000-sample cap makes a voice that never
        // ends fail instead of hanging, and the ±40 tolerance covers the step size.
        while (voice->isVoiceActive() && rendered < 20000)
        {
            render (32);
            rendered += 32;
        }

        EXPECT_NEAR (rendered, entry.releaseSamples, 40) << entry.decay;
    }
}

TEST_F (VoiceRender, TheModulationEnvelopeReleasesTheSameWay)
{
    set ("m_sus", 0.0f);
    set ("m_dec", 5000.0f);
    set ("m_rel", 8000.0f);
    noteOn (60);
    render (320);
    const auto keyUpLevel = telemetry.modEnvLevel.load();
    EXPECT_GT (keyUpLevel, 0.9f);

    noteOff (60);
    // One sub-block into a release of 8000 must lower the level, but by less than 0.01.
    render (32);
    EXPECT_LT (telemetry.modEnvLevel.load(), keyUpLevel);
    EXPECT_GT (telemetry.modEnvLevel.load(), keyUpLevel - 0.01f) << "no cut at key-up";
    EXPECT_TRUE (voice->isVoiceActive()) << "the amplitude envelope is still releasing";
}

TEST_F (VoiceRender, WhenTheReleaseEndsMidCallTheRestGetsNothingAndTheFilterIsCleared)
{
    set ("o1_level", 0.0f);
    set ("noise", 100.0f);
    // A release of 2 is expected to run out within the first 160 of the 1024 rendered samples, and
    // every sample after it must be exactly zero.
    set ("a_rel", 2.0f);
    noteOn (60);
    render (256);

    noteOff (60);
    const auto output = render (1024);

    int lastSounding = -1;
    for (int i = 0; i < 1024; ++i)
        if (output.getSample (0, i) != 0.0f)
            lastSounding = i;

    EXPECT_GT (lastSounding, 0);
    EXPECT_LT (lastSounding, 160);
    EXPECT_FALSE (voice->isVoiceActive());
    // The filter fed 0 must output 0, which is this test's check that its memory was cleared when
    // the voice ended.
    EXPECT_EQ (Inspect::filterResponse (*voice, 0.0f), 0.0f);
}

TEST_F (VoiceRender, TheScratchBufferHoldsASubBlockWhateverTheHostAnnounced)
{
    // An announced block of 16 still gets a sub-block-sized scratch, while a larger announcement
    // of 480 is taken as is.
    voice->prepareVoice (sampleRate, 16);
    EXPECT_EQ (Inspect::scratch (*voice).getNumSamples(), VantorVoice::subBlockLength);
    EXPECT_EQ (Inspect::scratch (*voice).getNumChannels(), 2);

    set ("noise", 100.0f);
    noteOn (60);
    // Calls of 100 samples exceed the announced 16, yet they must still render sound that is
    // finite and not silent.
    const auto output = render (100); // longer blocks than announced
    EXPECT_GT (output.getMagnitude (0, 100), 0.0f);
    EXPECT_TRUE (allFinite (output));

    voice->prepareVoice (sampleRate, 480);
    EXPECT_EQ (Inspect::scratch (*voice).getNumSamples(), 480);
}

TEST_F (VoiceRender, ExtremeSettingsStayFinite)
{
    const std::pair<const char*, float> settings[] = {
        { "uni_n", 7.0f }, { "uni_det", 100.0f }, { "uni_w", 100.0f }, { "o1_semi", 24.0f }, { "o1_fine", 100.0f },
        { "o2_level", 100.0f }, { "o2_semi", -24.0f }, { "o1_warpm", 3.0f }, { "o1_warp", 100.0f }, { "o2_warpm", 4.0f },
        { "o2_warp", 100.0f }, { "sub", 100.0f }, { "noise", 100.0f }, { "f_res", 100.0f }, { "f_drive", 100.0f },
        { "f_key", 100.0f }, { "f_type", 5.0f }, { "md_ec", 100.0f }, { "md_lc", -100.0f }, { "md_ep", 100.0f },
        { "md_lp", 100.0f }, { "lfo_rate", 30.0f }, { "mm0_src", 2.0f }, { "mm0_dst", 3.0f }, { "mm0_amt", 100.0f },
        { "mm1_src", 6.0f }, { "mm1_dst", 12.0f }, { "mm1_amt", 100.0f }, { "mm2_src", 5.0f }, { "mm2_dst", 6.0f },
        { "mm2_amt", 100.0f },
    };

    for (const auto& [id, value] : settings)
        set (id, value);
    telemetry.modWheel = 1.0f;

    // Notes 0 and 127, with the pitch wheel at its top value 16383, push the pitch to both
    // extremes while every setting above sits at its limit.
    for (int note : { 0, 127 })
    {
        noteOn (note, 1.0f);
        voice->pitchWheelMoved (16383);
        const auto output = render (8192);
        EXPECT_TRUE (allFinite (output)) << note;
        EXPECT_GT (output.getMagnitude (0, 8192), 0.0f);
    }
}

TEST_F (VoiceRender, EveryTableInEveryWarpModeSoundsAndStaysFinite)
{
    set ("uni_n", 3.0f);
    set ("o1_pos", 50.0f);

    // Each table is played in warp modes 0..4. Even tables play note 48 and odd tables note 96, so
    // low and high pitches are both covered. The RMS from sample 512 leaves out the onset, and a
    // peak below 4 bounds the output.
    for (int table = 0; table < Wavetables::numTables; ++table)
    {
        for (int mode = 0; mode <= 4; ++mode)
        {
            set ("o1_table", static_cast<float> (table));
            set ("o1_warpm", static_cast<float> (mode));
            set ("o1_warp", 70.0f);
            noteOn (table % 2 == 0 ? 48 : 96);

            const auto output = render (2048);
            EXPECT_TRUE (allFinite (output)) << table << " " << mode;
            EXPECT_GT (rms (output, 0, 512, 1536), 0.01f) << table << " " << mode;
            EXPECT_LT (output.getMagnitude (0, 2048), 4.0f) << table << " " << mode;
        }
    }
}
