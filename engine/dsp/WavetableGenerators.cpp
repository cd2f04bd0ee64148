#include "engine/dsp/WavetableBank.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cmath>

// The twelve generator formulas, evaluated in double precision and stored as float.
// The many-partial tables run once per frame at plug-in load, so everything that does not
// depend on the sample position (partial amplitudes, formant weights, phases) is worked out
// before the sample loop, and whole-harmonic sines come from one table of a single cycle.

namespace
{
using Wavetables::cycleLength;

constexpr double pi = juce::MathConstants<double>::pi;
constexpr double twoPi = juce::MathConstants<double>::twoPi;

// sin (2 pi n s / 2048) depends only on n s modulo 2048, so one cycle of the sine serves every
// whole harmonic n at every sample s.
class CycleSine
{
public:
    CycleSine()
    {
        for (int index = 0; index < cycleLength; ++index)
            values[(size_t) index] = std::sin (twoPi * index / cycleLength);
    }

    double sine (int harmonic, int sample) const noexcept
    {
        return values[(size_t) ((harmonic * sample) & (cycleLength - 1))];
    }

    // The cosine is the sine a quarter of a cycle later.
    double cosine (int harmonic, int sample) const noexcept
    {
        return values[(size_t) ((harmonic * sample + cycleLength / 4) & (cycleLength - 1))];
    }

private:
    std::array<double, cycleLength> values;
};

const CycleSine& cycleSine()
{
    static const CycleSine table;
    return table;
}

// One sample position of the cycle: its phase x = s / 2048 and the sines of its whole harmonics.
struct CyclePoint
{
    int s;
    double x;
    const CycleSine& cycle;

    // sin (2 pi n x)
    double sine (int harmonic) const noexcept { return cycle.sine (harmonic, s); }
};

template <typename SampleAtPoint>
void fillCycle (float* out, SampleAtPoint&& sampleAt)
{
    const auto& cycle = cycleSine();

    for (int s = 0; s < cycleLength; ++s)
        out[s] = static_cast<float> (sampleAt (CyclePoint { s, (double) s / cycleLength, cycle }));
}

// out[s] = sum over n = 1..count of amplitudes[n - 1] sin (2 pi n s / 2048)
void sumHarmonics (const double* amplitudes, int count, float* out)
{
    const auto& cycle = cycleSine();

    for (int s = 0; s < cycleLength; ++s)
    {
        double sum = 0.0;

        for (int n = 1; n <= count; ++n)
            sum += amplitudes[n - 1] * cycle.sine (n, s);

        out[s] = static_cast<float> (sum);
    }
}

double centredSaw (double x)
{
    return 2.0 * (x - std::floor (x + 0.5));
}

//==============================================================================
void analog (double b, float* out)
{
    const auto d = 3.0 * b;

    fillCycle (out, [d] (const CyclePoint& at)
    {
        const auto x = at.x;
        const auto sine = at.sine (1);
        const auto triangle = 4.0 * std::abs (x - std::floor (x + 0.5)) - 1.0;
        const auto saw = centredSaw (x);
        const auto square = x < 0.5 ? 1.0 : -1.0;

        if (d < 1.0)
            return sine + (triangle - sine) * d;

        if (d < 2.0)
            return triangle + (saw - triangle) * (d - 1.0);

        return saw + (square - saw) * (d - 2.0);
    });
}

void harmonics (double b, float* out)
{
    constexpr int maxPartials = 61;
    const auto partials = std::min (1 + (int) std::trunc (60.0 * b), maxPartials);

    std::array<double, maxPartials> amplitudes {};

    for (int n = 1; n <= partials; ++n)
        amplitudes[(size_t) n - 1] = 1.0 / std::pow ((double) n, 0.8);

    sumHarmonics (amplitudes.data(), partials, out);
}

void pulseWidth (double b, float* out)
{
    const auto switchPoint = 0.5 - 0.45 * b;
    fillCycle (out, [switchPoint] (const CyclePoint& at) { return at.x < switchPoint ? 1.0 : -1.0; });
}

void growl (double b, float* out)
{
    fillCycle (out, [b] (const CyclePoint& at)
    {
        const auto x = at.x;
        return std::sin (twoPi * x + 6.0 * b * std::sin (4.0 * pi * x + 3.0 * b * std::sin (6.0 * pi * x)));
    });
}

// Three Gaussian formants on the harmonics of a 55 Hz voice, morphing through five vowels.
void vowel (double b, float* out)
{
    struct Formants
    {
        double frequency[3], gain[3], bandwidth[3];
    };

    static constexpr Formants vowels[] = {
        { { 600.0, 1040.0, 2250.0 }, { 0.0, -7.0, -9.0 }, { 60.0, 70.0, 110.0 } },
        { { 400.0, 1620.0, 2400.0 }, { 0.0, -12.0, -9.0 }, { 40.0, 80.0, 100.0 } },
        { { 250.0, 1750.0, 2600.0 }, { 0.0, -14.0, -10.0 }, { 60.0, 90.0, 100.0 } },
        { { 400.0, 750.0, 2400.0 }, { 0.0, -11.0, -13.0 }, { 40.0, 80.0, 100.0 } },
        { { 350.0, 600.0, 2400.0 }, { 0.0, -14.0, -17.0 }, { 40.0, 80.0, 100.0 } },
    };

    constexpr int numHarmonics = 220;
    constexpr double fundamental = 55.0;

    const auto e = 4.0 * b;
    const auto h = juce::jlimit (0, 3, (int) std::trunc (e));
    const auto t = juce::jlimit (0.0, 1.0, e - h);
    const auto& from = vowels[h];
    const auto& to = vowels[h + 1];

    double frequency[3], peakGain[3], spread[3];

    for (int k = 0; k < 3; ++k)
    {
        frequency[k] = from.frequency[k] * std::pow (to.frequency[k] / from.frequency[k], t);
        const auto gain = from.gain[k] + (to.gain[k] - from.gain[k]) * t;
        const auto bandwidth = from.bandwidth[k] + (to.bandwidth[k] - from.bandwidth[k]) * t;
        peakGain[k] = std::pow (10.0, gain / 30.0);
        spread[k] = 2.2 * bandwidth;
    }

    std::array<double, numHarmonics> amplitudes;

    for (int n = 1; n <= numHarmonics; ++n)
    {
        const auto f = fundamental * n;
        double weight = 0.0;

        for (int k = 0; k < 3; ++k)
        {
            const auto distance = (f - frequency[k]) / spread[k];
            weight += peakGain[k] * std::exp (-(distance * distance));
        }

        // The floor of 0.12 keeps every harmonic audible between the formants.
        amplitudes[(size_t) n - 1] = (weight + 0.12) / std::pow ((double) n, 0.35);
    }

    sumHarmonics (amplitudes.data(), numHarmonics, out);
}

void digital (double b, float* out)
{
    const auto q = (double) std::max (16 - (int) std::trunc (14.0 * b), 2);
    fillCycle (out, [q] (const CyclePoint& at) { return std::round (centredSaw (at.x) * q) / q; });
}

void hardSync (double b, float* out)
{
    const auto ratio = 3.0 * b + 1.0;

    fillCycle (out, [ratio] (const CyclePoint& at)
    {
        const auto g = std::fmod (ratio * at.x, 1.0);
        return 2.0 * (g - std::floor (g + 0.5));
    });
}

void sineFold (double b, float* out)
{
    const auto drive = 5.5 * b + 0.5;
    fillCycle (out, [drive] (const CyclePoint& at) { return std::sin (at.sine (1) * drive * pi / 2.0); });
}

void electricPiano (double b, float* out)
{
    fillCycle (out, [b] (const CyclePoint& at)
    {
        return std::tanh ((0.8 * b + 1.0) * (at.sine (1)
                                             + 0.06 * at.sine (2)
                                             + (0.45 * b + 0.03) * at.sine (4)
                                             + 0.04 * b * at.sine (3)
                                             + (0.22 * b + 0.01) * at.sine (10)));
    });
}

// Drawbars fade in one after another as the frame advances.
void organ (double b, float* out)
{
    constexpr int numDrawbars = 8;
    static constexpr int drawbarHarmonics[numDrawbars] = { 1, 2, 3, 4, 6, 8, 10, 12 };
    static constexpr double drawbarLevels[numDrawbars] = { 1.0, 0.55, 0.35, 0.45, 0.3, 0.35, 0.18, 0.15 };

    double drawbarGains[numDrawbars];

    for (int j = 0; j < numDrawbars; ++j)
        drawbarGains[j] = drawbarLevels[j] * juce::jlimit (0.0, 1.0, 3.2 * b - 0.3 * j);

    fillCycle (out, [&drawbarGains] (const CyclePoint& at)
    {
        auto sample = 0.9 * at.sine (1);

        for (int j = 0; j < numDrawbars; ++j)
            sample += drawbarGains[j] * at.sine (drawbarHarmonics[j]);

        return sample;
    });
}

// Sixty-four partials with fixed random phases; only the spectral tilt changes over the frames.
void strings (double b, float* out)
{
    constexpr int numPartials = 64;

    // Reseeding for every sample gives every partial the same phase throughout, and the
    // fixed seed makes the table the same in every build and every process.
    static const auto phases = []
    {
        std::array<double, numPartials> values;
        juce::Random random (9174);

        for (auto& value : values)
            value = random.nextDouble();

        return values;
    }();

    const auto p = 1.15 + 0.85 * (1.0 - b);

    // sin (2 pi r + 2 pi n x) = sin (2 pi r) cos (2 pi n x) + cos (2 pi r) sin (2 pi n x)
    std::array<double, numPartials> sineAmplitudes, cosineAmplitudes;

    for (int n = 1; n <= numPartials; ++n)
    {
        const auto amplitude = 1.0 / std::pow ((double) n, p);
        const auto phase = twoPi * phases[(size_t) n - 1];
        sineAmplitudes[(size_t) n - 1] = amplitude * std::cos (phase);
        cosineAmplitudes[(size_t) n - 1] = amplitude * std::sin (phase);
    }

    const auto& cycle = cycleSine();

    for (int s = 0; s < cycleLength; ++s)
    {
        double sum = 0.0;

        for (int n = 1; n <= numPartials; ++n)
            sum += sineAmplitudes[(size_t) n - 1] * cycle.sine (n, s)
                 + cosineAmplitudes[(size_t) n - 1] * cycle.cosine (n, s);

        out[s] = static_cast<float> (sum);
    }
}

void glass (double b, float* out)
{
    fillCycle (out, [b] (const CyclePoint& at)
    {
        return at.sine (1)
             + 0.05 * at.sine (2)
             + (0.35 * b + 0.35) * at.sine (5)
             + 0.28 * b * at.sine (9)
             + 0.18 * b * at.sine (13);
    });
}
} // namespace

void generateWavetableFrame (int table, int frame, float* out)
{
    using namespace Wavetables;

    // The formulas are only defined for the sixteen frames, and some size their work by the frame.
    if (frame < 0 || frame >= numFrames)
    {
        std::fill (out, out + cycleLength, 0.0f);
        return;
    }

    const auto b = frame / 15.0;

    switch (table)
    {
        case 0:  analog (b, out); break;
        case 1:  harmonics (b, out); break;
        case 2:  pulseWidth (b, out); break;
        case 3:  growl (b, out); break;
        case 4:  vowel (b, out); break;
        case 5:  digital (b, out); break;
        case 6:  hardSync (b, out); break;
        case 7:  sineFold (b, out); break;
        case 8:  electricPiano (b, out); break;
        case 9:  organ (b, out); break;
        case 10: strings (b, out); break;
        case 11: glass (b, out); break;
        default: std::fill (out, out + cycleLength, 0.0f); break;
    }
}
