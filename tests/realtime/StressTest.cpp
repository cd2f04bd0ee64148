/*
 * Drives a synthesizer processor with random MIDI, parameter moves and tempo changes for each
 * combination of rate, announced and sent block size and channel count, checking every block with
 * outputIsClean. A second test holds a loud chord with every parameter at its maximum, then at its
 * minimum.
 */
#include "RealtimeFixture.h"

// Random parameters and random MIDI at every common rate and block size, with blocks as
// announced and, as some hosts send them, longer than announced: the output must stay
// finite, within the clipper's range and free of denormals.
namespace
{
// announcedBlockSize goes to prepareToPlay; actualBlockSize is the length every processBlock call
// receives.
struct StressCase
{
    double sampleRate;
    int announcedBlockSize;
    int actualBlockSize;
    int numChannels;
};

std::string nameOf (const testing::TestParamInfo<StressCase>& info)
{
    const auto& c = info.param;
    // For rate 48000, announced 64 and sent 197 in stereo, the name is
    // 48000Hz_announced64_sent197_stereo.
    return std::to_string ((int) c.sampleRate) + "Hz_announced" + std::to_string (c.announcedBlockSize) + "_sent"
           + std::to_string (c.actualBlockSize) + (c.numChannels == 1 ? "_mono" : "_stereo");
}

std::vector<StressCase> allCases()
{
    std::vector<StressCase> cases;
    for (double rate : { 44100.0, 48000.0, 96000.0 })
        for (int block : { 1, 17, 64, 512, 4096 })
        {
            cases.push_back ({ rate, block, block, 2 });
            // Sends more than announced: 17 gives 56, 512 gives 1541, 4096 gives 8192.
            cases.push_back ({ rate, block, block == 4096 ? 8192 : block * 3 + 5, 2 });
        }
    cases.push_back ({ 48000.0, 512, 512, 1 });
    cases.push_back ({ 48000.0, 64, 700, 1 });
    return cases;
}

class StressTest : public testing::TestWithParam<StressCase> {};
} // namespace

TEST_P (StressTest, OutputStaysFiniteBoundedAndFreeOfDenormals)
{
    const auto& c = GetParam();
    VantorSynthProcessor processor;
    FakePlayHead playHead;
    playHead.playing = true;
    processor.setPlayHead (&playHead);

    if (c.numChannels == 1)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (juce::AudioChannelSet::mono());
        ASSERT_TRUE (processor.setBusesLayout (layout));
    }
    processor.prepareToPlay (c.sampleRate, c.announcedBlockSize);

    // Seeded from the case, for example 48000 * 31 + 197 = 1488197, so a failing case replays the
    // same events.
    RandomSession session (static_cast<juce::int64> (c.sampleRate) * 31 + c.actualBlockSize);
    juce::AudioBuffer<float> buffer (c.numChannels, c.actualBlockSize);
    juce::MidiBuffer midi;

    // About three seconds of audio, at least 60 blocks.
    const int numBlocks = std::max (60, static_cast<int> (3.0 * c.sampleRate / c.actualBlockSize));
    // With 197 samples at 48 kHz this is 144000 / 197 = 730 blocks; with 8192 it is only 17, so
    // the floor of 60 applies.
    for (int block = 0; block < numBlocks; ++block)
    {
        session.addRandomMidi (midi, c.actualBlockSize);
        if (block % 7 == 0)
            session.moveRandomParameters (processor, 10, block % 140 == 0);
        if (block % 97 == 0)
            playHead.bpm = 10.0 + session.random.nextInt (500);

        processor.processBlock (buffer, midi);
        ASSERT_TRUE (outputIsClean (buffer, c.actualBlockSize)) << "block " << block;

        midi.clear();
        playHead.ppq += c.actualBlockSize / c.sampleRate * playHead.bpm / 60.0;
    }
}

INSTANTIATE_TEST_SUITE_P (RatesAndBlockSizes, StressTest, testing::ValuesIn (allCases()), nameOf);

TEST (StressTest, ExtremeSettingsStayClean)
{
    VantorSynthProcessor processor;
    processor.prepareToPlay (48000.0, 128);

    // Everything loud, resonant, driven and wide, then everything at its minimum.
    for (float extreme : { 1.0f, 0.0f })
    {
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (extreme);

        juce::AudioBuffer<float> buffer (2, 128);
        juce::MidiBuffer midi;
        for (int note = 30; note < 100; note += 9)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 127), 0);

        for (int block = 0; block < 800; ++block)
        {
            processor.processBlock (buffer, midi);
            ASSERT_TRUE (outputIsClean (buffer, 128)) << "extreme " << extreme << " block " << block;
            midi.clear();
            if (block == 400)
                midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);
        }
    }
}
