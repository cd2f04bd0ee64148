/*
 * Checks what a host learns about the built bundle: the description a scan returns, the fixed
 * answers of a loaded instance, which output layouts it accepts, and its parameter list with names
 * and default texts. The scan test calls HostedPlugin::scan directly, while the fixture loads a
 * fresh instance for each of the other tests, so no test sees another's changes.
 */
#include "host/HostedPlugin.h"

TEST (HostScan, FindsTheSynthWithItsIdentity)
{
    // On failure the path that was looked at is printed.
    ASSERT_TRUE (HostedPlugin::bundle().isDirectory()) << HostedPlugin::bundle().getFullPathName();
    EXPECT_EQ (HostedPlugin::bundle().getFileName(), "Vantor Synth.vst3");

    const auto found = HostedPlugin::scan();
    // The bundle must yield exactly one description; the fields below are read from that one.
    ASSERT_EQ (found.size(), 1);
    const auto& description = *found[0];

    EXPECT_EQ (description.name, "Vantor Synth");
    EXPECT_EQ (description.manufacturerName, "Morvane Studios");
    EXPECT_EQ (description.version, "0.6.0");
    EXPECT_EQ (description.category, "Instrument|Synth");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_TRUE (description.isInstrument);
    // No input channels and two outputs, in line with the bus checks further down.
    EXPECT_EQ (description.numInputChannels, 0);
    EXPECT_EQ (description.numOutputChannels, 2);
}

class HostedInstance : public testing::Test
{
protected:
    // A fatal failure here stops SetUp, and googletest then skips the test body, so the tests
    // never touch a null instance.
    void SetUp() override
    {
        plugin = HostedPlugin::load();
        ASSERT_NE (plugin, nullptr);
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (HostedInstance, AnswersTheHostsFixedQuestions)
{
    EXPECT_EQ (plugin->getName(), "Vantor Synth");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_TRUE (plugin->hasEditor());
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);

    // One unnamed program: JUCE's VST3 client publishes a program list only for more than
    // one program, so the host sees none and an empty name.
    EXPECT_LE (plugin->getNumPrograms(), 1);
    EXPECT_EQ (plugin->getProgramName (0), "");
}

TEST_F (HostedInstance, OffersAStereoOutputAcceptsMonoAndRefusesFourChannels)
{
    // No input buses and exactly one output bus, named "Output" and stereo until a host changes
    // it.
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());

    // Builds a layout with no input buses and this single output bus.
    auto layoutWith = [] (const juce::AudioChannelSet& set)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (set);
        return layout;
    };

    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::stereo())));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::mono())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::discreteChannels (4))));
}

TEST_F (HostedInstance, ListsTheSeventySevenParametersWithTheirNamesAndDefaultTexts)
{
    const auto& parameters = plugin->getParameters();

    // The framework's client adds its own bypass parameter after ours, and hidden proxies
    // through which VST3 hosts deliver MIDI controllers (the mod wheel among them).
    int ownParameters = 0;
    // Counting leaves out the bypass parameter and the "MIDI CC " proxies, so only the synth's own
    // parameters count.
    for (auto* parameter : parameters)
        if (parameter != plugin->getBypassParameter() && ! parameter->getName (100).startsWith ("MIDI CC "))
            ++ownParameters;
    EXPECT_EQ (ownParameters, 77);
    ASSERT_NE (plugin->getBypassParameter(), nullptr);

    // The indices point into the full list, where the synth's parameters come before the client's
    // bypass.
    const struct { int index; const char* name; const char* text; } expected[] = {
        { 0, "Osc 1 On", "On" },
        { 1, "Osc 1 Table", "Analog" },
        { 2, "Osc 1 Position", "66 %" },
        { 9, "Osc 2 Table", "Growl" },
        { 20, "Unison Voices", "1" },
        { 21, "Unison Detune", "+18 ct" },
        { 24, "Filter Cutoff", "20.0 kHz" },
        { 28, "Amp Attack", "3 ms" },
        { 36, "LFO Rate", "2.00 Hz" },
        { 43, "LFO2 Division", "1/1" },
        { 44, "Matrix 1 Source", "Off" },
        { 61, "Matrix 6 Amount", "0 %" },
        { 62, "Env > Position", "0 %" },
        { 69, "Gain", "-6.0 dB" },
        { 72, "Delay Time", "1/4" },
        { 76, "Reverb Mix", "0 %" },
    };

    for (const auto& entry : expected)
    {
        auto* parameter = parameters[entry.index];
        EXPECT_EQ (parameter->getName (100), entry.name) << entry.index;
        // Checks both the text for the default value and the current text, so a freshly loaded
        // instance must still be at its defaults.
        EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 100), entry.text) << entry.name;
        EXPECT_EQ (parameter->getCurrentValueAsText(), entry.text) << entry.name;
    }
}
