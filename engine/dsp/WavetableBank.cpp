#include "engine/dsp/WavetableBank.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int fftOrder = 11;
constexpr int nyquistBin = Wavetables::cycleLength / 2;
constexpr float rowPeak = 0.9f;
constexpr float silentPeak = 0.000001f;

// Band-limits one frame's spectrum to the harmonics that a level keeps and writes the
// normalised cycle with its guard sample into the level's row.
void writeLevel (const juce::dsp::FFT& fft, const std::vector<float>& spectrum,
                 std::vector<float>& levelBuffer, int level, float* row)
{
    using Wavetables::cycleLength;

    std::copy (spectrum.begin(), spectrum.end(), levelBuffer.begin());

    // Bins are interleaved (real, imaginary). DC goes at every level; the Nyquist bin stays at
    // every level because the zeroing stops just below it.
    levelBuffer[0] = 0.0f;
    levelBuffer[1] = 0.0f;
    const auto firstRemoved = (nyquistBin >> level) + 1;

    if (firstRemoved < nyquistBin)
        std::fill (levelBuffer.begin() + 2 * firstRemoved, levelBuffer.begin() + 2 * nyquistBin, 0.0f);

    fft.performRealOnlyInverseTransform (levelBuffer.data());

    auto peak = silentPeak;

    for (int s = 0; s < cycleLength; ++s)
        peak = std::max (peak, std::abs (levelBuffer[(size_t) s]));

    // Each row is scaled on its own: the levels of one frame share a peak, not a loudness.
    const auto scale = rowPeak / peak;

    for (int s = 0; s < cycleLength; ++s)
        row[s] = levelBuffer[(size_t) s] * scale;

    row[cycleLength] = row[0];
}
} // namespace

WavetableBank buildWavetableBank()
{
    using namespace Wavetables;

    WavetableBank bank ((size_t) bankSize, 0.0f);
    juce::dsp::FFT fft (fftOrder);
    std::vector<float> raw ((size_t) cycleLength);
    std::vector<float> spectrum (2 * (size_t) cycleLength);
    std::vector<float> levelBuffer (2 * (size_t) cycleLength);

    for (int table = 0; table < numTables; ++table)
    {
        for (int frame = 0; frame < numFrames; ++frame)
        {
            generateWavetableFrame (table, frame, raw.data());

            std::fill (spectrum.begin(), spectrum.end(), 0.0f);
            std::copy (raw.begin(), raw.end(), spectrum.begin());
            fft.performRealOnlyForwardTransform (spectrum.data());

            for (int level = 0; level < numLevels; ++level)
                writeLevel (fft, spectrum, levelBuffer, level, bank.data() + rowOffset (table, frame, level));
        }
    }

    return bank;
}

const WavetableBank& getWavetableBank()
{
    static const WavetableBank bank = buildWavetableBank();
    return bank;
}
