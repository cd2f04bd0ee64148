/*
 * Builds the processor's parameter layout as a flat list of float, choice and switch parameters
 * that the rest of the code finds by string ID. Small helpers fix the ID version, attach a
 * value-to-text function and make linear or skewed ranges. Local lambdas add each parameter kind
 * to the one layout. The oscillators, envelopes and matrix slots are added in loops so that their
 * IDs follow a shared prefix scheme, such as "o1_" and "mm0_". The order of the add calls is the
 * order in which the parameters appear to the host.
 */
#include "engine/ValueTexts.h"
#include "engine/VantorSynthProcessor.h"

#include <map>

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using FloatAttributes = juce::AudioParameterFloatAttributes;
using TextFunction = juce::String (*) (float, int);

// Saved projects and presets address parameters by ID; the version hint must stay 1.
juce::ParameterID idOf (const juce::String& id)
{
    return { id, 1 };
}

FloatAttributes attributesFor (TextFunction text)
{
    // Only the value-to-text direction is set; text entry keeps the attributes' default parsing.
    return FloatAttributes().withStringFromValueFunction (text);
}

juce::NormalisableRange<float> linearRange (float start, float end, float interval)
{
    // A linear range that snaps values to the interval.
    return { start, end, interval };
}

juce::NormalisableRange<float> skewedRange (float start, float end, float interval, float centre)
{
    juce::NormalisableRange<float> range { start, end, interval };
    // The skew puts the centre value at the knob's midpoint; Filter Cutoff's 20..20000 Hz range
    // reads 900 Hz halfway.
    range.setSkewForCentre (centre);
    return range;
}

juce::NormalisableRange<float> makeTimeRange (float maxMs)
{
    // Times start at 0.5 ms, and the midpoint sits at 12% of the maximum: 600 ms for a 5000 ms
    // range, 960 ms for 8000 ms.
    return skewedRange (0.5f, maxMs, 0.1f, 0.12f * maxMs);
}

const std::map<juce::String, juce::String>& fixedDepthNames()
{
    // Built once, on first use. The lookup below uses at(), which throws for an ID that is not a
    // key here, so the two lists must match.
    static const std::map<juce::String, juce::String> names {
        { "md_ep", "Env > Position" },
        { "md_ec", "Env > Cutoff" },
        { "md_lp", "LFO > Position" },
        { "md_lc", "LFO > Cutoff" },
    };
    return names;
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout VantorSynthProcessor::createLayout()
{
    using namespace ValueTexts;

    Layout layout;

    const auto percent = attributesFor (percentText);
    const auto decibel = attributesFor (decibelText);
    const auto time = attributesFor (timeText);
    const auto semitone = attributesFor (semitoneText);
    const auto cent = attributesFor (centText);
    const auto rate = attributesFor (rateText);
    const auto frequency = attributesFor (frequencyText);
    const auto signedPercent = attributesFor (signedPercentText);
    const auto integer = attributesFor (integerText);

    // The lambdas hold the layout by reference and are used only inside this function, before it
    // is returned.
    auto addFloat = [&layout] (const juce::String& id, const juce::String& name, juce::NormalisableRange<float> range,
                               float defaultValue, const FloatAttributes& attributes)
    {
        layout.add (std::make_unique<juce::AudioParameterFloat> (idOf (id), name, range, defaultValue, attributes));
    };
    auto addChoice = [&layout] (const juce::String& id, const juce::String& name, const juce::StringArray& items, int defaultIndex)
    {
        layout.add (std::make_unique<juce::AudioParameterChoice> (idOf (id), name, items, defaultIndex));
    };
    auto addSwitch = [&layout] (const juce::String& id, const juce::String& name, bool defaultValue)
    {
        layout.add (std::make_unique<juce::AudioParameterBool> (idOf (id), name, defaultValue));
    };
    // Adds four parameters per envelope, for example "a_atk" and "a_rel"; attack and decay run to
    // 5 s, release to 8 s, and sustain is a percentage.
    auto addEnvelopeParameters = [&] (const juce::String& prefix, const juce::String& namePrefix,
                                      float attack, float decay, float sustain, float release)
    {
        addFloat (prefix + "_atk", namePrefix + " Attack", makeTimeRange (5000.0f), attack, time);
        addFloat (prefix + "_dec", namePrefix + " Decay", makeTimeRange (5000.0f), decay, time);
        addFloat (prefix + "_sus", namePrefix + " Sustain", linearRange (0.0f, 100.0f, 0.1f), sustain, percent);
        addFloat (prefix + "_rel", namePrefix + " Release", makeTimeRange (8000.0f), release, time);
    };

    // A choice parameter stores the index into its list, so the order matters: the defaults below
    // give Osc 1 "Analog" (0) and Osc 2 "Growl" (3).
    const juce::StringArray tables { "Analog", "Harmonics", "PWM", "Growl", "Vowel", "Digital",
                                     "Sync", "Fold", "EPiano", "Organ", "Strings", "Glass" };
    // Both oscillators' warp-mode parameters use this one list, which the display reads through
    // "o1_warpm".
    const juce::StringArray warpModes { "Off", "Sync", "Bend", "Mirror", "Formant" };
    const juce::StringArray filterModes { "LP 12", "LP 24", "BP 12", "BP 24", "HP 12", "HP 24" };
    const juce::StringArray lfoShapes { "Sine", "Triangle", "Saw", "Square", "S&H" };
    // Index 3 is "1/8", LFO 1's default, and index 0 is "1/1", LFO 2's default.
    const juce::StringArray lfoDivisions { "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/4T", "1/8T", "1/16T" };
    const juce::StringArray matrixSources { "Off", "Mod Env", "LFO 1", "LFO 2", "Velocity", "Mod Wheel", "Keytrack", "Random" };
    const juce::StringArray matrixDestinations { "Off", "O1 Pos", "O2 Pos", "O1 Pitch", "O2 Pitch", "Cutoff", "Reso",
                                                 "O1 Level", "O2 Level", "Pan", "O1 Warp", "O2 Warp", "LFO1 Rate" };
    // Index 4, "1/4", is the delay's default.
    const juce::StringArray delayDivisions { "1/16", "1/8", "1/8T", "1/8.", "1/4", "1/4T", "1/2" };

    for (int number = 1; number <= 2; ++number)
    {
        const auto id = "o" + juce::String (number) + "_";
        const auto name = "Osc " + juce::String (number) + " ";
        const bool first = number == 1;

        addSwitch (id + "on", name + "On", true);
        addChoice (id + "table", name + "Table", tables, first ? 0 : 3);
        addFloat (id + "pos", name + "Position", linearRange (0.0f, 100.0f, 0.1f), first ? 66.0f : 30.0f, percent);
        addFloat (id + "semi", name + "Semitones", linearRange (-24.0f, 24.0f, 1.0f), 0.0f, semitone);
        addFloat (id + "fine", name + "Fine", linearRange (-100.0f, 100.0f, 1.0f), 0.0f, cent);
        // Osc 2 starts at level 0, so by default only Osc 1 is heard.
        addFloat (id + "level", name + "Level", linearRange (0.0f, 100.0f, 0.1f), first ? 80.0f : 0.0f, percent);
        addChoice (id + "warpm", name + "Warp Mode", warpModes, 0);
        addFloat (id + "warp", name + "Warp", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    }

    addFloat ("sub", "Sub Level", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    addFloat ("noise", "Noise Level", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    addFloat ("vel_amp", "Velocity to Amp", linearRange (0.0f, 100.0f, 1.0f), 75.0f, percent);
    addFloat ("vel_cut", "Velocity to Cutoff", linearRange (0.0f, 100.0f, 1.0f), 0.0f, percent);
    // The unison count is a float with steps of 1 over 1..7, shown through the integer text
    // function.
    addFloat ("uni_n", "Unison Voices", linearRange (1.0f, 7.0f, 1.0f), 1.0f, integer);
    addFloat ("uni_det", "Unison Detune", linearRange (0.0f, 100.0f, 0.1f), 18.0f, cent);
    addFloat ("uni_w", "Unison Width", linearRange (0.0f, 100.0f, 0.1f), 60.0f, percent);
    addChoice ("f_type", "Filter Type", filterModes, 1);
    // The default of 20000 Hz is the top of the range.
    addFloat ("f_cut", "Filter Cutoff", skewedRange (20.0f, 20000.0f, 0.01f, 900.0f), 20000.0f, frequency);
    addFloat ("f_res", "Filter Resonance", linearRange (0.0f, 100.0f, 0.1f), 10.0f, percent);
    addFloat ("f_drive", "Filter Drive", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    addFloat ("f_key", "Filter Keytrack", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);

    addEnvelopeParameters ("a", "Amp", 3.0f, 200.0f, 80.0f, 120.0f);
    addEnvelopeParameters ("m", "Mod", 1.0f, 350.0f, 0.0f, 200.0f);

    addFloat ("lfo_rate", "LFO Rate", skewedRange (0.02f, 30.0f, 0.01f, 2.0f), 2.0f, rate);
    addChoice ("lfo_shape", "LFO Shape", lfoShapes, 0);
    addSwitch ("lfo_sync", "LFO Sync", false);
    addChoice ("lfo_div", "LFO Division", lfoDivisions, 3);
    addFloat ("lfo2_rate", "LFO2 Rate", skewedRange (0.02f, 30.0f, 0.01f, 1.0f), 0.5f, rate);
    addChoice ("lfo2_shape", "LFO2 Shape", lfoShapes, 0);
    addSwitch ("lfo2_sync", "LFO2 Sync", false);
    addChoice ("lfo2_div", "LFO2 Division", lfoDivisions, 0);

    for (int slot = 0; slot < ParameterTelemetry::numMatrixSlots; ++slot)
    {
        // Slot IDs count from 0 ("mm0_") while the names count from 1 ("Matrix 1").
        const auto id = "mm" + juce::String (slot) + "_";
        const auto name = "Matrix " + juce::String (slot + 1) + " ";

        addChoice (id + "src", name + "Source", matrixSources, 0);
        addChoice (id + "dst", name + "Destination", matrixDestinations, 0);
        addFloat (id + "amt", name + "Amount", linearRange (-100.0f, 100.0f, 1.0f), 0.0f, signedPercent);
    }

    for (const auto* id : { "md_ep", "md_ec", "md_lp", "md_lc" })
        addFloat (id, fixedDepthNames().at (id), linearRange (-100.0f, 100.0f, 1.0f), 0.0f, signedPercent);

    addFloat ("glide", "Glide", skewedRange (0.0f, 500.0f, 1.0f, 80.0f), 0.0f, time);
    addSwitch ("mono", "Mono", false);
    addFloat ("grit", "Grit", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    // Gain is stored in decibels, with a default of -6 dB, and the audio thread converts it to a
    // linear factor.
    addFloat ("gain", "Gain", linearRange (-24.0f, 12.0f, 0.01f), -6.0f, decibel);
    addFloat ("cho", "Chorus", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    addFloat ("width", "Stereo Width", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    addChoice ("dly_div", "Delay Time", delayDivisions, 4);
    // Feedback can be set no higher than 90%.
    addFloat ("dly_fb", "Delay Feedback", linearRange (0.0f, 90.0f, 0.1f), 35.0f, percent);
    addFloat ("dly_mix", "Delay Mix", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);
    addFloat ("rev_size", "Reverb Size", linearRange (0.0f, 100.0f, 0.1f), 45.0f, percent);
    addFloat ("rev_mix", "Reverb Mix", linearRange (0.0f, 100.0f, 0.1f), 0.0f, percent);

    return layout;
}
