#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

using ParameterValue = std::atomic<float>;

// The parameter pointers that the voices read and the live values that the audio thread
// publishes for the voices and the editor. The pointers are filled once in the processor's
// constructor and never change; every live value is a single atomic word so that neither
// side ever waits. Writers store relaxed (the last note frequency is exchanged sequentially
// consistently); no reader relies on an order between two fields.
struct ParameterTelemetry
{
    // Oscillators, each kind as a pair: index 0 is oscillator 1, index 1 oscillator 2.
    ParameterValue* oscOn[2] {};
    ParameterValue* oscTable[2] {};
    ParameterValue* oscPos[2] {};
    ParameterValue* oscSemi[2] {};
    ParameterValue* oscFine[2] {};
    ParameterValue* oscLevel[2] {};
    ParameterValue* oscWarpMode[2] {};
    ParameterValue* oscWarp[2] {};

    ParameterValue* sub = nullptr;
    ParameterValue* noise = nullptr;
    ParameterValue* velAmp = nullptr;
    ParameterValue* velCut = nullptr;
    ParameterValue* uniN = nullptr;
    ParameterValue* uniDet = nullptr;
    ParameterValue* uniW = nullptr;
    ParameterValue* fType = nullptr;
    ParameterValue* fCut = nullptr;
    ParameterValue* fRes = nullptr;
    ParameterValue* fDrive = nullptr;
    ParameterValue* fKey = nullptr;

    ParameterValue* aAtk = nullptr;
    ParameterValue* aDec = nullptr;
    ParameterValue* aSus = nullptr;
    ParameterValue* aRel = nullptr;
    ParameterValue* mAtk = nullptr;
    ParameterValue* mDec = nullptr;
    ParameterValue* mSus = nullptr;
    ParameterValue* mRel = nullptr;

    // LFO 1 then LFO 2.
    struct LfoParameters
    {
        ParameterValue* rate = nullptr;
        ParameterValue* shape = nullptr;
        ParameterValue* sync = nullptr;
        ParameterValue* div = nullptr;
    };
    LfoParameters lfo[2];

    static constexpr int numMatrixSlots = 6;
    ParameterValue* matrixSource[numMatrixSlots] {};
    ParameterValue* matrixDestination[numMatrixSlots] {};
    ParameterValue* matrixAmount[numMatrixSlots] {};

    ParameterValue* mdEnvPosition = nullptr;
    ParameterValue* mdEnvCutoff = nullptr;
    ParameterValue* mdLfoPosition = nullptr;
    ParameterValue* mdLfoCutoff = nullptr;
    ParameterValue* glide = nullptr;

    // Live values.
    std::atomic<float> livePosition[2] { 0.0f, 0.0f };
    std::atomic<float> lastNoteHz { 110.0f };
    bool positionsWritten = false; // audio thread only, within one block
    std::atomic<float> modWheel { 0.0f };
    std::atomic<float> ampEnvLevel { 0.0f };
    std::atomic<float> modEnvLevel { 0.0f };
    std::atomic<float> lfo1Value { 0.0f };
    std::atomic<float> lfo2Value { 0.0f };
    std::atomic<float> hostBpm { 120.0f };
    std::atomic<double> hostPpq { -1.0 };
    std::atomic<bool> hostPlaying { false };
};

inline float load (const ParameterValue* value) noexcept
{
    return value->load (std::memory_order_relaxed);
}

inline void publish (std::atomic<float>& target, float value) noexcept
{
    target.store (value, std::memory_order_relaxed);
}

// The editor reads a window of samples well behind the write position, so the ring needs
// no lock: samples first, then the position with release ordering. Each sample is an atomic
// accessed with relaxed ordering, which on x86-64 and ARM64 is the same plain move as a float
// but makes a sample that the window reads while a late block overwrites it merely stale, not
// a data race.
static constexpr int scopeRingSize = 8192;
using ScopeSample = std::atomic<float>;

inline void writeScopeRing (ScopeSample* ring, std::atomic<int>& writePosition, const float* samples, int count) noexcept
{
    if (count <= 0)
        return;

    auto position = writePosition.load (std::memory_order_relaxed);

    for (int i = 0; i < count; ++i)
    {
        ring[position].store (samples[i], std::memory_order_relaxed);
        position = (position + 1) & (scopeRingSize - 1);
    }

    writePosition.store (position, std::memory_order_release);
}

struct OutputMeters
{
    float level = 0.0f; // RMS of channel 0
    float peakL = 0.0f;
    float peakR = 0.0f; // 0 when the output is mono
};

inline OutputMeters measureOutput (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    OutputMeters meters;

    if (numSamples <= 0 || buffer.getNumChannels() == 0)
        return meters;

    const auto* left = buffer.getReadPointer (0);
    double sumOfSquares = 0.0;

    for (int i = 0; i < numSamples; ++i)
        sumOfSquares += static_cast<double> (left[i]) * static_cast<double> (left[i]);

    meters.level = static_cast<float> (std::sqrt (sumOfSquares / numSamples));
    meters.peakL = buffer.getMagnitude (0, 0, numSamples);

    if (buffer.getNumChannels() > 1)
        meters.peakR = buffer.getMagnitude (1, 0, numSamples);

    return meters;
}
