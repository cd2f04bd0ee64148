#pragma once

#include "engine/VantorSynthProcessor.h"
#include "presets/PresetBank.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// What the preset tests and the render tool play through a preset: a short phrase that suits
// what the preset is for, at a fixed tempo, with a host transport so that synced LFOs lock to
// the beat as in a song.
namespace PresetPhrases
{
enum class Kind { bass, chord, lead, hit, riser, drop };

inline const char* kindName (Kind kind)
{
    switch (kind)
    {
        case Kind::bass:  return "bass line";
        case Kind::chord: return "chords";
        case Kind::lead:  return "lead line";
        case Kind::hit:   return "hits";
        case Kind::riser: return "riser";
        case Kind::drop:  return "drop";
    }
    return "";
}

struct Note
{
    int number;
    double startBeat;
    double lengthBeats;
    int velocity;
};

struct Phrase
{
    std::vector<Note> notes;
    double lengthBeats = 0.0;   // where the last note has ended; the render adds a tail
    bool sweepsModWheel = false;
};

inline Phrase phrase (Kind kind)
{
    switch (kind)
    {
        case Kind::bass: // two bars of a half-time bass line, low, with a slide and a held note
            return { { { 36, 0.0, 1.5, 112 }, { 36, 1.5, 0.5, 84 }, { 39, 2.0, 1.0, 100 }, { 34, 3.0, 1.0, 96 },
                       { 36, 4.0, 2.0, 120 }, { 43, 6.0, 0.5, 90 }, { 41, 6.4, 1.6, 104 } },
                     8.0, false };

        case Kind::chord: // two held four-note chords
            return { { { 48, 0.0, 3.5, 100 }, { 51, 0.0, 3.5, 92 }, { 55, 0.0, 3.5, 96 }, { 58, 0.0, 3.5, 88 },
                       { 46, 4.0, 3.5, 104 }, { 50, 4.0, 3.5, 90 }, { 53, 4.0, 3.5, 96 }, { 57, 4.0, 3.5, 86 } },
                     7.5, false };

        case Kind::lead: // a melody with overlapping (legato) steps; the mod wheel rises through it
            return { { { 72, 0.0, 1.05, 110 }, { 75, 1.0, 0.55, 90 }, { 77, 1.5, 0.55, 100 }, { 79, 2.0, 1.5, 118 },
                       { 77, 3.5, 0.55, 92 }, { 75, 4.0, 1.05, 104 }, { 72, 5.0, 1.0, 96 }, { 70, 6.0, 2.0, 112 } },
                     8.0, true };

        case Kind::hit: // three one-shots with room to ring
            return { { { 48, 0.0, 0.5, 120 }, { 48, 2.5, 0.5, 100 }, { 55, 5.0, 0.5, 127 } }, 5.5, false };

        case Kind::riser: // a blip, then one long note that a gliding preset slides up into
            return { { { 48, 0.0, 0.3, 100 }, { 72, 0.25, 8.0, 110 } }, 8.25, false };

        case Kind::drop: // a high blip, then one long low note that a gliding preset falls into
            return { { { 72, 0.0, 0.3, 110 }, { 36, 0.25, 6.0, 120 } }, 6.25, false };
    }
    return {};
}

// The phrase each preset is heard with: its bank's usual material, except where the
// preset's name says it is something else (a pad in a bass bank, a riser among the hits).
inline Kind kindFor (int presetIndex)
{
    static const std::map<juce::String, Kind> byName {
        { "Growl Bass", Kind::bass }, { "Wobble 1/4", Kind::bass }, { "Neuro 1/8T", Kind::bass },
        { "Acid Line", Kind::bass }, { "Dark Pad", Kind::chord }, { "Bell Keys", Kind::chord },
        { "Deep Sub", Kind::bass }, { "Pluck", Kind::chord }, { "PWM Strings", Kind::chord },
        { "Fold Bell", Kind::chord },
        { "Screech Lead", Kind::lead }, { "Sub Drop", Kind::drop }, { "Grime Stab", Kind::chord },
        { "Static Shock", Kind::hit },
        { "Dembow Bass", Kind::bass }, { "Bounce Bass", Kind::bass },
        { "Vocal Chop", Kind::lead }, { "Reggaeton Keys", Kind::chord }, { "Isla Pad", Kind::chord },
        { "Brass Stab", Kind::chord }, { "Low Rumble", Kind::bass },
        { "Tribal Zap", Kind::hit }, { "Punch Stab", Kind::chord }, { "Air Raid", Kind::riser },
        { "Jungle Perc", Kind::lead }, { "War Drums Bass", Kind::bass }, { "Amazonia", Kind::chord },
        { "Melodic Pluck", Kind::lead }, { "Festival Lead", Kind::lead }, { "EDM Drop Bass", Kind::bass },
        { "Pump Bass", Kind::bass }, { "Arp Sparkle", Kind::lead }, { "Neon Lead", Kind::lead },
        { "Bounce House", Kind::bass }, { "Hands Up Lead", Kind::lead }, { "Deep House Bass", Kind::bass },
        { "Neuro Reese", Kind::bass },
        { "Trap Bell", Kind::lead }, { "Dark Keys", Kind::chord }, { "Whistle Trap", Kind::lead },
        { "Plucked Nylon", Kind::lead }, { "Choir Vowel", Kind::chord }, { "Flute Drill", Kind::lead },
        { "Analog Brass", Kind::chord }, { "Music Box", Kind::lead }, { "Slide Lead", Kind::lead },
        { "Night Pad", Kind::chord }, { "Clav Funk", Kind::lead },
        { "Formant Growl II", Kind::bass }, { "Mirror Pad", Kind::chord }, { "Evolver", Kind::chord },
        { "Random Stabs", Kind::chord }, { "Acid Sync", Kind::bass }, { "Formant Keys", Kind::chord },
        { "Sync Riser", Kind::riser }, { "Wobble Warp", Kind::bass }, { "Pan Weaver", Kind::chord },
        { "Vel Morph Bass", Kind::bass }, { "Deep Evolver", Kind::chord },
        { "Uplifter 4 Bars", Kind::riser }, { "Downlifter", Kind::drop }, { "Alarm", Kind::lead },
        { "Dial Bleeps", Kind::lead }, { "Pseudo Noise", Kind::chord }, { "Shrill Riser", Kind::riser }, { "Robot Malfunction", Kind::lead },
    };
    static const std::map<juce::String, Kind> byBank {
        { "Essentials", Kind::lead }, { "Dubstep", Kind::bass }, { "Moombahton", Kind::lead },
        { "Jungle Terror", Kind::lead }, { "EDM", Kind::chord }, { "Rap & Trap", Kind::bass },
        { "Keys", Kind::chord }, { "Warped", Kind::lead }, { "FX", Kind::hit },
    };

    const auto& presets = getFactoryPresets();
    if (presetIndex < 0 || presetIndex >= static_cast<int> (presets.size()))
        return Kind::lead;

    const auto found = byName.find (presets[static_cast<size_t> (presetIndex)].name);
    if (found != byName.end())
        return found->second;

    int end = 0;
    for (const auto& bank : getPresetBanks())
    {
        end += bank.count;
        if (end > presetIndex)
            return byBank.at (bank.name);
    }
    return Kind::lead;
}

// A host transport that plays from the first beat at a fixed tempo.
struct Transport : juce::AudioPlayHead
{
    double bpm = 120.0;
    double ppq = 0.0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }
};

// One note, or a note with its octave above: what the tests probe a preset's start, release
// and offset with.
inline Phrase note (int number, double lengthBeats, double startBeat = 0.0, int velocity = 100)
{
    return { { { number, startBeat, lengthBeats, velocity } }, startBeat + lengthBeats, false };
}

inline Phrase noteWithOctave (int low, double lengthBeats, int velocity = 100)
{
    return { { { low, 0.0, lengthBeats, velocity }, { low + 12, 0.0, lengthBeats, velocity } }, lengthBeats, false };
}

// The pitch that probes a preset: the longest note of its own phrase.
inline int probePitch (Kind kind)
{
    const auto own = phrase (kind);
    return std::max_element (own.notes.begin(), own.notes.end(), [] (const Note& a, const Note& b)
                             { return a.lengthBeats < b.lengthBeats; })->number;
}

// Plays a phrase through a processor block by block, from the first beat, with the host
// transport running. The processor must be prepared for sampleRate and blockSize.
class Player
{
public:
    Player (VantorSynthProcessor& p, const Phrase& phraseToPlay, double rate, int blockSamples, double tempo)
        : processor (p), phrase (phraseToPlay), samplesPerBeat (rate * 60.0 / tempo), block (2, blockSamples)
    {
        transport.bpm = tempo;
        processor.setPlayHead (&transport);

        for (const auto& n : phrase.notes)
        {
            events.push_back ({ std::llround (n.startBeat * samplesPerBeat), true, &n });
            events.push_back ({ std::llround ((n.startBeat + n.lengthBeats) * samplesPerBeat), false, &n });
        }
        // Note-offs before note-ons at the same sample, so a repeated note restarts.
        std::stable_sort (events.begin(), events.end(), [] (const Event& a, const Event& b)
                          { return a.sample < b.sample || (a.sample == b.sample && ! a.on && b.on); });
    }

    ~Player() { processor.setPlayHead (nullptr); }

    // Renders the next `length` samples (at most one block) into output from `outputStart` on.
    void renderNext (juce::AudioBuffer<float>& output, int outputStart, int length)
    {
        midi.clear();

        if (phrase.sweepsModWheel)
        {
            const auto wheel = juce::jlimit (0.0, 1.0, position / (phrase.lengthBeats * samplesPerBeat));
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, static_cast<int> (std::lround (wheel * 127.0))), 0);
        }

        while (next < events.size() && events[next].sample < position + length)
        {
            const auto& event = events[next++];
            const auto offset = static_cast<int> (event.sample - position);
            midi.addEvent (event.on ? juce::MidiMessage::noteOn (1, event.note->number, static_cast<juce::uint8> (event.note->velocity))
                                    : juce::MidiMessage::noteOff (1, event.note->number),
                           offset);
        }

        transport.ppq = static_cast<double> (position) / samplesPerBeat;
        juce::AudioBuffer<float> view (block.getArrayOfWritePointers(), 2, length);
        processor.processBlock (view, midi);

        for (int channel = 0; channel < 2; ++channel)
            output.copyFrom (channel, outputStart, view, channel, 0, length);

        position += length;
    }

    // The sample after the phrase's last note has ended.
    juce::int64 phraseEnd() const { return events.empty() ? 0 : events.back().sample; }

private:
    struct Event { juce::int64 sample; bool on; const Note* note; };

    VantorSynthProcessor& processor;
    const Phrase& phrase;
    const double samplesPerBeat;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    Transport transport;
    std::vector<Event> events;
    size_t next = 0;
    juce::int64 position = 0;
};

// Plays the phrase from the start for `seconds` and returns the stereo output.
inline juce::AudioBuffer<float> render (VantorSynthProcessor& processor, const Phrase& phrase,
                                        double sampleRate, int blockSize, double bpm, double seconds)
{
    const int total = static_cast<int> (seconds * sampleRate);
    juce::AudioBuffer<float> output (2, total);
    Player player (processor, phrase, sampleRate, blockSize, bpm);

    for (int start = 0; start < total; start += blockSize)
        player.renderNext (output, start, std::min (blockSize, total - start));

    return output;
}

// Plays the whole phrase and then on until every tail has died away: the output ends once
// it has stayed below `silenceDb` (dBFS, both channels) for `quietSeconds`, or `maxTailSeconds`
// after the last note-off, whichever comes first. A quiet stretch must be long enough to
// span the gaps between delay echoes.
inline juce::AudioBuffer<float> renderToSilence (VantorSynthProcessor& processor, const Phrase& phrase,
                                                 double sampleRate, int blockSize, double bpm,
                                                 double silenceDb = -60.0, double quietSeconds = 1.0,
                                                 double maxTailSeconds = 30.0)
{
    Player player (processor, phrase, sampleRate, blockSize, bpm);
    const auto phraseEnd = static_cast<int> (player.phraseEnd());
    const int total = phraseEnd + static_cast<int> (maxTailSeconds * sampleRate);
    const int quiet = static_cast<int> (quietSeconds * sampleRate);
    const auto threshold = juce::Decibels::decibelsToGain (static_cast<float> (silenceDb));

    juce::AudioBuffer<float> output (2, total);
    int lastLoud = 0, end = 0;

    while (end < total && (end < phraseEnd || end - lastLoud < quiet))
    {
        const int length = std::min (blockSize, total - end);
        player.renderNext (output, end, length);

        for (int channel = 0; channel < 2; ++channel)
        {
            const auto* samples = output.getReadPointer (channel, end);
            for (int i = length; --i >= 0;)
                if (std::abs (samples[i]) >= threshold)
                {
                    lastLoud = std::max (lastLoud, end + i);
                    break;
                }
        }
        end += length;
    }

    output.setSize (2, end, true);
    return output;
}
} // namespace PresetPhrases
