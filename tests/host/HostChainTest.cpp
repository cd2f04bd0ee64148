/*
 * Loads the built VST3 through HostedPlugin and drives it as a host would: a playhead that always
 * reports the same tempo and a playing transport, parameters set by their display names, then
 * blocks rendered with MIDI while the output is collected. One test checks that the tempo-synced
 * delay repeats a note at the host's tempo on both channels. The other switches the output bus to
 * mono, sets the effect parameters to their top, and asserts that every rendered sample is finite
 * and within ±1. In both tests the playhead and parameters are set before prepareToPlay.
 */
#include "host/HostedPlugin.h"

#include <vector>

namespace
{
    // The host's transport: a fixed tempo, playing.
    struct FixedTempoPlayHead : juce::AudioPlayHead
    {
        explicit FixedTempoPlayHead (double bpm) : beatsPerMinute (bpm) {}

        // Every call returns the same position, with the set tempo, position 0 and playing, so the
        // transport never advances between blocks.
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            info.setBpm (beatsPerMinute);
            info.setPpqPosition (0.0);
            info.setIsPlaying (true);
            return info;
        }

        double beatsPerMinute;
    };

    // Matches on the name cut to 100 characters and sets only the first match; an unknown name is
    // a non-fatal failure, so the test goes on with that parameter left as it was.
    void setByName (juce::AudioPluginInstance& plugin, const juce::String& name, float normalisedValue)
    {
        for (auto* parameter : plugin.getParameters())
            if (parameter->getName (100) == name)
            {
                parameter->setValueNotifyingHost (normalisedValue);
                return;
            }

        ADD_FAILURE() << "no parameter named " << name;
    }

    // Sum of squares over [from, to); no bounds check, so callers keep both ends inside the
    // collected samples.
    double energy (const std::vector<float>& samples, int from, int to)
    {
        double sum = 0.0;
        for (int i = from; i < to; ++i)
            sum += (double) samples[(size_t) i] * samples[(size_t) i];
        return sum;
    }
}

TEST (HostChain, EchoesANoteAtTheHostsTempo)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    auto plugin = HostedPlugin::load (sampleRate, blockSize);
    ASSERT_NE (plugin, nullptr);

    // 90 bpm and "1/4": the echo comes 2/3 s, 32000 samples, after the note.
    FixedTempoPlayHead playHead (90.0);
    plugin->setPlayHead (&playHead);
    setByName (*plugin, "Delay Mix", 1.0f);
    setByName (*plugin, "Delay Feedback", 0.0f);
    setByName (*plugin, "Delay Time", 4.0f / 6.0f);
    plugin->prepareToPlay (sampleRate, blockSize);

    // The note starts after the delay time has settled and stops 50 ms later.
    constexpr int noteStart = 32 * blockSize;
    constexpr int noteEnd = noteStart + 2400;
    constexpr int echo = noteStart + 32000;
    std::vector<float> left, right;

    // noteStart is 16384 and echo is 48384, so the loop stops below 52480: that is 103 blocks and
    // 52736 samples, which covers the echo window up to 50784.
    for (int start = 0; start < echo + 8 * blockSize; start += blockSize)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        buffer.clear();
        juce::MidiBuffer midi;

        // noteStart is a whole number of blocks, so the note-on falls at offset 0 of block 32.
        if (start == noteStart)
            midi.addEvent (juce::MidiMessage::noteOn (1, 57, 0.9f), 0);
        // noteEnd 18784 falls in the block starting at 18432, so the note-off goes at offset 352.
        if (noteEnd >= start && noteEnd < start + blockSize)
            midi.addEvent (juce::MidiMessage::noteOff (1, 57), noteEnd - start);

        plugin->processBlock (buffer, midi);
        // Appending each block keeps the vector index equal to the absolute sample position, which
        // the window bounds below rely on.
        left.insert (left.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);
        right.insert (right.end(), buffer.getReadPointer (1), buffer.getReadPointer (1) + blockSize);
    }

    plugin->releaseResources();

    const auto note = energy (left, noteStart, noteEnd);
    ASSERT_GT (note, 0.0);
    // Between the end of the release and the echo nothing sounds, not even at 120 bpm's 24000.
    EXPECT_LT (energy (left, noteStart + 12000, echo), note * 1.0e-6);
    // Both channels must carry at least a quarter of the note's energy in the 2400 samples from
    // the echo.
    EXPECT_GT (energy (left, echo, echo + 2400), note * 0.25);
    EXPECT_GT (energy (right, echo, echo + 2400), note * 0.25);
}

TEST (HostChain, RendersOnAMonoOutputWithEveryEffectOn)
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 256;
    auto plugin = HostedPlugin::load (sampleRate, blockSize);
    ASSERT_NE (plugin, nullptr);

    juce::AudioProcessor::BusesLayout mono;
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    // A layout with one mono output bus and no input, applied before prepareToPlay.
    ASSERT_TRUE (plugin->setBusesLayout (mono));

    FixedTempoPlayHead playHead (140.0);
    plugin->setPlayHead (&playHead);
    // Normalised 1.0 is the top of each parameter's range.
    for (const auto* name : { "Grit", "Chorus", "Stereo Width", "Delay Mix", "Delay Feedback", "Reverb Mix", "Gain" })
        setByName (*plugin, name, 1.0f);
    plugin->prepareToPlay (sampleRate, blockSize);

    for (int block = 0; block < 100; ++block)
    {
        juce::AudioBuffer<float> buffer (1, blockSize);
        buffer.clear();
        juce::MidiBuffer midi;
        // Note-ons at blocks 0, 20, 40, 60 and 80 play notes 48, 50, 52, 54 and 56 at offset 17;
        // all-notes-off comes at blocks 10, 30, 50, 70 and 90.
        if (block % 20 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 48 + block / 10, 1.0f), 17);
        if (block % 20 == 10)
            midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);

        plugin->processBlock (buffer, midi);

        for (int i = 0; i < blockSize; ++i)
        {
            const auto sample = buffer.getSample (0, i);
            // The fatal assert ends the test at the first bad sample and reports its block and
            // index.
            ASSERT_TRUE (std::isfinite (sample) && std::abs (sample) <= 1.0f) << block << " " << i;
        }
    }

    plugin->releaseResources();
}
