/*
 * Checks what the processor tells a host about itself, which output layouts it accepts, and how
 * its voice count behaves through preparation and a switch to mono. Each test builds its own
 * processor, so no state carries between them.
 */
#include <gtest/gtest.h>

#include "engine/VantorSynthProcessor.h"

TEST (Processor, ShowsTheHostOneUnnamedProgramAndNoTail)
{
    VantorSynthProcessor processor;
    EXPECT_EQ (processor.getName(), "Vantor Synth");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");

    // Neither the program change nor the rename should have any effect: the index stays 0 and the
    // name stays empty.
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_TRUE (processor.hasEditor());
}

TEST (Processor, AcceptsStereoAndMonoOutputsOnly)
{
    VantorSynthProcessor processor;
    auto layoutWith = [] (const juce::AudioChannelSet& set)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (set);
        return layout;
    };

    EXPECT_TRUE (processor.isBusesLayoutSupported (layoutWith (juce::AudioChannelSet::stereo())));
    EXPECT_TRUE (processor.isBusesLayoutSupported (layoutWith (juce::AudioChannelSet::mono())));
    EXPECT_FALSE (processor.isBusesLayoutSupported (layoutWith (juce::AudioChannelSet::quadraphonic())));
    EXPECT_FALSE (processor.isBusesLayoutSupported (layoutWith (juce::AudioChannelSet::disabled())));
    // An empty layout with no output bus at all is refused, like a disabled bus.
    EXPECT_FALSE (processor.isBusesLayoutSupported ({}));
    EXPECT_EQ (processor.getMainBusNumOutputChannels(), 2);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
}

TEST (Processor, StartsWithEightVoicesAndKeepsThemThroughPreparation)
{
    VantorSynthProcessor processor;
    EXPECT_EQ (processor.synth.getNumVoices(), 8);
    EXPECT_FALSE (processor.monoMode);
    // An unprepared processor reports 44100 Hz and 512-sample blocks.
    EXPECT_EQ (processor.currentSampleRate, 44100.0);
    EXPECT_EQ (processor.currentBlockSize, 512);

    processor.prepareToPlay (48000.0, 256);
    // A second preparation must not add voices, and the synth's rate follows the last call.
    processor.prepareToPlay (96000.0, 1024);
    EXPECT_EQ (processor.synth.getNumVoices(), 8);
    EXPECT_EQ (processor.currentSampleRate, 96000.0);
    EXPECT_EQ (processor.currentBlockSize, 1024);
    EXPECT_EQ (processor.synth.getSampleRate(), 96000.0);

    // Passing true switches to mono mode with a single voice.
    processor.rebuildVoices (true);
    EXPECT_EQ (processor.synth.getNumVoices(), 1);
    EXPECT_TRUE (processor.monoMode);
}
