#include <gtest/gtest.h>

#include "PresetPhrases.h"
#include "ProcessorHelpers.h"
#include "presets/PresetApplication.h"

#include <cmath>

// Every factory preset, played with the phrase it is meant for, sounds and keeps to finite
// samples, and comes back whole from the host's save and restore.
TEST (PresetRender, EveryPresetSoundsWithItsPhraseAndSurvivesASaveAndRestore)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    const auto& presets = getFactoryPresets();

    for (int index = 0; index < static_cast<int> (presets.size()); ++index)
    {
        const auto* name = presets[static_cast<size_t> (index)].name;
        SCOPED_TRACE (name);

        VantorSynthProcessor processor;
        processor.prepareToPlay (sampleRate, blockSize);
        ASSERT_TRUE (applyFactoryPreset (processor, index));

        // The opening of the phrase keeps the test quick; every phrase sounds within it.
        const auto kind = PresetPhrases::kindFor (index);
        const auto audio = PresetPhrases::render (processor, PresetPhrases::phrase (kind), sampleRate, blockSize, 120.0, 1.25);

        bool finite = true;
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                finite = finite && std::isfinite (audio.getSample (channel, i));
        EXPECT_TRUE (finite);
        EXPECT_GT (audio.getRMSLevel (0, 0, audio.getNumSamples()), 0.003f) << PresetPhrases::kindName (kind);
        EXPECT_GT (audio.getRMSLevel (1, 0, audio.getNumSamples()), 0.003f) << PresetPhrases::kindName (kind);

        VantorSynthProcessor restored;
        loadState (restored, saveState (processor));

        const auto& original = processor.getParameters();
        const auto& copy = restored.getParameters();
        ASSERT_EQ (copy.size(), original.size());
        for (int i = 0; i < original.size(); ++i)
            EXPECT_EQ (copy[i]->getValue(), original[i]->getValue()) << original[i]->getName (100);

        EXPECT_EQ (static_cast<int> (restored.apvts.state.getProperty ("presetIdx", -1)), index);
        EXPECT_EQ (restored.apvts.state.getProperty ("presetName").toString(), juce::String (name));
    }
}

namespace
{
constexpr double probeRate = 48000.0;
constexpr int probeBlock = 512;
constexpr double probeTempo = 120.0;

double beats (double seconds) { return seconds * probeTempo / 60.0; }

// RMS over both channels.
float levelOver (const juce::AudioBuffer<float>& audio, int start, int length)
{
    double sum = 0.0;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = start; i < start + length; ++i)
            sum += juce::square (static_cast<double> (audio.getSample (channel, i)));
    return static_cast<float> (std::sqrt (sum / (2.0 * length)));
}

// The largest sample-to-sample step on either channel.
float largestStep (const juce::AudioBuffer<float>& audio, int start, int length)
{
    float step = 0.0f;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = std::max (1, start); i < start + length; ++i)
            step = std::max (step, std::abs (audio.getSample (channel, i) - audio.getSample (channel, i - 1)));
    return step;
}

int lastSampleAbove (const juce::AudioBuffer<float>& audio, float threshold)
{
    for (int i = audio.getNumSamples(); --i >= 0;)
        if (std::abs (audio.getSample (0, i)) >= threshold || std::abs (audio.getSample (1, i)) >= threshold)
            return i;
    return -1;
}
} // namespace

// Every preset, released after a short note (125 ms) and a long one (1 s), heard dry (chorus,
// delay and reverb off, so that their tails neither hide a cut nor outlast the note): the
// level in the milliseconds after key-up carries on from the level just before it, with no cut
// and no step in the waveform, and the note has died away (below -60 dBFS) by the end of the
// preset's own release time (and a little for the filter to ring out). The notes start 30 ms into the bar so that no key-up falls on an
// edge of a tempo-synced LFO, which may step by itself.
TEST (PresetRender, EveryPresetEndsItsNotesWithoutAClickWithinItsReleaseTime)
{
    const auto& presets = getFactoryPresets();
    const auto window = static_cast<int> (0.02 * probeRate);
    const auto neighbourhood = static_cast<int> (0.06 * probeRate);
    const auto silence = juce::Decibels::decibelsToGain (-60.0f);

    for (int index = 0; index < static_cast<int> (presets.size()); ++index)
    {
        for (const auto noteSeconds : { 0.125, 1.0 })
        {
            SCOPED_TRACE (juce::String (presets[static_cast<size_t> (index)].name) + ", a note of "
                          + juce::String (noteSeconds) + " s");

            VantorSynthProcessor processor;
            processor.prepareToPlay (probeRate, probeBlock);
            ASSERT_TRUE (applyFactoryPreset (processor, index));
            for (const auto* effect : { "cho", "dly_mix", "rev_mix" })
                processor.apvts.getParameter (effect)->setValueNotifyingHost (0.0f);
            const auto release = processor.apvts.getRawParameterValue ("a_rel")->load() * 0.001;

            const auto probe = PresetPhrases::note (PresetPhrases::probePitch (PresetPhrases::kindFor (index)),
                                                    beats (noteSeconds), beats (0.03));
            const auto audio = PresetPhrases::renderToSilence (processor, probe, probeRate, probeBlock, probeTempo,
                                                               -60.0, 0.1, release + 1.0);
            const auto keyUp = static_cast<int> (std::lround ((0.03 + noteSeconds) * probeRate));

            // A note whose decay has ended by key-up (what is left is the filter ringing out)
            // has nothing left to click.
            const auto before = levelOver (audio, keyUp - window, window);
            if (levelOver (audio, keyUp - 240, 240) > std::max (silence, 0.3f * before))
            {
                ASSERT_GT (audio.getNumSamples(), keyUp + 240 + neighbourhood);
                EXPECT_GT (levelOver (audio, keyUp, window), 0.25f * before) << "cut at key-up";

                // The waveform's own steps, over several cycles on either side of the moment
                // of key-up: a filter that opens or closes makes them grow or shrink through it.
                const auto usualStep = std::max (largestStep (audio, keyUp - neighbourhood, neighbourhood - 48),
                                                 largestStep (audio, keyUp + 240, neighbourhood));
                EXPECT_LE (largestStep (audio, keyUp - 48, 288), 3.0f * usualStep + 1.0e-4f) << "step at key-up";
            }

            // The filter ringing out and the DC blockers settling follow the envelope briefly.
            const auto tail = (lastSampleAbove (audio, silence) - keyUp) / probeRate;
            EXPECT_LE (tail, 1.1 * release + 0.25) << "release " << release << " s";
        }
    }
}

// Every preset holding C2 with its octave: over the held second from 1.5 s the output keeps
// no offset beyond 2 % of full scale. The second is measured in whole cycles of C1, so that
// both notes, their subs and all their harmonics average out and only a true offset remains.
// A hot sine with its full sub ("808 Long") makes the output clipper's own offset the largest.
TEST (PresetRender, NoPresetHoldsAnOffsetUnderALowNoteAndItsOctave)
{
    const auto& presets = getFactoryPresets();
    const auto lowestTone = 440.0 * std::pow (2.0, (24 - 69) / 12.0);
    const auto start = static_cast<int> (1.5 * probeRate);
    const auto length = static_cast<int> (std::lround (std::round (lowestTone) / lowestTone * probeRate));

    for (int index = 0; index < static_cast<int> (presets.size()); ++index)
    {
        SCOPED_TRACE (presets[static_cast<size_t> (index)].name);

        VantorSynthProcessor processor;
        processor.prepareToPlay (probeRate, probeBlock);
        ASSERT_TRUE (applyFactoryPreset (processor, index));

        const auto audio = PresetPhrases::render (processor, PresetPhrases::noteWithOctave (36, beats (3.0)), probeRate,
                                                  probeBlock, probeTempo, 1.5 + length / probeRate);

        for (int channel = 0; channel < 2; ++channel)
        {
            double sum = 0.0;
            for (int i = start; i < start + length; ++i)
                sum += audio.getSample (channel, i);
            EXPECT_LE (std::abs (sum / length), 0.02) << "channel " << channel;
        }
    }
}
