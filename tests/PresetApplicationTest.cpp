/*
 * Checks applyFactoryPreset and factoryPresetParameterValues against the preset tables. Most tests
 * build a VantorSynthProcessor, scramble it with a seeded juce::Random, apply a preset by index
 * and compare every parameter with values worked out on their own from getBankFlavour and
 * getFactoryPresets. Values are read two ways: currentValues gives normalised 0..1 values in
 * getParameters() order, while plainValue and held give real units. Other tests listen as a host
 * (HostEar) or as an audio thread to count writes, and follow the presetIdx and presetName
 * properties through A/B swaps and a save and reload.
 */
#include <gtest/gtest.h>

#include "ProcessorHelpers.h"
#include "presets/PresetApplication.h"
#include "presets/PresetBank.h"

#include <map>
#include <vector>

namespace
{
float plainValue (VantorSynthProcessor& processor, const juce::String& id)
{
    // The id must name an existing parameter; the pointer is used without a check.
    auto* parameter = processor.apvts.getParameter (id);
    return parameter->convertFrom0to1 (parameter->getValue());
}

// The value a parameter holds once it has been set to `value` (snapped to its steps).
float held (juce::RangedAudioParameter& parameter, float value)
{
    // Round-tripping through the normalised form gives exactly what plainValue reads back after a
    // write, so expectations can use EXPECT_EQ rather than a tolerance.
    return parameter.convertFrom0to1 (parameter.convertTo0to1 (value));
}

// Moves every parameter somewhere else, as a user tweaking knobs would.
void editEverything (VantorSynthProcessor& processor, juce::Random& random)
{
    // Random values are normalised, so each lands inside its parameter's range; the fixed seed
    // keeps every run the same.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
}

std::vector<float> currentValues (VantorSynthProcessor& processor)
{
    // Normalised values in getParameters() order, so two vectors compare parameter by parameter
    // and any single write shows as one changed element.
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

// What a preset must leave: its own value where it names one, else its bank's (never for
// "Init"), else the default. Worked out here from the tables alone.
std::map<juce::String, float> expectedValues (VantorSynthProcessor& processor, int index)
{
    std::map<juce::String, float> expected;
    // The starting point is each ranged parameter's default in plain units; parameters that fail
    // the cast get no entry.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            expected[ranged->paramID] = ranged->convertFrom0to1 (ranged->getDefaultValue());

    // Index 0 is "Init", which takes no bank flavour. The bank goes in first so the preset's own
    // values overwrite it wherever both name the same id.
    if (index != 0)
        for (const auto& [id, value] : getBankFlavour (index))
            expected[id] = held (*processor.apvts.getParameter (id), value);

    // Callers pass only indices inside the table; the cast to size_t does no range check.
    for (const auto& [id, value] : getFactoryPresets()[static_cast<size_t> (index)].values)
        expected[id] = held (*processor.apvts.getParameter (id), value);

    return expected;
}

// Counts what the host hears: value changes and change gestures.
struct HostEar : juce::AudioProcessorListener
{
    // Keyed by parameter index; the test reads it with operator[], so a parameter that was never
    // notified counts as zero.
    std::map<int, int> changes;
    // Begin and end both add one, so zero means the host saw neither.
    int gestures = 0;

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { ++changes[index]; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestures; }
};
} // namespace

TEST (PresetApplication, InitIsTheBareDefaults)
{
    VantorSynthProcessor processor;
    juce::Random random (7);
    editEverything (processor, random);

    // Applied over random edits, so a parameter the preset failed to reset would keep a random
    // value and fail below.
    ASSERT_TRUE (applyFactoryPreset (processor, 0));

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        // held is applied to the default as well, so a stepped default compares exactly.
        EXPECT_EQ (plainValue (processor, ranged->paramID), held (*ranged, ranged->convertFrom0to1 (ranged->getDefaultValue())))
            << ranged->paramID;
    }
    EXPECT_EQ (plainValue (processor, "rev_mix"), 0.0f);
    EXPECT_EQ (plainValue (processor, "rev_size"), 45.0f);
    // The property is stored as a juce::var and cast to int for the comparison.
    EXPECT_EQ (static_cast<int> (processor.apvts.state.getProperty ("presetIdx")), 0);
    EXPECT_EQ (processor.apvts.state.getProperty ("presetName").toString(), "Init");
}

TEST (PresetApplication, BankSettingsComeBeforeThePresetsOwnValues)
{
    struct Case
    {
        int index;
        const char* name;
        std::map<juce::String, float> values;
    };
    // Spot values in plain units for presets spread across the table, up to the last index, 144.
    const std::vector<Case> cases {
        { 1, "Growl Bass", { { "rev_mix", 12 }, { "rev_size", 40 }, { "o1_table", 4 }, { "f_cut", 900 }, { "mono", 1 }, { "gain", -8 } } },
        { 14, "Fold Bell", { { "rev_mix", 12 }, { "rev_size", 40 }, { "width", 0 }, { "cho", 0 } } },
        { 15, "Growler A", { { "rev_mix", 6 }, { "width", 10 }, { "rev_size", 45 }, { "o1_pos", 5 } } },
        { 105, "EPiano Soft", { { "cho", 25 }, { "rev_mix", 18 }, { "vel_amp", 90 }, { "rev_size", 45 }, { "width", 15 },
                                { "vel_cut", 35 }, { "noise", 4 } } },
        { 144, "Robot Malfunction", { { "rev_mix", 22 }, { "rev_size", 60 }, { "dly_mix", 0 } } },
    };

    for (const auto& c : cases)
    {
        // A fresh processor for each case, so no earlier case's values carry over.
        VantorSynthProcessor processor;
        ASSERT_TRUE (applyFactoryPreset (processor, c.index));

        for (const auto& [id, value] : c.values)
            EXPECT_FLOAT_EQ (plainValue (processor, id), value) << c.name << " " << id;
        EXPECT_EQ (static_cast<int> (processor.apvts.state.getProperty ("presetIdx")), c.index);
        EXPECT_EQ (processor.apvts.state.getProperty ("presetName").toString(), c.name);
    }
}

TEST (PresetApplication, IndicesOutsideTheTableChangeNothing)
{
    VantorSynthProcessor processor;
    juce::Random random (11);
    editEverything (processor, random);
    const auto before = currentValues (processor);

    // 145 is one past 144, the highest index applied elsewhere; the extreme negative value is
    // included as well.
    for (int index : { -1, 145, 1000, std::numeric_limits<int>::min() })
    {
        EXPECT_FALSE (applyFactoryPreset (processor, index));
        EXPECT_TRUE (factoryPresetParameterValues (processor, index).empty());
        // The whole vector is compared, so a single stray write would fail.
        EXPECT_EQ (currentValues (processor), before);
        // No preset was ever applied to this processor, so the properties must still be absent.
        EXPECT_FALSE (processor.apvts.state.hasProperty ("presetIdx"));
        EXPECT_FALSE (processor.apvts.state.hasProperty ("presetName"));
    }

    // Nor do they touch what an earlier preset recorded.
    ASSERT_TRUE (applyFactoryPreset (processor, 60));
    EXPECT_FALSE (applyFactoryPreset (processor, 145));
    EXPECT_EQ (static_cast<int> (processor.apvts.state.getProperty ("presetIdx")), 60);
    EXPECT_EQ (processor.apvts.state.getProperty ("presetName").toString(), "Rainforest S&H");
}

TEST (PresetApplication, EveryPresetOverArbitraryEditsLeavesOnlyItsOwnAndItsBanksValues)
{
    VantorSynthProcessor processor;
    juce::Random random (2024);
    const auto& parameters = processor.getParameters();

    // Every preset in order on one processor, each over fresh random edits, so values left over
    // from an earlier preset or edit would show.
    for (int index = 0; index < static_cast<int> (getFactoryPresets().size()); ++index)
    {
        SCOPED_TRACE (getFactoryPresets()[static_cast<size_t> (index)].name);
        editEverything (processor, random);
        ASSERT_TRUE (applyFactoryPreset (processor, index));

        const auto expected = expectedValues (processor, index);
        for (auto* parameter : parameters)
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
            ASSERT_NE (ranged, nullptr);
            // expected.at would throw on a missing id, but expected was filled from every ranged
            // parameter.
            EXPECT_EQ (plainValue (processor, ranged->paramID), expected.at (ranged->paramID)) << ranged->paramID;
        }

        // Never named by any preset: both oscillators on, the delay feedback at its default.
        EXPECT_EQ (plainValue (processor, "o1_on"), 1.0f);
        EXPECT_EQ (plainValue (processor, "o2_on"), 1.0f);
        EXPECT_EQ (plainValue (processor, "dly_fb"), 35.0f);

        // The listing function gives the same set without touching anything.
        const auto values = currentValues (processor);
        // The listing gives normalised values in the same order as currentValues, which makes a
        // direct vector comparison possible.
        EXPECT_EQ (factoryPresetParameterValues (processor, index), values);

        // Applying it again changes nothing.
        ASSERT_TRUE (applyFactoryPreset (processor, index));
        // Idempotence: a second apply must leave every value exactly where the first one put it.
        EXPECT_EQ (currentValues (processor), values);
    }
}

TEST (PresetApplication, TheHostSeesOnlyRealChangesAndNoGestures)
{
    VantorSynthProcessor processor;
    ASSERT_TRUE (applyFactoryPreset (processor, 1)); // "Growl Bass"
    const auto before = currentValues (processor);
    // The prediction is taken before the listener is attached, so listing values must not notify
    // the host.
    const auto after = factoryPresetParameterValues (processor, 15); // "Growler A"

    HostEar ear;
    // The listener is attached only around this one apply, so the earlier apply is not counted.
    processor.addListener (&ear);
    ASSERT_TRUE (applyFactoryPreset (processor, 15));
    processor.removeListener (&ear);

    EXPECT_EQ (ear.gestures, 0);
    for (int i = 0; i < static_cast<int> (before.size()); ++i)
    {
        // A parameter whose value differs between the two presets must be notified exactly once,
        // and one that stays the same not at all.
        const auto expectedWrites = before[static_cast<size_t> (i)] != after[static_cast<size_t> (i)] ? 1 : 0;
        EXPECT_EQ (ear.changes[i], expectedWrites) << processor.getParameters()[i]->getName (100);
    }
    // Both presets are mono, so "mono" must not be written, while "o2_level" must be written once.
    EXPECT_EQ (ear.changes[processor.apvts.getParameter ("mono")->getParameterIndex()], 0);
    EXPECT_EQ (ear.changes[processor.apvts.getParameter ("o2_level")->getParameterIndex()], 1);
}

TEST (PresetApplication, HeldNoteSurvivesASwitchBetweenMonoPresets)
{
    // The audio thread may run between any two parameter writes: here a block is rendered
    // after every single one.
    struct AudioBetweenWrites : juce::AudioProcessorValueTreeState::Listener
    {
        VantorSynthProcessor& processor;
        juce::AudioBuffer<float> buffer { 2, 64 };
        juce::MidiBuffer midi;
        int monoChanges = 0;

        explicit AudioBetweenWrites (VantorSynthProcessor& p) : processor (p) {}

        // Fires on every single write during an apply, so each block renders a half-applied
        // preset, as an audio thread could.
        void parameterChanged (const juce::String& id, float) override
        {
            if (id == "mono")
                ++monoChanges;
            processor.processBlock (buffer, midi);
        }
    };

    VantorSynthProcessor processor;
    // prepareToPlay must come before processBlock.
    processor.prepareToPlay (48000.0, 64);
    ASSERT_TRUE (applyFactoryPreset (processor, 1)); // "Growl Bass", mono

    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;
    // Note 36 at sample 0 with velocity 110; the MIDI buffer is cleared after the first block, so
    // the note-on is sent once and the note stays held.
    midi.addEvent (juce::MidiMessage::noteOn (1, 36, (juce::uint8) 110), 0);
    for (int block = 0; block < 20; ++block)
    {
        processor.processBlock (buffer, midi);
        midi.clear();
    }
    // Mono mode with a single voice playing note 36 is the setup the rest of the test depends on.
    ASSERT_TRUE (processor.monoMode);
    ASSERT_EQ (processor.synth.getNumVoices(), 1);
    auto* voice = processor.synth.getVoice (0);
    ASSERT_EQ (voice->getCurrentlyPlayingNote(), 36);

    AudioBetweenWrites audio (processor);
    // The cast assumes every parameter is ranged; it is not checked here.
    for (auto* parameter : processor.getParameters())
        processor.apvts.addParameterListener (dynamic_cast<juce::RangedAudioParameter*> (parameter)->paramID, &audio);

    ASSERT_TRUE (applyFactoryPreset (processor, 15)); // "Growler A", mono
    ASSERT_TRUE (applyFactoryPreset (processor, 26)); // "Sub Drop", mono

    for (auto* parameter : processor.getParameters())
        processor.apvts.removeParameterListener (dynamic_cast<juce::RangedAudioParameter*> (parameter)->paramID, &audio);

    for (int block = 0; block < 10; ++block)
        processor.processBlock (buffer, midi);

    // All three presets are mono, so "mono" is never written and mono mode never toggles
    // mid-switch.
    EXPECT_EQ (audio.monoChanges, 0);
    EXPECT_EQ (processor.synth.getNumVoices(), 1);
    // The same voice pointer shows the voices were not rebuilt during either switch.
    ASSERT_EQ (processor.synth.getVoice (0), voice); // never rebuilt
    EXPECT_EQ (voice->getCurrentlyPlayingNote(), 36);
    // RMS above 0.01 in the last block shows the held note still sounds after both switches.
    EXPECT_GT (buffer.getRMSLevel (0, 0, buffer.getNumSamples()), 0.01f);
}

TEST (PresetApplication, RecordsThePresetInTheCurrentStateTree)
{
    VantorSynthProcessor processor;
    ASSERT_TRUE (applyFactoryPreset (processor, 3));

    processor.toggleAB(); // the first swap only keeps a copy as the other slot
    ASSERT_TRUE (applyFactoryPreset (processor, 10));
    // Preset 10 went into the current tree; the copy taken by the first swap still records 3.
    EXPECT_EQ (static_cast<int> (processor.otherSlot.getProperty ("presetIdx")), 3);

    processor.toggleAB(); // now the state tree is replaced by the other slot
    ASSERT_TRUE (applyFactoryPreset (processor, 60));

    EXPECT_EQ (static_cast<int> (processor.apvts.state.getProperty ("presetIdx")), 60);
    EXPECT_EQ (processor.apvts.state.getProperty ("presetName").toString(), "Rainforest S&H");
    // The second swap moved the tree holding preset 10 into the other slot.
    EXPECT_EQ (static_cast<int> (processor.otherSlot.getProperty ("presetIdx")), 10);
    EXPECT_EQ (processor.otherSlot.getProperty ("presetName").toString(), "Super Lead");

    // What the host saves is what was applied last.
    VantorSynthProcessor restored;
    // A round trip through the saved state must carry both the recorded preset and every parameter
    // value.
    loadState (restored, saveState (processor));
    EXPECT_EQ (static_cast<int> (restored.apvts.state.getProperty ("presetIdx")), 60);
    EXPECT_EQ (restored.apvts.state.getProperty ("presetName").toString(), "Rainforest S&H");
    EXPECT_EQ (currentValues (restored), currentValues (processor));
}
