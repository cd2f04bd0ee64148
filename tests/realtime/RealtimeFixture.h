#pragma once

#include <gtest/gtest.h>

#include "engine/VantorSynthProcessor.h"

#include <cmath>
#include <cstring>

// A host's transport as the tests drive it: tempo, beat position and playing flag, or no
// position at all.
class FakePlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! reportsPosition)
            return {};

        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }

    bool reportsPosition = true;
    double bpm = 120.0;
    double ppq = 0.0;
    bool playing = false;
};

// Drives a processor the way a busy host and player would: random MIDI, random parameter
// moves and transport changes, from one seeded generator so that every run is the same.
struct RandomSession
{
    explicit RandomSession (juce::int64 seed) : random (seed) {}

    void addRandomMidi (juce::MidiBuffer& midi, int numSamples)
    {
        const int events = random.nextInt (4);
        for (int i = 0; i < events; ++i)
        {
            const int position = numSamples > 0 ? random.nextInt (numSamples) : 0;
            const int channel = 1 + random.nextInt (16);
            switch (random.nextInt (5))
            {
                case 0:
                case 1: midi.addEvent (juce::MidiMessage::noteOn (channel, 24 + random.nextInt (84), (juce::uint8) (1 + random.nextInt (127))), position); break;
                case 2: midi.addEvent (juce::MidiMessage::noteOff (channel, 24 + random.nextInt (84)), position); break;
                case 3: midi.addEvent (juce::MidiMessage::pitchWheel (channel, random.nextInt (16384)), position); break;
                default: midi.addEvent (juce::MidiMessage::controllerEvent (channel, 1, random.nextInt (128)), position); break;
            }
        }
    }

    // Moves a few parameters to random values; never the mono switch unless asked.
    void moveRandomParameters (VantorSynthProcessor& processor, int count, bool includeMono)
    {
        auto& parameters = processor.getParameters();
        for (int i = 0; i < count; ++i)
        {
            auto* parameter = parameters[random.nextInt (parameters.size())];
            if (! includeMono && dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID() == "mono")
                continue;
            parameter->setValueNotifyingHost (random.nextFloat());
        }
    }

    void moveEveryParameter (VantorSynthProcessor& processor, bool includeMono)
    {
        for (auto* parameter : processor.getParameters())
            if (includeMono || dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID() != "mono")
                parameter->setValueNotifyingHost (random.nextFloat());
    }

    juce::Random random;
};

inline bool isDenormal (float sample)
{
    return sample != 0.0f && std::abs (sample) < std::numeric_limits<float>::min();
}

// Every sample finite, within [-1, 1] (the soft clipper's range; in single precision
// tanh of a large argument rounds to exactly 1) and never denormal.
inline ::testing::AssertionResult outputIsClean (const juce::AudioBuffer<float>& buffer, int numSamples)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* samples = buffer.getReadPointer (channel);
        for (int i = 0; i < numSamples; ++i)
        {
            const auto x = samples[i];
            if (! std::isfinite (x) || std::abs (x) > 1.0f || isDenormal (x))
                return ::testing::AssertionFailure() << "channel " << channel << " sample " << i << " is " << x;
        }
    }
    return ::testing::AssertionSuccess();
}
