#pragma once

#include <cstddef>
#include <vector>

// Every waveform the oscillators play: twelve tables of sixteen frames, each frame stored
// at eight band-limited levels of one 2048-sample cycle plus a guard sample equal to
// sample 0, laid out [table][frame][level][sample] in one contiguous block. Built once per
// process and read-only afterwards, so any thread may read it without a lock.
using WavetableBank = std::vector<float>;

namespace Wavetables
{
constexpr int numTables = 12;
constexpr int numFrames = 16;
constexpr int numLevels = 8;
constexpr int cycleLength = 2048;
constexpr int rowLength = cycleLength + 1; // the guard sample lets a reader take i + 1 without wrapping
constexpr int bankSize = numTables * numFrames * numLevels * rowLength;

constexpr std::size_t rowOffset (int table, int frame, int level) noexcept
{
    return static_cast<std::size_t> (((table * numFrames + frame) * numLevels + level) * rowLength);
}

inline const float* row (const WavetableBank& bank, int table, int frame, int level) noexcept
{
    return bank.data() + rowOffset (table, frame, level);
}
} // namespace Wavetables

// The process-wide bank, built on the first call under thread-safe static initialisation.
const WavetableBank& getWavetableBank();

WavetableBank buildWavetableBank();

// One raw frame (neither band-limited nor normalised) of 2048 samples; a table outside
// 0..11 gives zeros.
void generateWavetableFrame (int table, int frame, float* out);
