/*
 * Tests the live data the processor exposes: writeScopeRing's wraparound into a power-of-two ring
 * of atomic samples, measureOutput's RMS and per-channel peaks, the starting value of every
 * telemetry field, and that cached parameter pointers aim at the tree's own values. Each test
 * builds its own ring or processor, so no state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/VantorSynthProcessor.h"

#include <numeric>

namespace
{
// A scope ring pre-filled with a sentinel value, so a test can tell the slots a write touched from
// the ones it left alone.
struct FilledRing
{
    explicit FilledRing (float value)
    {
        for (auto& sample : samples)
            sample.store (value);
    }

    float operator[] (int index) const { return samples[index].load(); }

    // The masks with scopeRingSize - 1 below require a power-of-two size; the first test's indices
    // 8190, 8191 and the wrap to 2 make it 8192.
    ScopeSample samples[scopeRingSize];
};
} // namespace

TEST (ScopeRing, WrapsAroundAndOverwritesItsOwnBeginningOnLongBlocks)
{
    FilledRing ring (-1.0f);
    // Starting two slots before the end: 8190 + 4 = 8194, masked to 2, so the last two samples
    // land in slots 0 and 1.
    std::atomic<int> position { 8190 };
    const float samples[] = { 1.0f, 2.0f, 3.0f, 4.0f };

    writeScopeRing (ring.samples, position, samples, 4);
    EXPECT_EQ (position.load(), 2);
    EXPECT_EQ (ring[8190], 1.0f);
    EXPECT_EQ (ring[8191], 2.0f);
    EXPECT_EQ (ring[0], 3.0f);
    EXPECT_EQ (ring[1], 4.0f);

    std::vector<float> longBlock (scopeRingSize + 100);
    std::iota (longBlock.begin(), longBlock.end(), 0.0f);
    // A block 100 samples longer than the ring writes every slot, and its last 100 samples
    // overwrite its own first 100.
    writeScopeRing (ring.samples, position, longBlock.data(), (int) longBlock.size());
    // The position advances by the whole count modulo the ring size: (2 + 8192 + 100) & 8191 =
    // 102.
    EXPECT_EQ (position.load(), (2 + scopeRingSize + 100) & (scopeRingSize - 1));
    EXPECT_EQ (ring[(2 + scopeRingSize + 99) & (scopeRingSize - 1)], float (scopeRingSize + 99)); // the newest sample
}

TEST (ScopeRing, ZeroOrNegativeCountsStoreNothing)
{
    FilledRing ring (7.0f);
    std::atomic<int> position { 100 };
    const float sample = 1.0f;

    // A count of 0 and a count of -5 must both leave the position and the sentinel unchanged.
    writeScopeRing (ring.samples, position, &sample, 0);
    writeScopeRing (ring.samples, position, &sample, -5);
    EXPECT_EQ (position.load(), 100);
    EXPECT_EQ (ring[100], 7.0f);
}

TEST (OutputMeters, MeasureRmsOfChannelZeroAndThePeakOfEachChannel)
{
    juce::AudioBuffer<float> stereo (2, 4);
    const float left[] = { 0.5f, -0.5f, 0.5f, -0.5f };
    const float right[] = { 0.1f, -0.9f, 0.2f, 0.0f };
    stereo.copyFrom (0, 0, left, 4);
    stereo.copyFrom (1, 0, right, 4);

    // The level is the RMS of channel 0 only, and every left sample is ±0.5, giving 0.5; each peak
    // is the largest magnitude, so the right peak is |-0.9| = 0.9.
    const auto meters = measureOutput (stereo, 4);
    EXPECT_FLOAT_EQ (meters.level, 0.5f);
    EXPECT_FLOAT_EQ (meters.peakL, 0.5f);
    EXPECT_FLOAT_EQ (meters.peakR, 0.9f);

    juce::AudioBuffer<float> mono (1, 4);
    mono.copyFrom (0, 0, right, 4);
    // A one-channel buffer reports its peak as peakL and leaves peakR at 0.
    const auto monoMeters = measureOutput (mono, 4);
    EXPECT_FLOAT_EQ (monoMeters.peakL, 0.9f);
    EXPECT_EQ (monoMeters.peakR, 0.0f);

    // A sample count of zero yields a level of 0.
    EXPECT_EQ (measureOutput (stereo, 0).level, 0.0f);
}

TEST (LiveData, EveryLiveValueStartsAtItsDefault)
{
    VantorSynthProcessor processor;
    const auto& t = processor.telemetry;

    EXPECT_EQ (t.livePosition[0].load(), 0.0f);
    EXPECT_EQ (t.livePosition[1].load(), 0.0f);
    EXPECT_EQ (t.lastNoteHz.load(), 110.0f);
    EXPECT_FALSE (t.positionsWritten);
    EXPECT_EQ (t.modWheel.load(), 0.0f);
    EXPECT_EQ (t.ampEnvLevel.load(), 0.0f);
    EXPECT_EQ (t.modEnvLevel.load(), 0.0f);
    EXPECT_EQ (t.lfo1Value.load(), 0.0f);
    EXPECT_EQ (t.lfo2Value.load(), 0.0f);
    EXPECT_EQ (t.hostBpm.load(), 120.0f);
    EXPECT_EQ (t.hostPpq.load(), -1.0);
    EXPECT_FALSE (t.hostPlaying.load());

    EXPECT_EQ (processor.scopeWriteL.load(), 0);
    EXPECT_EQ (processor.scopeWriteR.load(), 0);
    // ASSERT stops at the first slot whose sum is nonzero, so a bad ring fails once instead of
    // once per slot.
    for (int i = 0; i < scopeRingSize; ++i)
        ASSERT_EQ (processor.scopeRingL[i].load() + processor.scopeRingR[i].load(), 0.0f);
    EXPECT_EQ (processor.outputLevel.load(), 0.0f);
    EXPECT_EQ (processor.peakL.load(), 0.0f);
    EXPECT_EQ (processor.peakR.load(), 0.0f);
}

TEST (LiveData, EveryCachedParameterPointerIsFilledWithItsOwnParameter)
{
    VantorSynthProcessor processor;
    const auto& t = processor.telemetry;

    // Each id is paired with its cached pointer, so a pointer aimed at the wrong parameter fails
    // with that id printed.
    const std::pair<const char*, ParameterValue*> spotChecks[] = {
        { "o1_on", t.oscOn[0] }, { "o2_warp", t.oscWarp[1] }, { "o2_table", t.oscTable[1] }, { "uni_n", t.uniN },
        { "f_key", t.fKey }, { "m_rel", t.mRel }, { "lfo2_div", t.lfo[1].div }, { "lfo_rate", t.lfo[0].rate },
        { "mm5_src", t.matrixSource[5] }, { "mm0_dst", t.matrixDestination[0] }, { "mm3_amt", t.matrixAmount[3] },
        { "md_lc", t.mdLfoCutoff }, { "glide", t.glide },
    };
    for (const auto& [id, pointer] : spotChecks)
        EXPECT_EQ (pointer, processor.apvts.getRawParameterValue (id)) << id;

    // No pointer of the block stays null.
    const auto* first = reinterpret_cast<ParameterValue* const*> (&t);
    // Reads the start of the telemetry struct as an array of 67 parameter pointers, which holds
    // only while the struct begins with exactly those 67 pointers in a row.
    for (int i = 0; i < 67; ++i)
        EXPECT_NE (first[i], nullptr) << "pointer " << i;
}
