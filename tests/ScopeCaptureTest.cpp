#include <gtest/gtest.h>

#include "ProcessorHelpers.h"
#include "editor/WavetableView.h"

#include <cmath>
#include <limits>
#include <vector>

// The capture as the SCOPE page runs it once per paint: known samples go into the
// processor's rings the way block processing writes them, and the display's windows,
// history, phase, beat pulses and sparks are checked as numbers.
namespace
{
constexpr int ringMask = scopeRingSize - 1;
constexpr float twoPi = juce::MathConstants<float>::twoPi;

class ScopeCaptureTest : public testing::Test
{
protected:
    ScopeCaptureTest() { view.setSize (544, 429); }

    // Appends to both rings; the left samples from left(t), the right from right(t), where t
    // counts the samples written so far.
    template <typename Left, typename Right>
    void write (int count, Left&& left, Right&& right)
    {
        std::vector<float> l ((size_t) count), r ((size_t) count);
        for (int i = 0; i < count; ++i)
        {
            l[(size_t) i] = left (written + i);
            r[(size_t) i] = right (written + i);
        }
        writeScopeRing (processor.scopeRingL, processor.scopeWriteL, l.data(), count);
        writeScopeRing (processor.scopeRingR, processor.scopeWriteR, r.data(), count);
        written += count;
    }

    void writeConstant (int count, float left, float right)
    {
        write (count, [=] (int) { return left; }, [=] (int) { return right; });
    }

    // The newest history frame and the window the capture should have taken from start.
    const float* newestFrame() const
    {
        return view.scopeHistory[(view.historyIndex + WavetableView::historyFrames - 1) % WavetableView::historyFrames];
    }

    void expectWindowAt (int start)
    {
        for (int j = 0; j < WavetableView::scopePoints; ++j)
        {
            const int index = (start + j * 2048 / 288) & ringMask;
            const float left = juce::jlimit (-1.0f, 1.0f, processor.scopeRingL[index].load());
            const float right = juce::jlimit (-1.0f, 1.0f, processor.scopeRingR[index].load());
            ASSERT_EQ (view.scopeLeft[j], left) << "point " << j;
            ASSERT_EQ (view.scopeRight[j], right) << "point " << j;
            ASSERT_EQ (newestFrame()[j], (left + right) * 0.5f) << "point " << j;
        }
    }

    int aliveSparks() const
    {
        int alive = 0;
        for (const auto& spark : view.sparks)
            alive += spark.life > 0.0f ? 1 : 0;
        return alive;
    }

    void setTransport (bool playing, double ppq)
    {
        processor.telemetry.hostPlaying = playing;
        processor.telemetry.hostPpq = ppq;
    }

    VantorSynthProcessor processor;
    WavetableView view { processor };
    int written = 0;
};
} // namespace

TEST_F (ScopeCaptureTest, SilenceGivesFlatWindowsAndNoSparks)
{
    writeConstant (700, 0.0f, 0.0f);
    view.captureScope();

    for (int j = 0; j < WavetableView::scopePoints; ++j)
    {
        EXPECT_EQ (view.scopeLeft[j], 0.0f);
        EXPECT_EQ (view.scopeRight[j], 0.0f);
        EXPECT_EQ (view.scopeHistory[0][j], 0.0f);
    }

    EXPECT_EQ (view.historyIndex, 1);
    EXPECT_FLOAT_EQ (view.scopePhase, 0.006f);
    EXPECT_EQ (aliveSparks(), 0);
    EXPECT_EQ (view.lastBeat, -1);
    for (const float pulse : view.beatPulses)
        EXPECT_EQ (pulse, 2.0f);
}

// Without a rising crossing among the candidates the window starts 3200 samples behind the
// writer, also when that lies before the start of the array and must wrap around the ring.
TEST_F (ScopeCaptureTest, WithoutACrossingTheWindowStartsAtWriteMinus3200)
{
    for (const int writePosition : { 0, 450, 3199, 3201, 8191 })
    {
        SCOPED_TRACE (writePosition);
        processor.scopeWriteL = 0;
        processor.scopeWriteR = 0;
        written = 0;
        // Falling everywhere and never above zero: no candidate is a rising crossing.
        write (scopeRingSize, [] (int t) { return -0.5f - (float) t / 65536.0f; }, [] (int t) { return (float) t / 8192.0f; });
        processor.scopeWriteL = writePosition;
        view.captureScope();
        expectWindowAt (writePosition - 3200);
    }
}

// A sine whose rising zero crossings fall between samples t0 - 1 and t0 (mod its period):
// the window starts at the first such sample at or after w - 3200.
TEST_F (ScopeCaptureTest, SineTriggersAtItsRisingZeroCrossing)
{
    struct Case { int period; int t0; int samplesWritten; };

    for (const auto& c : { Case { 200, 37, 8192 + 500 }, Case { 997, 10, 9000 }, Case { 64, 3, 20000 }, Case { 1000, 0, 4100 } })
    {
        SCOPED_TRACE (c.period);
        processor.scopeWriteL = 0;
        processor.scopeWriteR = 0;
        written = 0;
        const auto sine = [c] (int t) { return 0.8f * (float) std::sin (twoPi * ((double) (t - c.t0) + 0.5) / c.period); };
        write (c.samplesWritten, sine, [&] (int t) { return -0.5f * sine (t); });

        const int searchStart = c.samplesWritten - 3200;
        int trigger = searchStart;
        while (((trigger - c.t0) % c.period + c.period) % c.period != 0)
            ++trigger;
        ASSERT_LT (trigger, c.samplesWritten - 2100) << "the case must hold a crossing among the candidates";

        view.captureScope();
        expectWindowAt (trigger);
        EXPECT_GT (view.scopeLeft[0], 0.0f);
        EXPECT_LE (processor.scopeRingL[(trigger - 1) & ringMask].load(), 0.0f);
    }
}

// Only the 1100 candidates from w - 3200 to w - 2101 are searched: a crossing at the last
// of them is taken, one sample later it is not. A rise from exactly zero counts.
TEST_F (ScopeCaptureTest, OnlyTheCandidatesAreSearched)
{
    struct Case { float before; int positiveSamples; int expectedStartBehindWriter; };

    for (const auto& c : { Case { -0.25f, 2101, 2101 }, Case { -0.25f, 2100, 3200 }, Case { -0.25f, 3200, 3200 },
                           Case { -0.25f, 3199, 3199 }, Case { 0.0f, 2500, 2500 }, Case { 0.1f, 2500, 3200 } })
    {
        SCOPED_TRACE (c.positiveSamples);
        writeConstant (6000, c.before, 0.0f);
        writeConstant (c.positiveSamples, 0.25f, 0.0f);
        view.captureScope();
        expectWindowAt (written - c.expectedStartBehindWriter);
    }
}

TEST_F (ScopeCaptureTest, SamplesBeyondTheRangeAndNonFiniteSamplesAreTamed)
{
    struct Case { float left, right, expectedLeft, expectedRight; };
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    for (const auto& c : { Case { 2.5f, 1.5f, 1.0f, 1.0f }, Case { -4.0f, 0.5f, -1.0f, 0.5f }, Case { 1e30f, -1e30f, 1.0f, -1.0f },
                           Case { nan, infinity, 0.0f, 0.0f }, Case { -infinity, 0.25f, 0.0f, 0.25f } })
    {
        SCOPED_TRACE (c.left);
        writeConstant (scopeRingSize, c.left, c.right);
        view.captureScope();

        for (int j = 0; j < WavetableView::scopePoints; ++j)
        {
            ASSERT_EQ (view.scopeLeft[j], c.expectedLeft);
            ASSERT_EQ (view.scopeRight[j], c.expectedRight);
            ASSERT_EQ (newestFrame()[j], (c.expectedLeft + c.expectedRight) * 0.5f);
        }
    }
}

TEST_F (ScopeCaptureTest, HistoryIsARingOfFourteenFrames)
{
    for (int capture = 0; capture < 30; ++capture)
    {
        const float value = 0.01f * (float) (capture + 1);
        writeConstant (scopeRingSize, value, value);
        const int frame = view.historyIndex;
        view.captureScope();

        EXPECT_EQ (view.scopeHistory[frame][0], value);
        EXPECT_EQ (view.historyIndex, (capture + 1) % 14);
    }

    // The frame about to be overwritten is the one captured 14 captures ago.
    EXPECT_EQ (view.scopeHistory[view.historyIndex][0], 0.01f * 17.0f);
}

TEST_F (ScopeCaptureTest, PhaseTurnsWithTheLevelAndWrapsAroundTheCircle)
{
    processor.outputLevel = 0.2f;
    view.captureScope();
    EXPECT_FLOAT_EQ (view.scopePhase, 0.05f * 0.2f + 0.006f);

    // Hours of turning stay within one turn, where a float still resolves the step.
    view.scopePhase = twoPi - 0.001f;
    view.captureScope();
    EXPECT_NEAR (view.scopePhase, 0.016f - 0.001f, 1e-5f);

    // A level that is not a number counts as silence: the phase keeps its slow turn and
    // no spark is born.
    const int sparksBefore = aliveSparks();
    processor.outputLevel = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 10; ++i)
        view.captureScope();
    EXPECT_TRUE (std::isfinite (view.scopePhase));
    EXPECT_NEAR (view.scopePhase, 0.015f + 10 * 0.006f, 1e-5f);
    EXPECT_EQ (aliveSparks(), sparksBefore);
}

TEST_F (ScopeCaptureTest, BeatPulsesFollowThePlayingHost)
{
    struct Step { bool playing; double ppq; juce::int64 lastBeat; float pulse0, pulse1, pulse2; };

    // Each step sets the transport, captures once, then checks lastBeat and the pulses.
    const Step steps[] {
        { false, 5.2, -1, 2.0f, 2.0f, 2.0f },           // stopped host: nothing
        { true, -1.0, -1, 2.0f, 2.0f, 2.0f },           // no position: nothing, lastBeat kept
        { true, -0.5, -1, 2.0f, 2.0f, 2.0f },           // negative position: nothing
        { true, 0.25, 0, 0.055f, 2.0f, 2.0f },          // first beat starts pulse 0
        { true, 0.75, 0, 0.11f, 2.0f, 2.0f },           // same beat: it only grows
        { true, 1.0, 1, 0.165f, 0.055f, 2.0f },         // next beat: pulse 1
        { false, 2.5, 1, 0.22f, 0.11f, 2.0f },          // stopped again: pulses run on
        { true, 2.5, 2, 0.275f, 0.165f, 0.055f },       // pulse 2
        { true, 3.5, 3, 0.33f, 0.22f, 0.11f },          // all three running: beat noted, none started
        { true, std::numeric_limits<double>::quiet_NaN(), 3, 0.385f, 0.275f, 0.165f },
        { true, 1.0e300, 3, 0.44f, 0.33f, 0.22f },      // beyond a 64-bit beat: no position
        { true, 2.0, 2, 0.495f, 0.385f, 0.275f },       // backwards to another beat, still no free pulse
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.ppq);
        setTransport (step.playing, step.ppq);
        view.captureScope();
        EXPECT_EQ (view.lastBeat, step.lastBeat);
        EXPECT_NEAR (view.beatPulses[0], step.pulse0, 1e-5f);
        EXPECT_NEAR (view.beatPulses[1], step.pulse1, 1e-5f);
        EXPECT_NEAR (view.beatPulses[2], step.pulse2, 1e-5f);
    }
}

// A pulse is drawn for 18 paints (0.055 to 0.99) and then frees its slot for the next beat.
TEST_F (ScopeCaptureTest, PulseRunsEighteenPaintsThenFreesItsSlot)
{
    setTransport (true, 0.0);

    for (int paint = 1; paint <= 18; ++paint)
    {
        view.captureScope();
        EXPECT_LT (view.beatPulses[0], 1.0f) << "paint " << paint;
    }

    view.captureScope();
    EXPECT_GE (view.beatPulses[0], 1.0f);

    setTransport (true, 1.0);
    view.captureScope();
    EXPECT_NEAR (view.beatPulses[0], 0.055f, 1e-6f);
}

TEST_F (ScopeCaptureTest, SparksAreBornByOutputLevel)
{
    struct Case { float level; int bornPerCapture; };

    for (const auto& c : { Case { 0.0f, 0 }, Case { 0.06f, 0 }, Case { 0.061f, 1 }, Case { 0.25f, 1 }, Case { 0.2501f, 2 }, Case { 0.9f, 2 } })
    {
        SCOPED_TRACE (c.level);
        WavetableView fresh (processor);
        fresh.setSize (544, 429);
        processor.outputLevel = c.level;

        for (int capture = 1; capture <= 3; ++capture)
        {
            fresh.captureScope();
            int alive = 0;
            for (const auto& spark : fresh.sparks)
                alive += spark.life > 0.0f ? 1 : 0;
            EXPECT_EQ (alive, capture * c.bornPerCapture);
        }
    }
}

TEST_F (ScopeCaptureTest, SparksAreBornNearTheRingAndDriftOutwards)
{
    processor.outputLevel = 0.5f;
    view.captureScope();
    const float ringRadius = 0.27f * 429.0f;
    const Spark first = view.sparks[0];

    EXPECT_GE (first.angle, 0.0f);
    EXPECT_LT (first.angle, twoPi);
    EXPECT_GE (first.radius, 0.95f * ringRadius);
    EXPECT_LE (first.radius, 1.2f * ringRadius);
    EXPECT_GE (first.speed, 0.5f);
    EXPECT_LE (first.speed, 1.8f);
    EXPECT_GE (first.tint, 0.0f);
    EXPECT_LE (first.tint, 1.0f);
    EXPECT_GE (first.life, 0.7f);
    EXPECT_LE (first.life, 1.0f);

    view.captureScope();
    EXPECT_FLOAT_EQ (view.sparks[0].life, first.life - 0.022f);
    EXPECT_FLOAT_EQ (view.sparks[0].angle, first.angle + 0.004f);
    EXPECT_FLOAT_EQ (view.sparks[0].radius, first.radius + first.speed);

    // With the output loud for long, every slot is in use and a spark lives at most 46 paints.
    for (int capture = 0; capture < 200; ++capture)
        view.captureScope();
    EXPECT_GT (aliveSparks(), 40);
    for (const auto& spark : view.sparks)
        EXPECT_LE (spark.life, 1.0f);
}

// Block processing writes the rings while the display captures; the capture sees whatever
// stands in the ring and never more than its own arrays.
TEST_F (ScopeCaptureTest, CaptureFollowsTheProcessorsOwnOutput)
{
    processor.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 110), 0);

    for (int block = 0; block < 20; ++block)
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        midi.clear();
    }

    view.captureScope();
    float largest = 0.0f;
    for (int j = 0; j < WavetableView::scopePoints; ++j)
        largest = std::max (largest, std::abs (view.scopeLeft[j]));

    EXPECT_GT (largest, 0.05f);
    EXPECT_LE (largest, 1.0f);
    EXPECT_GT (view.scopeLeft[0], 0.0f) << "a sounding note gives a rising crossing to trigger on";
}

// Pages other than SCOPE paint without capturing: history, phase, pulses and sparks stand
// still until the SCOPE page shows again.
TEST_F (ScopeCaptureTest, OtherPagesDoNotCapture)
{
    processor.outputLevel = 0.5f;
    setTransport (true, 0.5);
    writeConstant (scopeRingSize, 0.3f, 0.3f);

    for (const int page : { WavetableView::osc1Page, WavetableView::osc2Page, WavetableView::modPage, WavetableView::matrixPage })
    {
        SCOPED_TRACE (page);
        view.selectPage (page);
        view.createComponentSnapshot (view.getLocalBounds());

        EXPECT_EQ (view.historyIndex, 0);
        EXPECT_EQ (view.scopePhase, 0.0f);
        EXPECT_EQ (view.lastBeat, -1);
        EXPECT_EQ (aliveSparks(), 0);
        EXPECT_EQ (view.scopeLeft[0], 0.0f);
    }

    // Back on SCOPE, the next paint captures again.
    view.selectPage (WavetableView::scopePage);
    view.createComponentSnapshot (view.getLocalBounds());
    EXPECT_EQ (view.historyIndex, 1);
    EXPECT_NE (view.scopeLeft[0], 0.0f);
}
