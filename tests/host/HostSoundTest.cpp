/*
 * Renders a hosted instance block by block, as a host would, and judges channel 0: its pitch with
 * a Goertzel scan, its level with RMS, and its silence with the peak. For each of two notes a
 * fresh instance and session play one second with the note held, then one second after its
 * note-off on the same session, so the second render carries on from the release. Every sample on
 * both channels is also checked for being finite.
 */
#include "host/HostedPlugin.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double hostRate = 48000.0;
constexpr int hostBlock = 512;

// Plays the hosted instance block by block as a host would and keeps channel 0.
struct HostSession
{
    // The 0-in, 2-out configuration is set before prepareToPlay.
    explicit HostSession (juce::AudioPluginInstance& instance) : plugin (instance)
    {
        plugin.setPlayConfigDetails (0, 2, hostRate, hostBlock);
        plugin.prepareToPlay (hostRate, hostBlock);
    }

    // The session holds only a reference, so it must be destroyed before the instance; in the test
    // it is declared after the instance and so goes first.
    ~HostSession() { plugin.releaseResources(); }

    // Renders whole blocks covering seconds; events go at the start of the first block.
    std::vector<float> play (double seconds, const juce::MidiBuffer& events, bool* allFinite)
    {
        // One second gives 48000 / 512 = 93.75, rounded up to 94 blocks and 48128 samples.
        const auto numBlocks = static_cast<int> (std::ceil (seconds * hostRate / hostBlock));
        std::vector<float> left;
        juce::AudioBuffer<float> buffer (2, hostBlock);

        for (int block = 0; block < numBlocks; ++block)
        {
            buffer.clear();
            juce::MidiBuffer midi;
            // Copies the events in [0, 512) into block 0 at their own offsets, with no shift.
            if (block == 0)
                midi.addEvents (events, 0, hostBlock, 0);

            plugin.processBlock (buffer, midi);

            // allFinite is only ever set to false, never back to true, so the caller sets it once
            // and it collects the result over several calls.
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < hostBlock; ++i)
                    if (! std::isfinite (buffer.getSample (channel, i)))
                        *allFinite = false;

            left.insert (left.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + hostBlock);
        }

        return left;
    }

    juce::AudioPluginInstance& plugin;
};

// The frequency between low and high with the most energy, by a Hann-windowed scan of
// single DFT bins a quarter of a hertz apart.
double strongestFrequency (const std::vector<float>& samples, size_t start, size_t length, double low, double high)
{
    // Hann window; the divisor length - 1 needs length of at least 2.
    std::vector<double> windowed (length);
    for (size_t i = 0; i < length; ++i)
        windowed[i] = samples[start + i] * (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * i / (length - 1)));

    double bestFrequency = 0.0, bestPower = -1.0;

    // 50 to 1000 Hz in steps of 0.25 Hz gives 3801 bins, each one a full pass over the window.
    for (auto frequency = low; frequency <= high; frequency += 0.25)
    {
        // Goertzel's recurrence for one bin.
        const auto coefficient = 2.0 * std::cos (juce::MathConstants<double>::twoPi * frequency / hostRate);
        double previous = 0.0, beforePrevious = 0.0;

        for (auto x : windowed)
        {
            const auto current = x + coefficient * previous - beforePrevious;
            beforePrevious = previous;
            previous = current;
        }

        // Squared magnitude of the bin, from the last two recurrence values.
        const auto power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
        // With a strict comparison, a tie keeps the lower frequency.
        if (power > bestPower)
        {
            bestPower = power;
            bestFrequency = frequency;
        }
    }

    return bestFrequency;
}

// Scans from start to the end of the vector.
float peakOf (const std::vector<float>& samples, size_t start)
{
    float peak = 0.0f;
    for (auto i = start; i < samples.size(); ++i)
        peak = std::max (peak, std::abs (samples[i]));
    return peak;
}

float rmsOf (const std::vector<float>& samples, size_t start, size_t length)
{
    double sum = 0.0;
    for (auto i = start; i < start + length; ++i)
        sum += static_cast<double> (samples[i]) * samples[i];
    return static_cast<float> (std::sqrt (sum / static_cast<double> (length)));
}
} // namespace

TEST (HostSound, AHeldNoteSoundsAtItsPitchAndFallsSilentAfterItsRelease)
{
    const struct { int note; double hertz; } notes[] = { { 57, 220.0 }, { 69, 440.0 } };

    for (const auto& entry : notes)
    {
        auto plugin = HostedPlugin::load (hostRate, hostBlock);
        ASSERT_NE (plugin, nullptr);
        HostSession session (*plugin);

        bool finite = true;
        juce::MidiBuffer noteOn;
        noteOn.addEvent (juce::MidiMessage::noteOn (1, entry.note, 0.8f), 0);
        const auto held = session.play (1.0, noteOn, &finite);

        // Judge the sustained part, past the attack and decay.
        const size_t start = 12000, length = 32768;
        ASSERT_GE (held.size(), start + length);
        EXPECT_TRUE (finite) << entry.note;
        EXPECT_GT (rmsOf (held, start, length), 0.01f) << entry.note;
        // The scan must pick out the note's fundamental to within 1 Hz, for example 220 Hz for
        // note 57.
        EXPECT_NEAR (strongestFrequency (held, start, length, 50.0, 1000.0), entry.hertz, 1.0) << entry.note;

        juce::MidiBuffer noteOff;
        noteOff.addEvent (juce::MidiMessage::noteOff (1, entry.note), 0);
        const auto released = session.play (1.0, noteOff, &finite);

        EXPECT_TRUE (finite) << entry.note;
        // From 0.5 s, sample 24000, to the end of the second render, the peak must stay below
        // 1e-4.
        EXPECT_LT (peakOf (released, static_cast<size_t> (0.5 * hostRate)), 1.0e-4f) << entry.note;
    }
}
