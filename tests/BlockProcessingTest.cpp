/*
 * Exercises the processor's processBlock at 48 kHz in 512-sample blocks, with a FakePlayHead whose
 * position each test sets before the next block. Most tests swap the synth's voices for a
 * SignalVoice through playSignal, so every sample entering the effects chain is known. render
 * feeds timed MIDI through consecutive blocks and collects the first and last output channel.
 * loudestAfter and energy turn those samples into the positions and sums that the expectations
 * compare, along with the processor's telemetry, scope rings and level meters. The two tests after
 * the "real voices" comment keep the synth's own voices.
 */
#include <gtest/gtest.h>

#include "ProcessorHelpers.h"
#include "engine/VantorSynthProcessor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
    // A host's transport as the tests want it for the next blocks.
    struct FakePlayHead : juce::AudioPlayHead
    {
        // An empty Optional models a host that reports no position for the block; getPosition
        // hands it back unchanged.
        juce::Optional<PositionInfo> position;
        juce::Optional<PositionInfo> getPosition() const override { return position; }
    };

    // An empty bpm or ppq leaves that field unset, which is how the tests model hosts that send a
    // position without tempo or beat.
    juce::AudioPlayHead::PositionInfo transport (juce::Optional<double> bpm, juce::Optional<double> ppq, bool playing)
    {
        juce::AudioPlayHead::PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }

    // Plays a known signal from the start of each note, so that the chain can be driven
    // through block processing with signals whose every sample is known.
    class SignalVoice : public juce::SynthesiserVoice
    {
    public:
        using Signal = std::function<float (int channel, int sampleSinceStart)>;

        // A null telemetry pointer makes the voice write no oscillator positions at all.
        SignalVoice (Signal signalToPlay, ParameterTelemetry* telemetryToWrite)
            : signal (std::move (signalToPlay)), telemetry (telemetryToWrite) {}

        bool canPlaySound (juce::SynthesiserSound*) override { return true; }
        // Resetting the count here makes signal sample indices start again from each note,
        // including a retrigger of the same note.
        void startNote (int, float, juce::SynthesiserSound*, int) override { position = 0; }
        // The voice is freed at once, whatever allowTailOff says, so it has no release and its
        // sound stops on the note-off's sample.
        void stopNote (float, bool) override { clearCurrentNote(); }
        void pitchWheelMoved (int) override {}
        void controllerMoved (int, int) override {}

        void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override
        {
            if (! isVoiceActive())
                return;

            // addSample mixes into what is already in the buffer, and position keeps counting
            // across calls, so a signal continues seamlessly over block boundaries.
            for (int i = 0; i < numSamples; ++i, ++position)
                for (int channel = 0; channel < output.getNumChannels(); ++channel)
                    output.addSample (channel, startSample + i, signal (channel, position));

            // Like a real voice with only oscillator 1 on.
            if (telemetry != nullptr)
            {
                // Only oscillator 1 is written, with 0.9, so the telemetry test can tell the
                // voice's value from the knob fallback and see that oscillator 2 is left alone.
                telemetry->positionsWritten = true;
                telemetry->livePosition[0].store (0.9f);
            }
        }

        using juce::SynthesiserVoice::renderNextBlock;

    private:
        Signal signal;
        ParameterTelemetry* telemetry;
        int position = 0;
    };

    using Settings = std::initializer_list<std::pair<const char*, float>>;

    // Applies the pairs in the order given, each through setParameter from ProcessorHelpers.
    void setParameters (VantorSynthProcessor& processor, Settings settings)
    {
        for (const auto& [id, value] : settings)
            setParameter (processor, id, value);
    }

    // One sample of the given height on channel 0 when the note starts. Everything else is zero,
    // so the loudest later left sample marks an echo.
    SignalVoice::Signal leftImpulse (float height)
    {
        return [height] (int channel, int sample) { return channel == 0 && sample == 0 ? height : 0.0f; };
    }

    // right holds the last channel of the buffer, so for a one-channel render it repeats left.
    struct Rendered
    {
        std::vector<float> left, right;
    };

    struct TimedMessage
    {
        int sample;
        juce::MidiMessage message;
    };

    class BlockProcessing : public testing::Test
    {
    protected:
        static constexpr double sampleRate = 48000.0;
        static constexpr int blockSize = 512;

        void SetUp() override
        {
            prepare();
            processor.setPlayHead (&playHead);
        }

        // The rate and block size are recorded before prepareToPlay. A smaller announced size lets
        // a test render blocks longer than announced.
        void prepare (int announcedBlockSize = blockSize)
        {
            processor.setRateAndBufferSizeDetails (sampleRate, announcedBlockSize);
            processor.prepareToPlay (sampleRate, announcedBlockSize);
        }

        void set (const char* id, float value) { setParameters (processor, { { id, value } }); }

        // Dry and neutral: no echo, no reverb, unity gain.
        void setNeutralChain() { setParameters (processor, { { "gain", 0.0f }, { "dly_mix", 0.0f }, { "dly_fb", 0.0f }, { "rev_mix", 0.0f } }); }

        // clearVoices removes every voice, so afterwards the synth holds just this one, which it
        // then owns.
        void playSignal (SignalVoice::Signal signal, bool writesPositions = false)
        {
            processor.synth.clearVoices();
            processor.synth.addVoice (new SignalVoice (std::move (signal), writesPositions ? &processor.telemetry : nullptr));
        }

        // Renders numSamples in blocks, with the messages placed at sample positions counted
        // from the start of this call.
        Rendered render (int numSamples, const std::vector<TimedMessage>& messages = {},
                         int numChannels = 2, int samplesPerBlock = blockSize)
        {
            Rendered rendered;

            // Chunks of samplesPerBlock with a shorter last one: 700 samples give blocks of 512
            // and 188. A message falls into the block that contains its sample, at the offset from
            // that block's start. A message at numSamples or beyond is never sent.
            for (int start = 0; start < numSamples; start += samplesPerBlock)
            {
                const auto length = std::min (samplesPerBlock, numSamples - start);
                juce::AudioBuffer<float> buffer (numChannels, length);
                juce::MidiBuffer midi;

                for (const auto& timed : messages)
                    if (timed.sample >= start && timed.sample < start + length)
                        midi.addEvent (timed.message, timed.sample - start);

                // Whatever processBlock leaves in midi is discarded with it.
                processor.processBlock (buffer, midi);

                for (int i = 0; i < length; ++i)
                {
                    rendered.left.push_back (buffer.getSample (0, i));
                    // With numChannels 1 this reads channel 0 again, which is what makes right
                    // equal left on a mono render.
                    rendered.right.push_back (buffer.getSample (numChannels - 1, i));
                }
            }

            return rendered;
        }

        // One block with no MIDI and no collected output. The transport test only needs the
        // processor to read the play head once.
        void processEmptyBlock (int numSamples)
        {
            juce::AudioBuffer<float> buffer (2, numSamples);
            juce::MidiBuffer midi;
            processor.processBlock (buffer, midi);
        }

        // An idle voice reports note -1, so only voices actually sounding the note are counted.
        int voicesPlaying (int note) const
        {
            int count = 0;
            for (int i = 0; i < processor.synth.getNumVoices(); ++i)
                if (processor.synth.getVoice (i)->getCurrentlyPlayingNote() == note)
                    ++count;
            return count;
        }

        static juce::MidiMessage noteOn (int note) { return juce::MidiMessage::noteOn (1, note, 0.8f); }
        static juce::MidiMessage noteOff (int note) { return juce::MidiMessage::noteOff (1, note); }

        // Index into the whole vector, not the subrange. std::max_element returns the first of
        // equal magnitudes, so the earliest loudest sample wins. An empty range yields
        // samples.size().
        static int loudestAfter (const std::vector<float>& samples, int from)
        {
            const auto loudest = std::max_element (samples.begin() + from, samples.end(),
                                                   [] (float a, float b) { return std::abs (a) < std::abs (b); });
            return (int) (loudest - samples.begin());
        }

        // Unnormalised sum of squares over [from, to), accumulated in double. Both bounds must lie
        // within the vector.
        static double energy (const std::vector<float>& samples, int from, int to)
        {
            double sum = 0.0;
            for (int i = from; i < to; ++i)
                sum += (double) samples[(size_t) i] * samples[(size_t) i];
            return sum;
        }

        VantorSynthProcessor processor;
        FakePlayHead playHead;
    };
}

// The expectations show the rules. A missing or non-finite tempo keeps the last good one (140). A
// missing or non-finite beat position reads as -1. The playing flag always follows the position.
// No position, or no play head at all, keeps all three values from the last block that had one.
TEST_F (BlockProcessing, ReadsTheHostTransportAndKeepsItWhenTheHostGivesNone)
{
    auto& t = processor.telemetry;
    const auto expectTransport = [&t] (float bpm, double ppq, bool playing, const char* when)
    {
        // Exact float comparison holds because 140 and 90 are exactly representable.
        EXPECT_EQ (t.hostBpm.load(), bpm) << when;
        EXPECT_EQ (t.hostPpq.load(), ppq) << when;
        EXPECT_EQ (t.hostPlaying.load(), playing) << when;
    };

    playHead.position = transport (140.0, 8.5, true);
    processEmptyBlock (64);
    expectTransport (140.0f, 8.5, true, "full position");

    playHead.position = transport ({}, {}, false);
    processEmptyBlock (64);
    expectTransport (140.0f, -1.0, false, "position without tempo and beat position");

    playHead.position = transport (std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), true);
    processEmptyBlock (64);
    expectTransport (140.0f, -1.0, true, "tempo and beat position that are not numbers");

    playHead.position = transport (90.0, 2.0, true);
    processEmptyBlock (64);
    playHead.position = {};
    processEmptyBlock (64);
    expectTransport (90.0f, 2.0, true, "no position");

    processor.setPlayHead (nullptr);
    processEmptyBlock (64);
    expectTransport (90.0f, 2.0, true, "no play head");
}

// Controller 1 counts on channels 5 and 16 alike, and controller 7 is ignored. 127 maps to 1.0 and
// 32 to 32/127.
TEST_F (BlockProcessing, TakesTheModWheelFromControllerOneOnAnyChannel)
{
    auto& modWheel = processor.telemetry.modWheel;

    render (64, { { 0, juce::MidiMessage::controllerEvent (5, 1, 64) },
                  { 10, juce::MidiMessage::controllerEvent (1, 7, 0) },
                  { 20, juce::MidiMessage::controllerEvent (16, 1, 127) } });
    // The value at sample 20 overrides the one at sample 0.
    EXPECT_EQ (modWheel.load(), 1.0f); // the last one of the block

    render (64, { { 5, juce::MidiMessage::controllerEvent (9, 1, 32) } });
    EXPECT_FLOAT_EQ (modWheel.load(), 32.0f / 127.0f);

    render (64, { { 5, juce::MidiMessage::controllerEvent (9, 2, 100) } });
    // A different controller number leaves the wheel at its last value.
    EXPECT_FLOAT_EQ (modWheel.load(), 32.0f / 127.0f);
}

TEST_F (BlockProcessing, MergesTheOnScreenKeyboardIntoTheBlocksMidi)
{
    // The key press is only queued here. The next processBlock must add it to the caller's
    // MidiBuffer and play it.
    processor.keyboardState.noteOn (1, 60, 0.8f);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    ASSERT_EQ (midi.getNumEvents(), 1);
    EXPECT_TRUE ((*midi.begin()).getMessage().isNoteOn());
    EXPECT_EQ ((*midi.begin()).getMessage().getNoteNumber(), 60);
    EXPECT_EQ (voicesPlaying (60), 1);
}

// The expectations pin the voice sets at 8 polyphonic and 1 mono. Switching either way drops
// whatever was sounding, so a note is needed after the switch to hear anything.
TEST_F (BlockProcessing, TheMonoSwitchCutsSoundingNotesAndPlaysOnWithTheNewVoiceSet)
{
    render (blockSize, { { 0, noteOn (60) }, { 0, noteOn (67) } });
    EXPECT_EQ (processor.synth.getNumVoices(), 8);
    EXPECT_EQ (voicesPlaying (60) + voicesPlaying (67), 2);

    set ("mono", 1.0f);
    // The switch and the new note at sample 100 arrive in the same block, so the cut happens
    // before that note is handled.
    render (blockSize, { { 100, noteOn (64) } });
    EXPECT_TRUE (processor.monoMode);
    ASSERT_EQ (processor.synth.getNumVoices(), 1);
    EXPECT_EQ (voicesPlaying (60) + voicesPlaying (67), 0);
    EXPECT_EQ (voicesPlaying (64), 1);

    set ("mono", 0.0f);
    render (blockSize);
    EXPECT_FALSE (processor.monoMode);
    EXPECT_EQ (processor.synth.getNumVoices(), 8);
    EXPECT_EQ (voicesPlaying (64), 0);
}

TEST_F (BlockProcessing, SyncsTheDelayToTheHostTempoWithinItsLimits)
{
    // With no tempo the processor assumes 120 bpm, where a quarter is 0.5 s, or 24000 samples. A
    // "1/8T" lasts 0.25 × 2/3 s, or 8000. Tempos are clamped to 30–300 bpm: a quarter at 30 bpm is
    // 2 s (96000 samples) and at 300 bpm 0.2 s (9600).
    const struct { juce::Optional<double> bpm; float division; int samples; const char* what; } cases[] = {
        { {}, 4.0f, 24000, "no host tempo plays at 120 bpm" },
        { 120.0, 2.0f, 8000, "\"1/8T\" at 120 bpm" },
        { 20.0, 4.0f, 96000, "20 bpm plays at 30 bpm" },
        { 400.0, 4.0f, 9600, "400 bpm plays at 300 bpm" },
    };

    for (const auto& entry : cases)
    {
        // A fresh processor per case, so each one starts from its own first preparation and glide.
        VantorSynthProcessor fresh;
        FakePlayHead head;
        head.position = transport (entry.bpm, 0.0, true);
        fresh.setPlayHead (&head);
        fresh.setRateAndBufferSizeDetails (sampleRate, blockSize);
        fresh.prepareToPlay (sampleRate, blockSize);

        setParameters (fresh, { { "gain", 0.0f }, { "dly_fb", 0.0f }, { "dly_mix", 100.0f }, { "dly_div", entry.division } });

        fresh.synth.clearVoices();
        fresh.synth.addVoice (new SignalVoice (leftImpulse (0.1f), nullptr));

        // Past the quarter-second glide in from nothing, then one impulse.
        std::vector<float> left;
        // 13312 samples is 26 whole blocks, so the note lands on sample 0 of a block and the
        // impulse on noteAt. It also comes after the 12000-sample glide.
        const int noteAt = 13 * 1024;
        // Runs one extra 1024 samples past the expected echo so that a late echo would still be
        // found.
        for (int start = 0; start < noteAt + entry.samples + 1024; start += blockSize)
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            if (start == noteAt)
                midi.addEvent (noteOn (60), 0);
            fresh.processBlock (buffer, midi);
            left.insert (left.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);
        }

        // Starting at noteAt + 1 skips the impulse itself.
        EXPECT_EQ (loudestAfter (left, noteAt + 1) - noteAt, entry.samples) << entry.what;
    }
}

TEST_F (BlockProcessing, TheDelayGlidesInFromNothingAfterTheFirstPreparationOnly)
{
    setNeutralChain();
    set ("dly_mix", 100.0f);
    // The fixture's play head gives no position, so the processor uses 120 bpm.
    set ("dly_div", 0.0f); // "1/16": 6000 samples at 120 bpm
    playSignal (leftImpulse (0.1f));

    // The time rises by 6000 / 12000 samples per sample, so the echo of an impulse at 1000
    // comes back when i - (i + 1) / 2 reaches 1000.
    const auto first = render (8192, { { 1000, noteOn (60) } });
    EXPECT_EQ (loudestAfter (first.left, 1001), 2001);

    // A second preparation must not restart the glide. The echo then comes a full 6000 samples
    // after the impulse, at 7000.
    prepare();
    // Note-off then note-on at the same sample keeps that order, and the restart sets
    // SignalVoice's position back to 0, so the impulse again lands on sample 1000.
    const auto second = render (8192, { { 1000, noteOff (60) }, { 1000, noteOn (60) } });
    EXPECT_EQ (loudestAfter (second.left, 1001), 7000);
}

TEST_F (BlockProcessing, WritesTheFinalOutputIntoBothRingsAndMeasuresIt)
{
    // The right channel is a constant −0.3, and grit and width are turned up, so both channels
    // carry processed, differing output.
    playSignal ([] (int channel, int sample) { return channel == 0 ? 0.6f * std::sin (0.05f * (float) sample) : -0.3f; });
    set ("grit", 30.0f);
    set ("width", 60.0f);

    const auto first = render (blockSize, { { 0, noteOn (60) } });
    const auto second = render (300);
    // Each write counter totals every sample written so far, 512 + 300, and each ring is filled
    // from index 0.
    EXPECT_EQ (processor.scopeWriteL.load(), blockSize + 300);
    EXPECT_EQ (processor.scopeWriteR.load(), blockSize + 300);

    for (int i = 0; i < blockSize; ++i)
    {
        ASSERT_EQ (processor.scopeRingL[i].load(), first.left[(size_t) i]) << i;
        ASSERT_EQ (processor.scopeRingR[i].load(), first.right[(size_t) i]) << i;
    }
    for (int i = 0; i < 300; ++i)
    {
        ASSERT_EQ (processor.scopeRingL[blockSize + i].load(), second.left[(size_t) i]) << i;
        ASSERT_EQ (processor.scopeRingR[blockSize + i].load(), second.right[(size_t) i]) << i;
    }

    float peakLeft = 0.0f, peakRight = 0.0f;
    for (int i = 0; i < 300; ++i)
    {
        peakLeft = std::max (peakLeft, std::abs (second.left[(size_t) i]));
        peakRight = std::max (peakRight, std::abs (second.right[(size_t) i]));
    }
    // The output level is the RMS of the left channel of the latest block only, here its 300
    // samples. The peaks are per channel over that same block.
    EXPECT_FLOAT_EQ (processor.outputLevel.load(), (float) std::sqrt (energy (second.left, 0, 300) / 300.0));
    EXPECT_EQ (processor.peakL.load(), peakLeft);
    EXPECT_EQ (processor.peakR.load(), peakRight);
    // A non-zero right peak shows the right ring and right peak were checked against real signal.
    EXPECT_GT (peakRight, 0.0f);
}

// The stereo effects are turned up so that any leakage into a second channel would show. The
// buffer has one channel, and render's right vector repeats it.
TEST_F (BlockProcessing, OnAMonoOutputBothRingsGetTheOneChannelAndTheRightPeakIsZero)
{
    juce::AudioProcessor::BusesLayout mono;
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    ASSERT_TRUE (processor.setBusesLayout (mono));
    prepare();

    playSignal ([] (int, int sample) { return 0.5f * std::sin (0.03f * (float) sample); });
    setParameters (processor, { { "grit", 40.0f }, { "cho", 50.0f }, { "dly_mix", 60.0f }, { "rev_mix", 30.0f }, { "width", 100.0f } });

    const auto output = render (4 * blockSize, { { 0, noteOn (60) } }, 1);

    for (int i = 0; i < 4 * blockSize; ++i)
    {
        ASSERT_EQ (processor.scopeRingL[i].load(), output.left[(size_t) i]) << i;
        ASSERT_EQ (processor.scopeRingR[i].load(), output.left[(size_t) i]) << i;
    }
    EXPECT_EQ (processor.scopeWriteR.load(), processor.scopeWriteL.load());
    EXPECT_GT (processor.peakL.load(), 0.0f);
    EXPECT_EQ (processor.peakR.load(), 0.0f);
}

// No voice is sounding at first, and the expectations show the live positions following the knobs
// divided by 100.
TEST_F (BlockProcessing, LetsTheOscillatorPositionsFollowTheKnobsWhileNoVoiceWritesThem)
{
    set ("o1_pos", 25.0f);
    set ("o2_pos", 80.0f);
    render (64);
    EXPECT_FLOAT_EQ (processor.telemetry.livePosition[0].load(), 0.25f);
    EXPECT_FLOAT_EQ (processor.telemetry.livePosition[1].load(), 0.8f);

    // A voice that writes only oscillator 1 leaves oscillator 2 where the fallback put it.
    playSignal ([] (int, int) { return 0.0f; }, true);
    render (64, { { 0, noteOn (60) } });
    EXPECT_FLOAT_EQ (processor.telemetry.livePosition[0].load(), 0.9f);
    EXPECT_FLOAT_EQ (processor.telemetry.livePosition[1].load(), 0.8f);

    // The note-off at sample 0 frees the SignalVoice before it renders. The next block expects
    // oscillator 1 back on its knob value.
    render (64, { { 0, noteOff (60) } });
    render (64);
    EXPECT_FLOAT_EQ (processor.telemetry.livePosition[0].load(), 0.25f);
}

TEST_F (BlockProcessing, ABlockOfNoSamplesChangesNoAudioAndLeavesTheRingsButZeroesTheLevel)
{
    // The twin gets the same preparation, voice, settings and first block, but no empty block, so
    // it shows what the processor's state should be.
    VantorSynthProcessor twin;
    twin.setRateAndBufferSizeDetails (sampleRate, blockSize);
    twin.prepareToPlay (sampleRate, blockSize);

    const auto signal = [] (int channel, int sample) { return (channel == 0 ? 0.4f : 0.2f) * std::sin (0.02f * (float) sample); };
    for (auto* target : { &processor, &twin })
    {
        target->synth.clearVoices();
        target->synth.addVoice (new SignalVoice (signal, nullptr));
        setParameters (*target, { { "grit", 40.0f }, { "cho", 50.0f }, { "dly_mix", 60.0f },
                                  { "rev_mix", 30.0f }, { "width", 70.0f }, { "gain", 3.0f } });
    }

    auto renderOn = [] (VantorSynthProcessor& target, int numSamples, bool withNote)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        juce::MidiBuffer midi;
        if (withNote)
            midi.addEvent (noteOn (60), 0);
        target.processBlock (buffer, midi);
        return buffer;
    };

    renderOn (processor, 700, true);
    renderOn (twin, 700, true);

    // Snapshot of the whole left ring before the zero-length block.
    std::vector<float> ringBefore (processor.scopeRingL, processor.scopeRingL + scopeRingSize);
    ASSERT_GT (processor.outputLevel.load(), 0.0f);
    // A zero-length block must zero the level, leave the write counters and ring contents alone,
    // and leave the audio state untouched.
    renderOn (processor, 0, false);
    EXPECT_EQ (processor.outputLevel.load(), 0.0f);
    EXPECT_EQ (processor.scopeWriteL.load(), 700);
    EXPECT_EQ (processor.scopeWriteR.load(), 700);
    EXPECT_EQ (std::vector<float> (processor.scopeRingL, processor.scopeRingL + scopeRingSize), ringBefore);

    const auto after = renderOn (processor, 900, false);
    const auto reference = renderOn (twin, 900, false);
    // Sample-for-sample equality with the twin proves the empty block advanced no effect state.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 900; ++i)
            ASSERT_EQ (after.getSample (channel, i), reference.getSample (channel, i)) << channel << " " << i;
}

TEST_F (BlockProcessing, DelayAndReverbTailsRingOnAfterTheNotesStop)
{
    playSignal ([] (int channel, int sample) { return (channel == 0 ? 0.5f : 0.3f) * std::sin (0.06f * (float) sample); });
    setNeutralChain();
    // 2400 samples is a 50 ms burst.
    const std::vector<TimedMessage> shortNote { { 0, noteOn (60) }, { 2400, noteOff (60) } };

    // Without effects only the DC blockers' remainder of the cut is left (a few hertz, from
    // the blocker after the grit and the one after the clipper), and it dies away.
    const auto dry = render (24000, shortNote);
    const auto note = energy (dry.left, 0, 2400) + energy (dry.right, 0, 2400);
    EXPECT_GT (note, 0.0);
    // Everything after the cut stays below 3e-4 of the burst's energy, and the second half is
    // under 1e-6 in absolute terms.
    EXPECT_LT (energy (dry.left, 2400, 24000) + energy (dry.right, 2400, 24000), 3.0e-4 * note);
    EXPECT_LT (energy (dry.left, 12000, 24000) + energy (dry.right, 12000, 24000), 1.0e-6);

    set ("dly_mix", 50.0f);
    set ("dly_fb", 60.0f);
    // At the assumed 120 bpm.
    set ("dly_div", 1.0f); // "1/8": 12000 samples
    set ("rev_mix", 40.0f);
    const auto wet = render (36000, shortNote);
    EXPECT_EQ (voicesPlaying (60), 0);
    // 6000 to 9600 comes before the first echo at 12000, so any energy there is the reverb's.
    EXPECT_GT (energy (wet.left, 6000, 9600), 0.0); // the reverb alone
    // The burst comes back on the left after one echo time, then on the right after two.
    EXPECT_GT (energy (wet.left, 12000, 14400), 2.0 * energy (wet.left, 9600, 12000));
    EXPECT_GT (energy (wet.right, 24000, 26400), 2.0 * energy (wet.right, 21600, 24000));
}

TEST_F (BlockProcessing, AHeldToneAndItsOctaveThroughGritAndReverbKeepNoSteadyOffset)
{
    // A sub under its oscillator: the symmetric grit curve gives their sum a mean, which
    // the reverb's combs would raise further. The gain keeps the output clipper, itself a
    // symmetric curve, close to linear.
    playSignal ([] (int, int sample)
    {
        // A 55 Hz sine plus a cosine at its octave, 0.45 each, so the sum peaks at 0.9. The note
        // number does not affect SignalVoice.
        const auto phase = juce::MathConstants<double>::twoPi * 55.0 * sample / sampleRate;
        return (float) (0.45 * std::sin (phase) + 0.45 * std::cos (2.0 * phase));
    });
    // −24 dB output gain.
    setParameters (processor, { { "grit", 100.0f }, { "rev_mix", 60.0f }, { "rev_size", 80.0f }, { "gain", -24.0f } });

    const auto held = render (3 * (int) sampleRate, { { 0, noteOn (36) } });

    // Seconds 1.5 to 2.5, samples 72000 to 120000, long after the note starts.
    const auto from = (int) (1.5 * sampleRate), to = (int) (2.5 * sampleRate);
    for (const auto* channel : { &held.left, &held.right })
    {
        double sum = 0.0;
        for (int i = from; i < to; ++i)
            sum += (*channel)[(size_t) i];

        // A mean power above 0.005 (RMS about 0.07) proves the mean check is not passing on
        // silence.
        EXPECT_GT (energy (*channel, from, to) / (to - from), 0.005) << "the tone sounds";
        EXPECT_LT (std::abs (sum / (to - from)), 0.002);
    }
}

TEST_F (BlockProcessing, StaysFiniteAndWithinFullScaleOnHugeInputAndBlocksLongerThanAnnounced)
{
    // Announces 64-sample blocks, but render then sends 4096.
    prepare (64);
    playSignal ([] (int channel, int sample) { return (channel == 0 ? 1.0e4f : -3.0e3f) * std::sin (0.01f * (float) sample); });
    setParameters (processor, { { "grit", 100.0f }, { "cho", 100.0f }, { "dly_mix", 100.0f }, { "dly_fb", 90.0f },
                                { "rev_mix", 100.0f }, { "width", 100.0f }, { "gain", 12.0f } });

    // The same processor, without re-preparing, then gets one-channel buffers, and the note is
    // struck again.
    for (const auto numChannels : { 2, 1 })
    {
        const auto output = render (5 * 4096, { { 0, noteOn (60) } }, numChannels, 4096);

        for (const auto* channel : { &output.left, &output.right })
            for (const auto sample : *channel)
                ASSERT_TRUE (std::isfinite (sample) && std::abs (sample) <= 1.0f) << sample;
    }
}

// These play the real voices.
TEST_F (BlockProcessing, TheMonoSwitchSilencesTheRealVoicesSoundingNotes)
{
    setNeutralChain();
    // These tests never call playSignal, so the synth's own voices play note 60.
    const auto held = render (4 * blockSize, { { 0, noteOn (60) } });
    const auto lastBlock = energy (held.left, 3 * blockSize, 4 * blockSize) + energy (held.right, 3 * blockSize, 4 * blockSize);
    EXPECT_GT (lastBlock, 0.0);

    // Only the DC blockers' remainder of the cut is left.
    set ("mono", 1.0f);
    const auto cut = render (blockSize);
    EXPECT_EQ (voicesPlaying (60), 0);
    // The cut block must hold less than 1% of the last held block's energy.
    EXPECT_LT (energy (cut.left, 0, blockSize) + energy (cut.right, 0, blockSize), 0.01 * lastBlock);

    const auto next = render (4 * blockSize, { { 0, noteOn (64) } });
    // Only the last two blocks are checked, so the note has time to sound through the chain.
    EXPECT_GT (energy (next.left, 2 * blockSize, 4 * blockSize), 0.0);
}

TEST_F (BlockProcessing, TheRealVoicesTailsRingOnThroughDelayAndReverb)
{
    setNeutralChain();
    // A 100 ms note, with the delay time left at its default division.
    const std::vector<TimedMessage> shortNote { { 0, noteOn (60) }, { 4800, noteOff (60) } };

    // After the 120 ms release the voice is silent and nothing is left without effects.
    const auto dry = render (48000, shortNote);
    EXPECT_GT (energy (dry.left, 0, 4800), 0.0);
    EXPECT_LT (energy (dry.left, 24000, 48000), 1.0e-9);

    set ("dly_mix", 50.0f);
    set ("dly_fb", 60.0f);
    set ("rev_mix", 40.0f);
    const auto wet = render (48000, shortNote);
    EXPECT_EQ (voicesPlaying (60), 0);
    // No voice is still sounding, so the energy in the second half comes only from the delay and
    // reverb tails.
    EXPECT_GT (energy (wet.left, 24000, 48000), 0.0);
    EXPECT_GT (energy (wet.right, 24000, 48000), 0.0);
}
