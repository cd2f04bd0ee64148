/*
 * Pins the processor's 77 parameters to an expected list built by goldenList: position, ID, name,
 * kind, range, step, skew, default value and default text, plus choice items, skew centres and how
 * typed text is parsed. The fixture builds a fresh processor for each test, and parameterAt reads
 * parameters by index in the processor's own order, so list order is checked as well. f, c and s
 * build floating, choice and toggle entries, and the last two fill in the fixed range a choice or
 * switch must have.
 */
#include <gtest/gtest.h>

#include "engine/VantorSynthProcessor.h"

#include <cmath>

// The golden list of every parameter: saved projects and presets address them by ID, so
// no edit may change an ID, a range or a default silently.
namespace
{
// Each kind is checked against a JUCE parameter class in the switch at the end of
// EveryParameterMatchesItsGoldenEntry.
enum class Kind { floating, choice, toggle };

struct Expected
{
    std::string id;
    std::string name;
    Kind kind;
    float start, end, step, skew; // skew 1 = linear
    float defaultValue;           // parameter units; item index for choices; 0/1 for switches
    std::string defaultText;
};

constexpr float linear = 1.0f;
// Each skew is ln 0.5 / ln((centre - start) / (end - start)), rounded to four places; for 900 in
// 20..20000 that is -0.6931 / -3.1225 = 0.2220.
constexpr float skew900 = 0.2220f;  // centre 900 of 20..20000
constexpr float skewLfo1 = 0.2551f; // centre 2 of 0.02..30
constexpr float skewLfo2 = 0.2026f; // centre 1 of 0.02..30
// Centre 80 of 0..500 gives -0.6931 / ln 0.16 = 0.3782.
constexpr float skewGlide = 0.3782f;
// Both ranges give the same skew because centre 600 of 0.5..5000 and centre 960 of 0.5..8000 lie
// at almost the same fraction, about 0.1199.
constexpr float skew5000 = 0.3268f;
constexpr float skew8000 = 0.3268f;

Expected f (const std::string& id, const std::string& name, float start, float end, float step, float skew, float def, const char* text)
{
    return { id, name, Kind::floating, start, end, step, skew, def, text };
}
Expected c (const std::string& id, const std::string& name, int items, int def, const char* text)
{
    // A choice ranges from 0 to items - 1 in steps of 1, and its default is an item index; 12
    // tables give 0..11.
    return { id, name, Kind::choice, 0.0f, float (items - 1), 1.0f, linear, float (def), text };
}
Expected s (const std::string& id, const std::string& name, bool def)
{
    return { id, name, Kind::toggle, 0.0f, 1.0f, 1.0f, linear, def ? 1.0f : 0.0f, def ? "On" : "Off" };
}

std::vector<Expected> goldenList()
{
    std::vector<Expected> list;
    // Two blocks of eight oscillator entries; the blocks differ only in the default table,
    // position and level.
    for (int n = 1; n <= 2; ++n)
    {
        const bool first = n == 1;
        auto id = [n] (const char* suffix) { return "o" + std::to_string (n) + "_" + suffix; };
        auto name = [n] (const char* suffix) { return "Osc " + std::to_string (n) + " " + suffix; };
        list.push_back (s (id ("on"), name ("On"), true));
        list.push_back (c (id ("table"), name ("Table"), 12, first ? 0 : 3, first ? "Analog" : "Growl"));
        list.push_back (f (id ("pos"), name ("Position"), 0, 100, 0.1f, linear, first ? 66.0f : 30.0f, first ? "66 %" : "30 %"));
        list.push_back (f (id ("semi"), name ("Semitones"), -24, 24, 1, linear, 0, "0 st"));
        list.push_back (f (id ("fine"), name ("Fine"), -100, 100, 1, linear, 0, "0 ct"));
        list.push_back (f (id ("level"), name ("Level"), 0, 100, 0.1f, linear, first ? 80.0f : 0.0f, first ? "80 %" : "0 %"));
        list.push_back (c (id ("warpm"), name ("Warp Mode"), 5, 0, "Off"));
        list.push_back (f (id ("warp"), name ("Warp"), 0, 100, 0.1f, linear, 0, "0 %"));
    }

    // These 28 entries fill positions 17 to 44.
    const std::vector<Expected> rest {
        f ("sub", "Sub Level", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("noise", "Noise Level", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("vel_amp", "Velocity to Amp", 0, 100, 1, linear, 75, "75 %"),
        f ("vel_cut", "Velocity to Cutoff", 0, 100, 1, linear, 0, "0 %"),
        f ("uni_n", "Unison Voices", 1, 7, 1, linear, 1, "1"),
        f ("uni_det", "Unison Detune", 0, 100, 0.1f, linear, 18, "+18 ct"),
        f ("uni_w", "Unison Width", 0, 100, 0.1f, linear, 60, "60 %"),
        c ("f_type", "Filter Type", 6, 1, "LP 24"),
        f ("f_cut", "Filter Cutoff", 20, 20000, 0.01f, skew900, 20000, "20.0 kHz"),
        f ("f_res", "Filter Resonance", 0, 100, 0.1f, linear, 10, "10 %"),
        f ("f_drive", "Filter Drive", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("f_key", "Filter Keytrack", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("a_atk", "Amp Attack", 0.5f, 5000, 0.1f, skew5000, 3, "3 ms"),
        f ("a_dec", "Amp Decay", 0.5f, 5000, 0.1f, skew5000, 200, "200 ms"),
        f ("a_sus", "Amp Sustain", 0, 100, 0.1f, linear, 80, "80 %"),
        f ("a_rel", "Amp Release", 0.5f, 8000, 0.1f, skew8000, 120, "120 ms"),
        f ("m_atk", "Mod Attack", 0.5f, 5000, 0.1f, skew5000, 1, "1 ms"),
        f ("m_dec", "Mod Decay", 0.5f, 5000, 0.1f, skew5000, 350, "350 ms"),
        f ("m_sus", "Mod Sustain", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("m_rel", "Mod Release", 0.5f, 8000, 0.1f, skew8000, 200, "200 ms"),
        f ("lfo_rate", "LFO Rate", 0.02f, 30, 0.01f, skewLfo1, 2, "2.00 Hz"),
        c ("lfo_shape", "LFO Shape", 5, 0, "Sine"),
        s ("lfo_sync", "LFO Sync", false),
        c ("lfo_div", "LFO Division", 9, 3, "1/8"),
        f ("lfo2_rate", "LFO2 Rate", 0.02f, 30, 0.01f, skewLfo2, 0.5f, "0.50 Hz"),
        c ("lfo2_shape", "LFO2 Shape", 5, 0, "Sine"),
        s ("lfo2_sync", "LFO2 Sync", false),
        c ("lfo2_div", "LFO2 Division", 9, 0, "1/1"),
    };
    list.insert (list.end(), rest.begin(), rest.end());

    // Six matrix slots of three entries fill positions 45 to 62; IDs count from mm0, while names
    // count from Matrix 1.
    for (int k = 0; k < 6; ++k)
    {
        const auto id = "mm" + std::to_string (k) + "_";
        const auto name = "Matrix " + std::to_string (k + 1) + " ";
        list.push_back (c (id + "src", name + "Source", 8, 0, "Off"));
        list.push_back (c (id + "dst", name + "Destination", 13, 0, "Off"));
        list.push_back (f (id + "amt", name + "Amount", -100, 100, 1, linear, 0, "0 %"));
    }

    // These 15 entries fill positions 63 to 77.
    const std::vector<Expected> tail {
        f ("md_ep", "Env > Position", -100, 100, 1, linear, 0, "0 %"),
        f ("md_ec", "Env > Cutoff", -100, 100, 1, linear, 0, "0 %"),
        f ("md_lp", "LFO > Position", -100, 100, 1, linear, 0, "0 %"),
        f ("md_lc", "LFO > Cutoff", -100, 100, 1, linear, 0, "0 %"),
        f ("glide", "Glide", 0, 500, 1, skewGlide, 0, "0 ms"),
        s ("mono", "Mono", false),
        f ("grit", "Grit", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("gain", "Gain", -24, 12, 0.01f, linear, -6, "-6.0 dB"),
        f ("cho", "Chorus", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("width", "Stereo Width", 0, 100, 0.1f, linear, 0, "0 %"),
        c ("dly_div", "Delay Time", 7, 4, "1/4"),
        f ("dly_fb", "Delay Feedback", 0, 90, 0.1f, linear, 35, "35 %"),
        f ("dly_mix", "Delay Mix", 0, 100, 0.1f, linear, 0, "0 %"),
        f ("rev_size", "Reverb Size", 0, 100, 0.1f, linear, 45, "45 %"),
        f ("rev_mix", "Reverb Mix", 0, 100, 0.1f, linear, 0, "0 %"),
    };
    list.insert (list.end(), tail.begin(), tail.end());
    return list;
}
} // namespace

class ParameterLayoutTest : public testing::Test
{
protected:
    VantorSynthProcessor processor;

    juce::RangedAudioParameter& parameterAt (int index)
    {
        // Reads the processor's parameter list by index, so entry i of the expected list is
        // compared with the parameter at index i.
        return *dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index]);
    }
};

TEST_F (ParameterLayoutTest, HoldsExactlySeventySevenParametersWithTheGoldenIdsAtTheirPositions)
{
    const auto golden = goldenList();
    // 16 + 28 + 18 + 15 = 77.
    ASSERT_EQ (golden.size(), 77u);
    ASSERT_EQ (processor.getParameters().size(), 77);

    for (size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ (parameterAt ((int) i).getParameterID().toStdString(), golden[i].id) << "position " << i + 1;

    // Landmarks are given as 1-based positions, hence position - 1 below.
    const std::pair<int, const char*> landmarks[] = { { 1, "o1_on" }, { 16, "o2_warp" }, { 45, "mm0_src" }, { 62, "mm5_amt" },
                                                      { 63, "md_ep" }, { 66, "md_lc" }, { 77, "rev_mix" } };
    for (const auto& [position, id] : landmarks)
        EXPECT_EQ (parameterAt (position - 1).getParameterID(), id);
}

TEST_F (ParameterLayoutTest, EveryParameterMatchesItsGoldenEntry)
{
    const auto golden = goldenList();

    for (size_t i = 0; i < golden.size(); ++i)
    {
        const auto& expected = golden[i];
        auto& parameter = parameterAt ((int) i);
        SCOPED_TRACE (expected.id);

        EXPECT_EQ (parameter.getName (100).toStdString(), expected.name);
        EXPECT_EQ (parameter.getLabel(), "");
        EXPECT_EQ (parameter.getCategory(), juce::AudioProcessorParameter::genericParameter);
        EXPECT_EQ (parameter.getVersionHint(), 1);
        EXPECT_TRUE (parameter.isAutomatable());
        EXPECT_FALSE (parameter.isMetaParameter());

        const auto& range = parameter.getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, expected.start);
        EXPECT_FLOAT_EQ (range.end, expected.end);
        EXPECT_NEAR (range.interval, expected.step, 1e-6);
        // The tolerance of 1e-4 matches constants rounded to four places; exact skews are checked
        // in SkewsAreExactlyWhatSetSkewForCentreGives.
        EXPECT_NEAR (range.skew, expected.skew, 1e-4);
        EXPECT_FALSE (range.symmetricSkew);

        // The default is stored normalised and is converted back to parameter units, so a choice
        // compares as an item index and a switch as 0 or 1.
        const auto defaultValue = range.convertFrom0to1 (parameter.getDefaultValue());
        EXPECT_NEAR (defaultValue, expected.defaultValue, 1e-3);
        // The text at the default is compared exactly, for example "20.0 kHz" for f_cut and "-6.0
        // dB" for gain.
        EXPECT_EQ (parameter.getText (parameter.getDefaultValue(), 1024).toStdString(), expected.defaultText);

        switch (expected.kind)
        {
            case Kind::floating: EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (&parameter), nullptr); break;
            case Kind::choice:   EXPECT_NE (dynamic_cast<juce::AudioParameterChoice*> (&parameter), nullptr); break;
            case Kind::toggle:   EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (&parameter), nullptr); break;
        }
    }
}

TEST_F (ParameterLayoutTest, SkewsAreExactlyWhatSetSkewForCentreGives)
{
    const struct { const char* id; float start, end, centre; } skewed[] = {
        { "f_cut", 20, 20000, 900 }, { "lfo_rate", 0.02f, 30, 2 }, { "lfo2_rate", 0.02f, 30, 1 }, { "glide", 0, 500, 80 },
        { "a_atk", 0.5f, 5000, 600 }, { "m_dec", 0.5f, 5000, 600 }, { "a_rel", 0.5f, 8000, 960 }, { "m_rel", 0.5f, 8000, 960 },
    };

    for (const auto& entry : skewed)
    {
        // Computed in float with the formula setSkewForCentre uses, so EXPECT_EQ requires the
        // identical float value.
        const float exact = std::log (0.5f) / std::log ((entry.centre - entry.start) / (entry.end - entry.start));
        auto* parameter = processor.apvts.getParameter (entry.id);
        EXPECT_EQ (parameter->getNormalisableRange().skew, exact) << entry.id;
        // Normalised 0.5 must map back to the centre within 0.01 %.
        EXPECT_NEAR (parameter->getNormalisableRange().convertFrom0to1 (0.5f), entry.centre, entry.centre * 1e-4) << entry.id;
    }
}

TEST_F (ParameterLayoutTest, ChoiceItemsAreTheSystemsOwnTexts)
{
    const std::pair<const char*, juce::StringArray> lists[] = {
        { "o2_table", { "Analog", "Harmonics", "PWM", "Growl", "Vowel", "Digital", "Sync", "Fold", "EPiano", "Organ", "Strings", "Glass" } },
        { "o1_warpm", { "Off", "Sync", "Bend", "Mirror", "Formant" } },
        { "f_type", { "LP 12", "LP 24", "BP 12", "BP 24", "HP 12", "HP 24" } },
        { "lfo2_shape", { "Sine", "Triangle", "Saw", "Square", "S&H" } },
        { "lfo_div", { "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/4T", "1/8T", "1/16T" } },
        { "mm3_src", { "Off", "Mod Env", "LFO 1", "LFO 2", "Velocity", "Mod Wheel", "Keytrack", "Random" } },
        { "mm5_dst", { "Off", "O1 Pos", "O2 Pos", "O1 Pitch", "O2 Pitch", "Cutoff", "Reso", "O1 Level", "O2 Level", "Pan", "O1 Warp", "O2 Warp", "LFO1 Rate" } },
        { "dly_div", { "1/16", "1/8", "1/8T", "1/8.", "1/4", "1/4T", "1/2" } },
    };

    // Whole StringArrays are compared, so both the item order and the texts must match.
    for (const auto& [id, items] : lists)
        EXPECT_EQ (dynamic_cast<juce::AudioParameterChoice*> (processor.apvts.getParameter (id))->choices, items) << id;
}

TEST_F (ParameterLayoutTest, TextEnteredForAFloatIsReadAsItsLeadingNumberInTheParametersOwnUnit)
{
    auto* cutoff = processor.apvts.getParameter ("f_cut");
    // Only the leading number counts and the unit suffix is ignored, so "1.50 kHz" reads as 1.5
    // Hz, below the range start, and lands on 20.
    EXPECT_FLOAT_EQ (cutoff->convertFrom0to1 (cutoff->getValueForText ("1.50 kHz")), 20.0f);

    auto* release = processor.apvts.getParameter ("a_rel");
    // "2.00 s" likewise reads as 2 ms, not 2000 ms; the 0.05 tolerance allows for the round trip
    // through the skewed range.
    EXPECT_NEAR (release->convertFrom0to1 (release->getValueForText ("2.00 s")), 2.0f, 0.05f);
}
