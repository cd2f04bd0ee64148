// Renders every factory preset through the processor with a phrase that suits it, on until
// its tails have died away, writes each to a WAV file and measures its integrated loudness
// (EBU R128, libebur128), its sample peak and its DC offset, so that the presets of a bank can
// be balanced against each other with their gain. Other phrases probe how a preset ends: one
// short or one long note, or a low note held with its octave. With --parameters it prints instead every preset as the parameter set that applying
// it gives: one row for each parameter that differs from its default.

#include "PresetPhrases.h"
#include "presets/PresetApplication.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double bpm = 120.0;
constexpr double balanceWindow = 3.0; // LU either side of the bank's median

struct Measurement
{
    int index = 0;
    juce::String name, bank;
    PresetPhrases::Kind kind = PresetPhrases::Kind::lead;
    double loudness = 0.0;   // LUFS
    double peak = 0.0;       // dBFS
    double dc = 0.0;         // mean of the channel whose mean is larger, full scale 1
    double seconds = 0.0;    // length of the render, tails included
    float gain = -6.0f;      // the preset's own output gain, dB
};

void printUsage()
{
    std::printf ("usage: VantorPresetRender [--out DIR] [--only INDEX] [--phrase WHICH] [--note NUMBER]\n"
                 "                          [--set ID=VALUE]... [--suggest] [--parameters]\n"
                 "  --out DIR      where the WAV files go (default: preset-renders)\n"
                 "  --only INDEX   render one preset\n"
                 "  --phrase WHICH own (default): the phrase that suits the preset; short: one note of\n"
                 "                 125 ms; long: one note of 2 s; octave: a low note and its octave held 3 s\n"
                 "  --note NUMBER  the MIDI note of the probe phrases (default: the own phrase's longest\n"
                 "                 note for short and long, 36 for octave)\n"
                 "  --set ID=VALUE after applying the preset, set a parameter (in its own units) to hear a\n"
                 "                 change before making it in the table; may be repeated\n"
                 "  --suggest      also print the gain that brings each preset to its bank's median\n"
                 "  --parameters   print every preset's parameter set instead of rendering\n");
}

juce::String bankOf (int index)
{
    int end = 0;
    for (const auto& bank : getPresetBanks())
    {
        end += bank.count;
        if (end > index)
            return bank.name;
    }
    return {};
}

float presetGain (int index)
{
    for (const auto& [id, value] : getFactoryPresets()[static_cast<size_t> (index)].values)
        if (id == "gain")
            return value;
    return -6.0f;
}

void printParameterSets()
{
    VantorSynthProcessor processor;
    const auto& parameters = processor.getParameters();
    const auto& presets = getFactoryPresets();

    std::printf ("%-5s %-18s %-10s %12s %12s\n", "index", "name", "parameter", "value", "normalised");

    for (int index = 0; index < static_cast<int> (presets.size()); ++index)
    {
        const auto values = factoryPresetParameterValues (processor, index);

        for (int i = 0; i < parameters.size(); ++i)
        {
            auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
            if (parameter == nullptr)
                continue;

            const auto normalised = values[static_cast<size_t> (i)];
            const auto plain = parameter->convertFrom0to1 (normalised);
            if (plain == parameter->convertFrom0to1 (parameter->getDefaultValue()))
                continue;

            std::printf ("%-5d %-18s %-10s %12.4g %12.6f\n", index, presets[static_cast<size_t> (index)].name,
                         parameter->paramID.toRawUTF8(), static_cast<double> (plain), static_cast<double> (normalised));
        }
    }
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio)
{
    file.deleteFile();
    std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());
    if (stream == nullptr)
        return false;

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate, 2, 24, {}, 0));
    if (writer == nullptr)
        return false;

    stream.release(); // the writer owns it now
    return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

// The mean of whichever channel's mean is further from zero.
double offset (const juce::AudioBuffer<float>& audio)
{
    double dc = 0.0;
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        double sum = 0.0;
        for (int i = 0; i < audio.getNumSamples(); ++i)
            sum += audio.getSample (channel, i);
        const auto mean = sum / std::max (1, audio.getNumSamples());
        if (std::abs (mean) > std::abs (dc))
            dc = mean;
    }
    return dc;
}

// Integrated loudness and the larger of the two channels' sample peaks, from libebur128.
std::pair<double, double> measure (const juce::AudioBuffer<float>& audio)
{
    std::unique_ptr<ebur128_state, void (*) (ebur128_state*)> state (
        ebur128_init (2, static_cast<unsigned long> (sampleRate), EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK),
        [] (ebur128_state* s) { ebur128_destroy (&s); });

    std::vector<float> interleaved (static_cast<size_t> (audio.getNumSamples()) * 2);
    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            interleaved[static_cast<size_t> (i * 2 + channel)] = audio.getSample (channel, i);

    ebur128_add_frames_float (state.get(), interleaved.data(), static_cast<size_t> (audio.getNumSamples()));

    double loudness = -HUGE_VAL, peak = 0.0;
    ebur128_loudness_global (state.get(), &loudness);
    for (unsigned int channel = 0; channel < 2; ++channel)
    {
        double channelPeak = 0.0;
        ebur128_sample_peak (state.get(), channel, &channelPeak);
        peak = std::max (peak, channelPeak);
    }

    return { loudness, peak > 0.0 ? 20.0 * std::log10 (peak) : -HUGE_VAL };
}

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

enum class Probe { own, shortNote, longNote, octave };

struct Options
{
    juce::File directory;
    int only = -1;
    Probe probe = Probe::own;
    int note = -1;
    std::vector<std::pair<juce::String, float>> overrides;
    bool suggest = false;
};

// The phrase a preset is rendered with: its own, or a probe. Unless a note is given, the short
// and long probes play the pitch of the own phrase's longest note, and the octave probe C2
// with C3 for every preset, low where a sub and its note meet.
PresetPhrases::Phrase phraseFor (PresetPhrases::Kind kind, const Options& options)
{
    const auto own = PresetPhrases::phrase (kind);
    const auto longest = PresetPhrases::probePitch (kind);
    const auto beats = [] (double seconds) { return seconds * bpm / 60.0; };
    const auto given = [&] (int fallback) { return options.note >= 0 ? options.note : fallback; };

    switch (options.probe)
    {
        case Probe::own:       return own;
        case Probe::shortNote: return PresetPhrases::note (given (longest), beats (0.125));
        case Probe::longNote:  return PresetPhrases::note (given (longest), beats (2.0));
        case Probe::octave:    return PresetPhrases::noteWithOctave (given (36), beats (3.0));
    }
    return own;
}

int renderAll (const Options& options)
{
    const auto& directory = options.directory;
    const auto only = options.only;
    const auto probe = options.probe;
    const auto suggest = options.suggest;

    if (! directory.createDirectory())
    {
        std::fprintf (stderr, "cannot create %s\n", directory.getFullPathName().toRawUTF8());
        return 1;
    }

    const auto& presets = getFactoryPresets();
    std::vector<Measurement> measurements;

    std::printf ("%-5s %-18s %-14s %-10s %8s %8s %8s %7s\n", "index", "name", "bank", "phrase", "LUFS", "peak dB",
                 "DC", "seconds");

    for (int index = 0; index < static_cast<int> (presets.size()); ++index)
    {
        if (only >= 0 && index != only)
            continue;

        VantorSynthProcessor processor;
        processor.prepareToPlay (sampleRate, blockSize);
        applyFactoryPreset (processor, index);

        for (const auto& [id, value] : options.overrides)
            if (auto* parameter = processor.apvts.getParameter (id))
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
            else
                std::fprintf (stderr, "no parameter %s\n", id.toRawUTF8());

        Measurement m;
        m.index = index;
        m.name = presets[static_cast<size_t> (index)].name;
        m.bank = bankOf (index);
        m.kind = PresetPhrases::kindFor (index);
        m.gain = presetGain (index);

        const auto audio = PresetPhrases::renderToSilence (processor, phraseFor (m.kind, options), sampleRate, blockSize, bpm);
        std::tie (m.loudness, m.peak) = measure (audio);
        m.dc = offset (audio);
        m.seconds = audio.getNumSamples() / sampleRate;

        const auto fileName = juce::String (index).paddedLeft ('0', 3) + " "
                              + juce::File::createLegalFileName (m.name.replace ("/", "-")) + ".wav";
        if (! writeWav (directory.getChildFile (fileName), audio))
            std::fprintf (stderr, "cannot write %s\n", fileName.toRawUTF8());

        std::printf ("%-5d %-18s %-14s %-10s %8.1f %8.1f %8.4f %7.2f\n", index, m.name.toRawUTF8(), m.bank.toRawUTF8(),
                     probe == Probe::own ? PresetPhrases::kindName (m.kind) : "probe", m.loudness, m.peak, m.dc, m.seconds);
        std::fflush (stdout);
        measurements.push_back (m);
    }

    // Per bank: the median loudness, the spread, and what lies outside the balance window.
    // "Init" is the bare default sound, not a bank member to balance.
    std::printf ("\n%-14s %8s %8s %8s %8s %s\n", "bank", "median", "min", "max", "spread", "outside +-3 LU");
    for (const auto& bank : getPresetBanks())
    {
        std::vector<double> loudness;
        for (const auto& m : measurements)
            if (m.bank == bank.name && m.index != 0)
                loudness.push_back (m.loudness);
        if (loudness.empty())
            continue;

        const auto centre = median (loudness);
        const auto [low, high] = std::minmax_element (loudness.begin(), loudness.end());
        juce::StringArray outside;

        for (const auto& m : measurements)
        {
            if (m.bank != bank.name || m.index == 0 || std::abs (m.loudness - centre) <= balanceWindow)
                continue;
            outside.add (m.name);
        }

        std::printf ("%-14s %8.1f %8.1f %8.1f %8.1f %s\n", bank.name, centre, *low, *high, *high - *low,
                     outside.joinIntoString (", ").toRawUTF8());

        if (suggest)
            for (const auto& m : measurements)
                if (m.bank == bank.name && m.index != 0 && std::abs (m.loudness - centre) > 0.5)
                    std::printf ("    suggest %-18s gain %5.0f -> %5.0f (%+.1f LU)\n", m.name.toRawUTF8(),
                                 static_cast<double> (m.gain),
                                 juce::jlimit (-11.0, -3.0, std::round (m.gain + centre - m.loudness)),
                                 m.loudness - centre);
    }

    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce; // the parameter tree wants a message manager

    Options options;
    options.directory = juce::File::getCurrentWorkingDirectory().getChildFile ("preset-renders");
    bool parameters = false;
    const std::map<juce::String, Probe> probes { { "own", Probe::own }, { "short", Probe::shortNote },
                                                 { "long", Probe::longNote }, { "octave", Probe::octave } };

    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);

        if (argument == "--parameters")
            parameters = true;
        else if (argument == "--suggest")
            options.suggest = true;
        else if (argument == "--out" && i + 1 < argc)
            options.directory = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (argument == "--only" && i + 1 < argc)
            options.only = juce::String (argv[++i]).getIntValue();
        else if (argument == "--phrase" && i + 1 < argc && probes.count (argv[i + 1]) > 0)
            options.probe = probes.at (argv[++i]);
        else if (argument == "--note" && i + 1 < argc)
            options.note = juce::String (argv[++i]).getIntValue();
        else if (argument == "--set" && i + 1 < argc && juce::String (argv[i + 1]).contains ("="))
        {
            const juce::String assignment (argv[++i]);
            options.overrides.emplace_back (assignment.upToFirstOccurrenceOf ("=", false, false),
                                            assignment.fromFirstOccurrenceOf ("=", false, false).getFloatValue());
        }
        else
        {
            printUsage();
            return argument == "--help" ? 0 : 2;
        }
    }

    if (parameters)
    {
        printParameterSets();
        return 0;
    }

    return renderAll (options);
}
