/*
 * Checks the modulation matrix, the LFO and their use inside a voice, in three groups. The matrix
 * tests fill MatrixSlots with source, destination and amount, pass them to evaluateMatrix with
 * fixed source values, and compare every offset at once through flatten. The LFO tests call
 * lfoValue and advanceLfo directly, with a HostTransport and a seeded juce::Random. The voice
 * tests set parameters through VoiceFixture and read state back through VantorVoiceInspector. In
 * every matrix case an amount is multiplied by 0.01, and LFO phase is a fraction of a cycle.
 */
#include <gtest/gtest.h>

#include "VoiceFixture.h"
#include "engine/dsp/Lfo.h"
#include "engine/dsp/ModulationMatrix.h"

#include <array>

namespace
{
// Every offset of a matrix result in one list, so that a single comparison also catches a
// slot that lands on the wrong destination.
enum Field { o1Position, o1Pitch, o1Level, o1Warp, o2Position, o2Pitch, o2Level, o2Warp, cutoff, resonance, pan, numFields };

// The values come back in Field order, so index i of the result and of an expected array name the
// same destination.
std::array<float, numFields> flatten (const ModulationOffsets& offsets)
{
    const auto& one = offsets.oscillator[0];
    const auto& two = offsets.oscillator[1];
    return { one.position, one.pitch, one.level, one.warp, two.position, two.pitch, two.level, two.warp,
             offsets.cutoff, offsets.resonance, offsets.pan };
}

// Off is 0 and every other source has its own non-zero value, so a slot that reads the wrong
// source gives a different product.
ModulationSourceValues someSources()
{
    // Off, Mod Env, LFO 1, LFO 2, Velocity, Mod Wheel, Keytrack, Random
    return { 0.0f, 0.8f, -0.5f, 0.25f, 0.6f, 1.0f, 0.5f, -0.75f };
}
} // namespace

TEST (ModulationMatrix, RoutesEachDestinationWithItsScale)
{
    // Each scale is applied on top of amount × 0.01 × source. For example, pitch with the mod
    // wheel at 1.0 and amount -60 gives 24 × -60 × 1.0 × 0.01 = -14.4.
    const struct { int destination; int field; float scale; } cases[] = {
        { ModulationDestination::oscillator1Position, o1Position, 1.0f },
        { ModulationDestination::oscillator2Position, o2Position, 1.0f },
        { ModulationDestination::oscillator1Pitch, o1Pitch, 24.0f },
        { ModulationDestination::oscillator2Pitch, o2Pitch, 24.0f },
        { ModulationDestination::cutoff, cutoff, 4.0f },
        { ModulationDestination::resonance, resonance, 1.0f },
        { ModulationDestination::oscillator1Level, o1Level, 1.0f },
        { ModulationDestination::oscillator2Level, o2Level, 1.0f },
        { ModulationDestination::pan, pan, 1.0f },
        { ModulationDestination::oscillator1Warp, o1Warp, 1.0f },
        { ModulationDestination::oscillator2Warp, o2Warp, 1.0f },
    };

    const auto sources = someSources();

    for (const auto& entry : cases)
    {
        // Source 0 (Off) is left out here; the next test covers it.
        for (int source = ModulationSource::modEnvelope; source < ModulationSource::count; ++source)
        {
            MatrixSlots slots {};
            // Only slot 2 is filled, so the zeroed slots around it, with source 0, must add
            // nothing.
            slots[2] = { static_cast<float> (source), static_cast<float> (entry.destination), -60.0f };

            // Starting from 0 shows that evaluateMatrix writes rateScale itself: with no slot on
            // an LFO rate, it comes back as 1.
            float rateScale = 0.0f;
            const auto values = flatten (evaluateMatrix (slots, sources, rateScale));

            std::array<float, numFields> expected {};
            // Only the routed field is non-zero; every other field must stay exactly 0.
            expected[static_cast<size_t> (entry.field)] = entry.scale * -60.0f * sources[static_cast<size_t> (source)] * 0.01f;

            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_FLOAT_EQ (values[i], expected[i]) << "destination " << entry.destination << " source " << source << " field " << i;
            EXPECT_EQ (rateScale, 1.0f);
        }
    }
}

TEST (ModulationMatrix, SlotsWithAnOffEndOrAnUnknownDestinationDoNothing)
{
    MatrixSlots slots {};
    slots[0] = { 0.0f, ModulationDestination::cutoff, 100.0f };           // source "Off"
    slots[1] = { ModulationSource::modWheel, 0.0f, 100.0f };              // destination "Off"
    slots[2] = { ModulationSource::modWheel, 13.0f, 100.0f };             // beyond the list
    // A negative source index also counts as no source.
    slots[3] = { -1.0f, ModulationDestination::pan, 100.0f };

    float rateScale = 0.0f;
    const auto values = flatten (evaluateMatrix (slots, someSources(), rateScale));

    for (auto value : values)
        EXPECT_EQ (value, 0.0f);
    EXPECT_EQ (rateScale, 1.0f);
}

TEST (ModulationMatrix, ASourceBeyondTheListReadsTheLastOne)
{
    MatrixSlots slots {};
    // Source 9 lies past Random, the last entry, so the matrix reads Random instead: pan = 100 ×
    // 0.01 × 1.0 × -0.75 = -0.75, the Random value itself.
    slots[0] = { 9.0f, ModulationDestination::pan, 100.0f };

    float rateScale = 1.0f;
    EXPECT_FLOAT_EQ (evaluateMatrix (slots, someSources(), rateScale).pan, someSources()[ModulationSource::random]);
}

TEST (ModulationMatrix, SlotsOnOneDestinationAddUpAndRateFactorsMultiply)
{
    auto sources = someSources();
    // LFO 1 is forced to -1, so each pitch slot gives 24 × 100 × 0.01 × -1 = -24, and the two
    // slots sum to -48.
    sources[ModulationSource::lfo1] = -1.0f;

    MatrixSlots slots {};
    slots[0] = { ModulationSource::lfo1, ModulationDestination::oscillator1Pitch, 100.0f };
    slots[4] = { ModulationSource::lfo1, ModulationDestination::oscillator1Pitch, 100.0f };
    // Each rate slot at 50 with the wheel at 1.0 gives a factor of 4^0.5 = 2, and the two factors
    // multiply to 4 rather than add.
    slots[1] = { ModulationSource::modWheel, ModulationDestination::lfo1Rate, 50.0f };
    slots[5] = { ModulationSource::modWheel, ModulationDestination::lfo1Rate, 50.0f };

    float rateScale = 0.0f;
    const auto offsets = evaluateMatrix (slots, sources, rateScale);
    EXPECT_FLOAT_EQ (offsets.oscillator[0].pitch, -48.0f);
    EXPECT_FLOAT_EQ (rateScale, 4.0f);
}

TEST (ModulationMatrix, TheModWheelScalesLfo1RateByUpToTwoOctaves)
{
    // The factor is 4 raised to amount × 0.01 × wheel. So 100 at full wheel gives 4, -100 gives
    // 1/4, half wheel gives 4^0.5 = 2, and a resting wheel gives 4^0 = 1.
    const struct { float amount; float wheel; float factor; } cases[] = {
        { 100.0f, 1.0f, 4.0f }, { -100.0f, 1.0f, 0.25f }, { 100.0f, 0.5f, 2.0f }, { 100.0f, 0.0f, 1.0f },
    };

    for (const auto& entry : cases)
    {
        auto sources = someSources();
        sources[ModulationSource::modWheel] = entry.wheel;
        MatrixSlots slots {};
        slots[3] = { ModulationSource::modWheel, ModulationDestination::lfo1Rate, entry.amount };

        float rateScale = 0.0f;
        evaluateMatrix (slots, sources, rateScale);
        EXPECT_FLOAT_EQ (rateScale, entry.factor) << entry.amount << " " << entry.wheel;
    }
}

TEST (ModulationMatrix, SourcesCarryTheirValuesAndKeytrackSpansTwoOctavesAroundMiddleC)
{
    // The arguments arrive in source order after Off: mod envelope, LFO 1, LFO 2, velocity, mod
    // wheel, note, random. The Off entry comes back as 0, and the note is turned into keytrack.
    const auto sources = gatherModulationSources (0.3f, -0.4f, 0.5f, 0.7f, 0.9f, 60, -0.2f);
    const ModulationSourceValues expected { 0.0f, 0.3f, -0.4f, 0.5f, 0.7f, 0.9f, 0.0f, -0.2f };
    EXPECT_EQ (sources, expected);

    // Keytrack is (note - 60) / 24, clamped to [-1, 1]. Note 72 gives 12 / 24 = 0.5, and notes
    // above 84 or below 36 stay at the ends.
    const struct { int note; float keytrack; } cases[] = {
        { 60, 0.0f }, { 72, 0.5f }, { 84, 1.0f }, { 127, 1.0f }, { 48, -0.5f }, { 36, -1.0f }, { 0, -1.0f },
    };

    for (const auto& entry : cases)
        EXPECT_FLOAT_EQ (gatherModulationSources (0, 0, 0, 0, 0, entry.note, 0)[ModulationSource::keytrack], entry.keytrack) << entry.note;
}

//==============================================================================
namespace
{
constexpr double rate44k = 44100.0;

// The rate of 5 lets the tests below show that a synced LFO takes its speed from the division and
// not from this field.
LfoSettings synced (int division, int shape = LfoShape::saw) { return { 5.0f, static_cast<float> (shape), 1.0f, static_cast<float> (division) }; }
// With sync at 0, the rate field alone sets the speed.
LfoSettings freeRunning (float rate, int shape = LfoShape::saw) { return { rate, static_cast<float> (shape), 0.0f, 0.0f }; }
} // namespace

TEST (Lfo, ShapesAtTheQuarterPointsOfACycle)
{
    // At phases 0, 0.25, 0.5 and 0.75: the sine starts at 0 and rises, the triangle starts at its
    // top, the saw rises from -1, and the square is +1 for the first half. Sample-and-hold returns
    // the hold value passed in (0.3) at any phase.
    const struct { int shape; float values[4]; } cases[] = {
        { LfoShape::sine, { 0.0f, 1.0f, 0.0f, -1.0f } },
        { LfoShape::triangle, { 1.0f, 0.0f, -1.0f, 0.0f } },
        { LfoShape::saw, { -1.0f, -0.5f, 0.0f, 0.5f } },
        { LfoShape::square, { 1.0f, 1.0f, -1.0f, -1.0f } },
        { LfoShape::sampleAndHold, { 0.3f, 0.3f, 0.3f, 0.3f } },
        { 7, { 0.3f, 0.3f, 0.3f, 0.3f } }, // unknown shapes hold too
    };

    for (const auto& entry : cases)
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_NEAR (lfoValue (static_cast<float> (entry.shape), quarter * 0.25, 0.3f), entry.values[quarter], 1.0e-6f)
                << "shape " << entry.shape << " quarter " << quarter;
}

TEST (Lfo, UnlockedSyncedRatesFollowTheTempoAndDivision)
{
    // At 120 bpm a beat lasts 0.5 s, so division 2 ("1/4", one beat per cycle) runs at 2 Hz, and
    // each step up to 5 doubles it. Divisions 6 to 8 run at 1.5 times 2, 4 and 8 Hz.
    const struct { int division; double hertz; } cases[] = {
        { 0, 0.5 }, { 1, 1.0 }, { 2, 2.0 }, { 3, 4.0 }, { 4, 8.0 }, { 5, 16.0 }, { 6, 3.0 }, { 7, 6.0 }, { 8, 12.0 },
        { 12, 12.0 }, { -3, 0.5 }, // out-of-range divisions clamp to the ends of the list
    };

    for (bool playing : { false, true })
    {
        for (const auto& entry : cases)
        {
            // A host that plays without a beat position leaves the LFO running free at the tempo.
            const HostTransport transport { 120.0f, -1.0, playing };
            juce::Random random (1);
            double phase = 0.1;
            float hold = 0.0f;

            // The rate factor 3 is ignored: the phase grows by the division's hertz × 32 / 44100
            // alone, e.g. 2 × 32 / 44100 for division 2.
            advanceLfo (phase, hold, synced (entry.division), 3.0f, transport, 0, 32, rate44k, random);
            EXPECT_NEAR (phase, 0.1 + entry.hertz * 32.0 / rate44k, 1.0e-12) << entry.division;
        }
    }
}

TEST (Lfo, LocksItsPhaseToAPlayingHostsBeatPosition)
{
    // A locked phase is the host position at the sub-block offset, divided by the beats per cycle,
    // modulo 1. At 120 bpm and 44100 Hz a beat is 22050 samples, so offset 11025 adds half a beat.
    const struct { double ppq; int offset; int division; double phase; } cases[] = {
        { 0.0, 11025, 2, 0.5 },   // "1/4" at 120 bpm: half a beat into the block
        { 0.0, 0, 2, 0.0 },
        { 1.25, 0, 2, 0.25 },
        { 3.0, 0, 0, 0.75 },      // "1/1" spans four beats
        { 7.5, 22050, 1, 0.25 },  // (1 + 7.5) / 2 beats per cycle, modulo 1
    };

    for (const auto& entry : cases)
    {
        const HostTransport transport { 120.0f, entry.ppq, true };
        juce::Random random (1);
        // Starting at 0.9 shows that the host position overwrites the phase. The phase lands on
        // the sub-block start, not 32 samples past it.
        double phase = 0.9;
        float hold = 0.0f;

        advanceLfo (phase, hold, synced (entry.division), 1.0f, transport, entry.offset, 32, rate44k, random);
        EXPECT_NEAR (phase, entry.phase, 1.0e-12) << entry.ppq << " at " << entry.offset;
    }
}

TEST (Lfo, AHostLoopingBackDrawsANewHoldValueOnALockedSampleAndHold)
{
    juce::Random random (7);
    double phase = 0.0;
    float hold = 0.25f;
    const auto settings = synced (2, LfoShape::sampleAndHold);

    // At one beat per cycle, positions 3.5 and 3.6 give phases 0.5 and 0.6; the phase never falls,
    // so the hold stays at 0.25.
    EXPECT_EQ (advanceLfo (phase, hold, settings, 1.0f, { 120.0f, 3.5, true }, 0, 32, rate44k, random), 0.25f);
    EXPECT_EQ (advanceLfo (phase, hold, settings, 1.0f, { 120.0f, 3.6, true }, 0, 32, rate44k, random), 0.25f);

    // Jumping back to 1.2 makes the phase fall from 0.6 to 0.2. This draws a new hold in [-1, 1),
    // which is also the returned value.
    const auto looped = advanceLfo (phase, hold, settings, 1.0f, { 120.0f, 1.2, true }, 0, 32, rate44k, random);
    EXPECT_NE (looped, 0.25f);
    EXPECT_EQ (looped, hold);
    EXPECT_GE (hold, -1.0f);
    EXPECT_LT (hold, 1.0f);
}

TEST (Lfo, AFreeLfoRunsAtItsRateTimesTheFactorAndIgnoresTheHost)
{
    juce::Random random (1);
    double phase = 0.0;
    float hold = 0.0f;
    // Following this host would give a different phase. The free LFO instead moves at 2 × 4 = 8 Hz
    // over 32 samples, and the offset of 500 is ignored as well.
    const HostTransport playingHost { 90.0f, 12.0, true };

    advanceLfo (phase, hold, freeRunning (2.0f), 4.0f, playingHost, 500, 32, rate44k, random);
    EXPECT_NEAR (phase, 8.0 * 32.0 / rate44k, 1.0e-12);
}

TEST (Lfo, AFreeLfoFasterThanTheSubBlockRateIsSampledOncePerSubBlock)
{
    // 30 Hz x 64 = 1920 Hz: about 1.39 cycles per sub-block of 32 at 44100 Hz.
    juce::Random random (3);
    double phase = 0.0;
    float hold = 0.5f;
    const auto settings = freeRunning (30.0f, LfoShape::sampleAndHold);
    // The step is in cycles per sub-block, about 1.393; the phase keeps only the fractional part
    // of before + step.
    const auto step = static_cast<double> (30.0f * 64.0f) * 32.0 / rate44k;

    for (int subBlock = 0; subBlock < 50; ++subBlock)
    {
        const auto before = phase;
        const auto holdBefore = hold;
        advanceLfo (phase, hold, settings, 64.0f, {}, 0, 32, rate44k, random);

        const auto expected = before + step - std::floor (before + step);
        EXPECT_NEAR (phase, expected, 1.0e-12);
        EXPECT_GE (phase, 0.0);
        EXPECT_LT (phase, 1.0);

        // More than a whole cycle passes in each sub-block. Even so, a wrapped phase that did not
        // fall (within a small rounding tolerance) must leave the hold as it was; sub-blocks where
        // the phase fell are not checked.
        if (phase >= before - 0.000001)
        {
            EXPECT_EQ (hold, holdBefore) << subBlock;
        }
    }
}

TEST (Lfo, ANonFiniteHostPositionLeavesThePhaseAlone)
{
    juce::Random random (1);
    double phase = 0.3;
    float hold = 0.0f;
    // An infinite tempo gives no usable beat length, so the phase stays at 0.3 and the returned
    // sine value is still finite.
    const auto value = advanceLfo (phase, hold, synced (2, LfoShape::sine), 1.0f,
                                   { std::numeric_limits<float>::infinity(), 1.0, true }, 0, 32, rate44k, random);
    EXPECT_EQ (phase, 0.3);
    EXPECT_TRUE (std::isfinite (value));
}

//==============================================================================
using VoiceModulation = VoiceFixture;

TEST_F (VoiceModulation, Lfo1FeedsItsOwnRateOneSubBlockLater)
{
    set ("lfo_rate", 2.0f);
    set ("lfo_shape", LfoShape::square);
    set ("mm0_src", ModulationSource::lfo1);
    set ("mm0_dst", ModulationDestination::lfo1Rate);
    set ("mm0_amt", 100.0f);
    noteOn (60);

    // This is one 32-sample sub-block at the plain 2 Hz, in cycles; a square at +1 with amount 100
    // makes the next step 4^1 times this.
    const auto step = static_cast<double> (2.0f) * 32.0 / sampleRate;
    auto* phase = VantorVoiceInspector::lfoPhase (*voice);

    // The square is +1 in the first half of the cycle: the first sub-block still runs at
    // the plain rate, and sets the factor 4 that the second one runs at.
    render (32);
    EXPECT_NEAR (phase[0], step, 1.0e-12);
    EXPECT_FLOAT_EQ (VantorVoiceInspector::lfo1RateScale (*voice), 4.0f);

    render (32);
    EXPECT_NEAR (phase[0], step + 4.0 * step, 1.0e-9);
    EXPECT_FLOAT_EQ (telemetry.lfo1Value.load(), 1.0f);
}

TEST_F (VoiceModulation, ALockedLfo1FollowsTheHostAtItsSubBlockOffsetAndIgnoresTheRateFactor)
{
    set ("lfo_sync", 1.0f);
    set ("lfo_div", 2.0f);
    set ("mm0_src", ModulationSource::modWheel);
    set ("mm0_dst", ModulationDestination::lfo1Rate);
    set ("mm0_amt", 100.0f);
    // The wheel at 1.0 with amount 100 sets a rate factor of 4, which the locked phase must not
    // show.
    telemetry.modWheel = 1.0f;
    telemetry.hostBpm = 120.0f;
    telemetry.hostPpq = 2.0;
    telemetry.hostPlaying = true;
    noteOn (60);

    // 11057 samples = 11025 + 32, so both calls fit in one buffer, and the second call starts at
    // sample 11025.
    juce::AudioBuffer<float> buffer (2, 11057);
    buffer.clear();
    // The telemetry still reports beat 2.0 for the block start, so the voice has to add the
    // 11025-sample offset of the next call itself.
    voice->renderNextBlock (buffer, 0, 11025);
    voice->renderNextBlock (buffer, 11025, 32);

    // The last sub-block starts at sample 11025 of the block: half a beat after beat 2.
    EXPECT_NEAR (VantorVoiceInspector::lfoPhase (*voice)[0], 0.5, 1.0e-9);
}

TEST_F (VoiceModulation, TheMatrixReachesTheOutputPanAndRandomIsDrawnAtEveryStart)
{
    set ("noise", 100.0f);
    set ("mm0_src", ModulationSource::velocity);
    set ("mm0_dst", ModulationDestination::pan);
    set ("mm0_amt", 100.0f);
    // Velocity 1.0 × amount 100 × 0.01, with pan scale 1, gives a pan offset of +1, fully to
    // channel 1. Channel 0 must be silent while the noise still sounds on channel 1.
    noteOn (60, 1.0f);

    const auto panned = render (256);
    EXPECT_EQ (panned.getMagnitude (0, 0, 256), 0.0f);
    EXPECT_GT (panned.getMagnitude (1, 0, 256), 0.0f);

    // This value is kept to compare with the one drawn at the next start, which must land in [-1,
    // 1).
    const auto first = VantorVoiceInspector::noteRandom (*voice);
    noteOn (62, 1.0f); // steals the sounding voice: a legato start
    EXPECT_NE (VantorVoiceInspector::noteRandom (*voice), first);
    EXPECT_GE (VantorVoiceInspector::noteRandom (*voice), -1.0f);
    EXPECT_LT (VantorVoiceInspector::noteRandom (*voice), 1.0f);
}
