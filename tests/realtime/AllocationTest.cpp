#include "AllocationCounter.h"
#include "RealtimeFixture.h"

// After the first block, the audio thread allocates and frees nothing: not while notes
// start, steal, glide and release, not while every parameter moves, the wheel bends, the
// mod wheel turns, the tempo changes and the transport runs. The one exception is the
// voice rebuild when the mono switch flips, which the test checks apart.
class AllocationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (! VANTOR_COUNTS_ALLOCATIONS)
            GTEST_SKIP() << "the sanitizer owns malloc in this build";

        processor.setPlayHead (&playHead);
        processor.prepareToPlay (48000.0, blockSize);
        midi.ensureSize (4096);
        renderBlock(); // the first block may settle lazily created state
    }

    void renderBlock()
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        midi.clear();
        playHead.ppq += blockSize / 48000.0 * playHead.bpm / 60.0;
    }

    static constexpr int blockSize = 256;
    VantorSynthProcessor processor;
    FakePlayHead playHead;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    RandomSession session { 4711 };
};

TEST_F (AllocationTest, ProcessBlockNeitherAllocatesNorFreesWhilePlaying)
{
    std::size_t allocations = 0, frees = 0;

    for (int block = 0; block < 400; ++block)
    {
        session.addRandomMidi (midi, blockSize);
        if (block % 50 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0); // held chords: voice stealing
        if (block % 3 == 0)
            session.moveRandomParameters (processor, 8, false);
        if (block == 100)
            session.moveEveryParameter (processor, false);
        if (block % 40 == 0)
        {
            playHead.bpm = 40.0 + session.random.nextInt (260);
            playHead.playing = ! playHead.playing;
            playHead.reportsPosition = block % 120 != 0;
        }

        AllocationCounter::start();
        processor.processBlock (buffer, midi);
        AllocationCounter::stop();
        allocations += AllocationCounter::allocations();
        frees += AllocationCounter::frees();

        midi.clear();
        buffer.clear();
        playHead.ppq += blockSize / 48000.0 * playHead.bpm / 60.0;
    }

    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (frees, 0u);
}

TEST_F (AllocationTest, OnlyTheMonoSwitchRebuildAllocates)
{
    midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90), 0);
    renderBlock();

    processor.apvts.getParameter ("mono")->setValueNotifyingHost (1.0f);
    AllocationCounter::start();
    processor.processBlock (buffer, midi);
    AllocationCounter::stop();
    EXPECT_GT (AllocationCounter::allocations(), 0u);
    EXPECT_EQ (processor.synth.getNumVoices(), 1);

    midi.addEvent (juce::MidiMessage::noteOn (1, 67, (juce::uint8) 90), 0);
    AllocationCounter::start();
    for (int block = 0; block < 20; ++block)
    {
        processor.processBlock (buffer, midi);
        midi.clear();
    }
    AllocationCounter::stop();
    EXPECT_EQ (AllocationCounter::allocations(), 0u);
}
