/*
 * Drives the LFO lane editor against a real processor. Drags, double clicks and paints go in
 * through the lane's mouse and paint methods. The results come back as raw parameter values, host
 * gesture events, the readout text and the drawn phase. A drag changes lfo_div when lfo_sync is on
 * and lfo_rate otherwise, and the parameter chosen at the press keeps the gesture until release.
 */
#include <gtest/gtest.h>

#include "EditorTestHelpers.h"
#include "ProcessorHelpers.h"
#include "editor/LfoLane.h"
#include "editor/ThemePalette.h"

#include <cmath>

namespace
{
class LfoLaneTest : public testing::Test
{
protected:
    LfoLaneTest()
    {
        lane.setSize (500, 90);
    }

    // Each drag passes a midpoint at half of dx with vertical moves of +7 and -20 pixels. The
    // expected values below follow from dx alone.
    void dragBy (int dx)
    {
        const juce::Point<float> press (250.0f, 45.0f);
        dragThrough (lane, press, { press + juce::Point<float> ((float) dx * 0.5f, 7.0f), press + juce::Point<float> ((float) dx, -20.0f) });
    }

    void paintOnce()
    {
        juce::Image image (juce::Image::ARGB, lane.getWidth(), lane.getHeight(), true);
        juce::Graphics g (image);
        lane.paint (g);
    }

    VantorSynthProcessor processor;
    // The last argument points at the processor's LFO 1 telemetry value; the lane built in
    // ClosingMidDragEndsTheOpenGesture passes nullptr instead.
    LfoLane lane { processor, "lfo", "LFO 1", ThemePalette::accent, &processor.telemetry.lfo1Value };
};

TEST_F (LfoLaneTest, SyncedDragStepsOneDivisionPerFortyPixels)
{
    setParameter (processor, "lfo_sync", 1.0f);

    struct Case { int dx; int division; };
    // Starting from division 3, one step is 40 pixels and half steps round away from 3. So +60 is
    // 1.5 steps and ends on 5, ±20 moves one division each way, 19 stays on 3, and ±400 clamps to
    // 8 and 0.
    for (const auto c : { Case { 60, 5 }, Case { 20, 4 }, Case { -20, 2 }, Case { 19, 3 }, Case { 400, 8 }, Case { -400, 0 } })
    {
        SCOPED_TRACE (c.dx);
        setParameter (processor, "lfo_div", 3.0f);
        dragBy (c.dx);
        EXPECT_EQ ((int) rawValue (processor, "lfo_div"), c.division);
    }

    // The rate, left at its default of 2, is untouched by synced drags.
    EXPECT_FLOAT_EQ (rawValue (processor, "lfo_rate"), 2.0f);
}

TEST_F (LfoLaneTest, FreeDragDoublesTheRatePerNinetyPixels)
{
    struct Case { int dx; float rate; };
    // The rate is 2 × 2^(dx / 90), so 180 pixels gives 2 × 4 = 8, and the ends clamp to 30 and
    // 0.02.
    for (const auto c : { Case { 90, 4.0f }, Case { -90, 1.0f }, Case { 180, 8.0f }, Case { 2000, 30.0f }, Case { -2000, 0.02f } })
    {
        SCOPED_TRACE (c.dx);
        setParameter (processor, "lfo_rate", 2.0f);
        dragBy (c.dx);
        EXPECT_NEAR (rawValue (processor, "lfo_rate"), c.rate, 0.006f);
    }

    EXPECT_EQ ((int) rawValue (processor, "lfo_div"), 3);
}

TEST_F (LfoLaneTest, GesturesOpenAndCloseOnTheParameterThePressBeganOn)
{
    {
        ParameterEventLog log (processor);
        dragBy (0);
        EXPECT_EQ (log.gestures, (std::vector<juce::String> { "+lfo_rate", "-lfo_rate" }));
    }

    setParameter (processor, "lfo_sync", 1.0f);
    {
        ParameterEventLog log (processor);
        dragBy (0);
        EXPECT_EQ (log.gestures, (std::vector<juce::String> { "+lfo_div", "-lfo_div" }));
        EXPECT_EQ (log.changesOf ("lfo_rate"), 0);
    }

    // Sync switched off by automation in the middle of a synced drag: the drag stays on the
    // division, and the gesture ends where it began.
    {
        ParameterEventLog log (processor);
        setParameter (processor, "lfo_div", 3.0f);
        const juce::Point<float> press (100.0f, 40.0f);
        lane.mouseDown (mouseEventAt (lane, press, press));
        // Automation turns sync off after the press has already chosen the division.
        setParameter (processor, "lfo_sync", 0.0f);
        // 80 pixels are two division steps, so 3 becomes 5 even though sync is now off.
        lane.mouseDrag (mouseEventAt (lane, press + juce::Point<float> (80.0f, 0.0f), press));
        lane.mouseUp (mouseEventAt (lane, press + juce::Point<float> (80.0f, 0.0f), press));

        EXPECT_EQ (log.gestures, (std::vector<juce::String> { "+lfo_div", "-lfo_div" }));
        EXPECT_EQ ((int) rawValue (processor, "lfo_div"), 5);
        EXPECT_EQ (log.changesOf ("lfo_rate"), 0);
    }
}

TEST_F (LfoLaneTest, ClosingMidDragEndsTheOpenGesture)
{
    ParameterEventLog log (processor);
    {
        // The lane is destroyed at the end of this scope with the drag still open, and it must end
        // the gesture it began.
        LfoLane closing (processor, "lfo2", "LFO 2", ThemePalette::red, nullptr);
        closing.setSize (300, 80);
        closing.mouseDown (mouseEventAt (closing, { 50.0f, 40.0f }, { 50.0f, 40.0f }));
        closing.mouseDrag (mouseEventAt (closing, { 90.0f, 40.0f }, { 50.0f, 40.0f }));
    }
    EXPECT_EQ (log.gestures, (std::vector<juce::String> { "+lfo2_rate", "-lfo2_rate" }));
}

TEST_F (LfoLaneTest, DoubleClickResetsTheRateEvenWhileSynced)
{
    setParameter (processor, "lfo_rate", 7.0f);
    setParameter (processor, "lfo_sync", 1.0f);
    setParameter (processor, "lfo_div", 6.0f);
    // A click count of 2 sets the rate back to its default of 2. Division 6 stays, and the readout
    // still shows the lane as synced.
    lane.mouseDoubleClick (mouseEventAt (lane, { 30.0f, 30.0f }, { 30.0f, 30.0f }, 2));
    EXPECT_FLOAT_EQ (rawValue (processor, "lfo_rate"), 2.0f);
    EXPECT_EQ ((int) rawValue (processor, "lfo_div"), 6);
    EXPECT_EQ (lane.getReadout(), "1/4T SYNC - SINE  (drag = rate)");
}

TEST_F (LfoLaneTest, ReadOutNamesSpeedAndShape)
{
    // Free rates show two decimals in Hz. Synced rates show the division name, so division 8 reads
    // "1/16T" and shape 4 reads "S&H".
    EXPECT_EQ (lane.getReadout(), "2.00 Hz - SINE  (drag = rate)");

    setParameter (processor, "lfo_sync", 1.0f);
    setParameter (processor, "lfo_div", 8.0f);
    setParameter (processor, "lfo_shape", 4.0f);
    EXPECT_EQ (lane.getReadout(), "1/16T SYNC - S&H  (drag = rate)");

    setParameter (processor, "lfo_sync", 0.0f);
    setParameter (processor, "lfo_rate", 0.02f);
    setParameter (processor, "lfo_shape", 2.0f);
    EXPECT_EQ (lane.getReadout(), "0.02 Hz - SAW  (drag = rate)");
}

TEST_F (LfoLaneTest, PhaseAdvancesOneThirtiethOfASecondPerPaint)
{
    processor.telemetry.hostBpm = 120.0f;
    setParameter (processor, "lfo_sync", 1.0f);
    setParameter (processor, "lfo_div", 2.0f); // "1/4": one beat per cycle
    // Speed is in cycles per second: one beat per cycle at 120 bpm gives 2.
    EXPECT_DOUBLE_EQ (lane.getSpeed(), 2.0);

    paintOnce();
    // Each paint adds speed / 30, so 2 / 30 = 1/15 per paint.
    EXPECT_NEAR (lane.getPhase(), 1.0 / 15.0, 1e-12);
    paintOnce();
    EXPECT_NEAR (lane.getPhase(), 2.0 / 15.0, 1e-12);

    // Free at 30 Hz: a whole cycle per paint, so the phase stays in [0, 1).
    setParameter (processor, "lfo_sync", 0.0f);
    setParameter (processor, "lfo_rate", 30.0f);
    for (int i = 0; i < 5; ++i)
        paintOnce();
    EXPECT_GE (lane.getPhase(), 0.0);
    EXPECT_LT (lane.getPhase(), 1.0);

    // A tempo that is no number stops the picture instead of spoiling it.
    setParameter (processor, "lfo_sync", 1.0f);
    processor.telemetry.hostBpm = std::numeric_limits<float>::quiet_NaN();
    const auto before = lane.getPhase();
    paintOnce();
    EXPECT_EQ (lane.getPhase(), before);
}

TEST (LfoLaneWaveform, ShapesMatchTheirPictures)
{
    // Shape 0 peaks at a quarter cycle, and shape 3 turns from +1 to -1 exactly at 0.5.
    EXPECT_NEAR (LfoLane::waveform (0, 0.25f), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ (LfoLane::waveform (1, 0.0f), 1.0f);  // the triangle starts at the top
    EXPECT_FLOAT_EQ (LfoLane::waveform (1, 0.5f), -1.0f);
    EXPECT_FLOAT_EQ (LfoLane::waveform (2, 0.0f), -1.0f);
    EXPECT_FLOAT_EQ (LfoLane::waveform (3, 0.49f), 1.0f);
    EXPECT_FLOAT_EQ (LfoLane::waveform (3, 0.5f), -1.0f);
    // Shape 4 draws fixed steps rather than random draws, so exact comparisons hold.
    EXPECT_FLOAT_EQ (LfoLane::waveform (4, 0.0f), 0.3f);
    EXPECT_FLOAT_EQ (LfoLane::waveform (4, 0.99f), -0.9f);
    EXPECT_FLOAT_EQ (LfoLane::waveform (9, 0.13f), -0.8f); // unknown shapes draw S&H

    // A phase of 0.99999999 in double becomes 1.0 in float: still the last step.
    EXPECT_FLOAT_EQ (LfoLane::waveform (4, (float) 0.99999999), -0.9f);
}
} // namespace
