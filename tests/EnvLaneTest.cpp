/*
 * Exercises the envelope editor lane, which draws one synth envelope and edits its four parameters
 * by mouse. The fixture owns a processor and a lane bound to the "a" parameters and the amplitude
 * telemetry level. Tests write parameters with setEnvelope and read node positions back through
 * getGeometry. Other tests drive mouse calls through the shared helpers and check raw parameter
 * values or the gesture log. Node positions follow both size and parameters, so tests call
 * getGeometry again after changing either. The static text helpers are checked without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "EditorTestHelpers.h"
#include "ProcessorHelpers.h"
#include "editor/EnvLane.h"
#include "editor/ThemePalette.h"

#include <cmath>

namespace
{
class EnvLaneTest : public testing::Test
{
protected:
    EnvLaneTest()
    {
        lane.setSize (400, 120); // x0 10, top 22, bottom 110, span 380
    }

    // Times are in milliseconds and sustain in percent, as the expectations below read them:
    // sustain 100 puts the sustain line at the top, and 80 puts it 80 % of the height above the
    // bottom.
    void setEnvelope (float attack, float decay, float sustain, float release)
    {
        setParameter (processor, "a_atk", attack);
        setParameter (processor, "a_dec", decay);
        setParameter (processor, "a_sus", sustain);
        setParameter (processor, "a_rel", release);
    }

    // Index 0 is the attack peak at the top, 1 the decay end on the sustain line, and 2 the
    // release end on the baseline. The tests also pass EnvLane's node constants here, so those
    // constants must follow this order.
    juce::Point<float> node (int index)
    {
        const auto g = lane.getGeometry();
        const juce::Point<float> nodes[] { { g.x1, g.top }, { g.x2, g.sustainY }, { g.x4, g.bottom } };
        return nodes[index];
    }

    VantorSynthProcessor processor;
    // This lane works on the "a"-prefixed parameters and shows the amplitude telemetry level; the
    // other tests build lanes with null telemetry.
    EnvLane lane { processor, "a", "Amp Envelope", ThemePalette::accent, &processor.telemetry.ampEnvLevel };
};

TEST_F (EnvLaneTest, SegmentsFollowTheLogTimeScaleAndNeverShrinkBelowThreePixels)
{
    // At the shortest times each segment keeps a 3 px floor: the attack peak sits at 10 + 3, the
    // decay end 3 px further and the release end 3 px past x3. Between them the flat part takes
    // 0.16 of the span here.
    setEnvelope (0.5f, 0.5f, 100.0f, 0.5f);
    auto g = lane.getGeometry();
    EXPECT_FLOAT_EQ (g.x1, 13.0f);
    EXPECT_FLOAT_EQ (g.x2, 16.0f);
    EXPECT_FLOAT_EQ (g.x3, 16.0f + 0.16f * 380.0f);
    EXPECT_FLOAT_EQ (g.x4, g.x3 + 3.0f);
    EXPECT_FLOAT_EQ (g.sustainY, 22.0f);

    // At the longest times, attack and decay each take 0.26 of the span, ending at 0.26 and 0.52
    // of it. The release runs out to the span's end at 390.
    setEnvelope (5000.0f, 5000.0f, 0.0f, 8000.0f);
    g = lane.getGeometry();
    EXPECT_NEAR (g.x1, 10.0f + 0.26f * 380.0f, 1e-3f);
    EXPECT_NEAR (g.x2, 10.0f + 0.52f * 380.0f, 1e-3f);
    EXPECT_NEAR (g.x4, 390.0f, 1e-3f); // the release end stops 10 px from the right edge
    EXPECT_FLOAT_EQ (g.sustainY, g.bottom);

    setEnvelope (3.0f, 200.0f, 80.0f, 120.0f);
    g = lane.getGeometry();
    // Attack maps to log(t / 0.5) / log(10000) of its 0.26 x 380 = 98.8 px share. For 3 ms that is
    // log(6)/log(10000) ≈ 0.195, about 19.2 px, well above the 3 px floor; 5000 ms fills the whole
    // share.
    EXPECT_NEAR (g.x1, 10.0f + std::log (6.0f) / std::log (10000.0f) * 98.8f, 1e-3f);
    // sustainY = bottom - (bottom - top) x sustain / 100 = 110 - 88 x 0.8 = 39.6.
    EXPECT_NEAR (g.sustainY, 110.0f - 88.0f * 0.8f, 1e-3f);
}

TEST_F (EnvLaneTest, HitTestReachesFifteenPixelsAndPrefersTheEarlierNode)
{
    const auto attack = node (EnvLane::attackNode);
    // The node grab radius is strictly under 15 px: at exactly 15 px below the attack peak,
    // nothing is found.
    EXPECT_EQ (lane.findNode (attack + juce::Point<float> (0.0f, 15.0f)), EnvLane::noNode);
    EXPECT_EQ (lane.findNode (attack + juce::Point<float> (0.0f, 14.9f)), EnvLane::attackNode);
    EXPECT_EQ (lane.findNode (node (EnvLane::releaseNode)), EnvLane::releaseNode);

    // The flat sustain part grabs within 12 px vertically, strictly between its ends.
    const auto g = lane.getGeometry();
    const auto middle = (g.x2 + g.x3) * 0.5f;
    EXPECT_EQ (lane.findNode ({ middle, g.sustainY + 11.9f }), EnvLane::sustainSegment);
    EXPECT_EQ (lane.findNode ({ middle, g.sustainY - 11.9f }), EnvLane::sustainSegment);
    EXPECT_EQ (lane.findNode ({ middle, g.sustainY + 12.0f }), EnvLane::noNode);
    // Past the right end of the sustain segment, the 12 px band no longer applies.
    EXPECT_EQ (lane.findNode ({ g.x3 + 16.0f, g.sustainY }), EnvLane::noNode);

    // A narrow lane at minimum times: decay end at x 16, release end at x 23, both on the
    // baseline, so the point between them is exactly as near to either.
    lane.setSize (45, 120);
    setEnvelope (0.5f, 0.5f, 0.0f, 0.5f);
    const auto decayEnd = node (EnvLane::decayNode);
    const auto releaseEnd = node (EnvLane::releaseNode);
    const juce::Point<float> between ((decayEnd.x + releaseEnd.x) * 0.5f, decayEnd.y);
    ASSERT_EQ (between.getDistanceFrom (decayEnd), between.getDistanceFrom (releaseEnd));
    // On an exact tie the earlier node wins. With a span of 45 - 20 = 25, x3 = 16 + 0.16 x 25 = 20
    // and the release end is 20 + 3 = 23.
    EXPECT_EQ (lane.findNode (between), EnvLane::decayNode);
}

TEST_F (EnvLaneTest, EachDragIsOneGesturePerParameterItMoves)
{
    struct Case
    {
        const char* name;
        juce::Point<float> press;
        std::vector<juce::String> gestures;
        std::vector<juce::String> moved;
    };

    const auto g = lane.getGeometry();
    // Press points come from the default envelope's geometry, so each case restores the defaults
    // before the next one runs. The decay end moves both decay and sustain, and its gestures close
    // in the order they opened. A press on empty space opens nothing.
    const Case cases[] {
        { "attack", node (0), { "+a_atk", "-a_atk" }, { "a_atk" } },
        { "decay end", node (1), { "+a_dec", "+a_sus", "-a_dec", "-a_sus" }, { "a_dec", "a_sus" } },
        { "release", node (2), { "+a_rel", "-a_rel" }, { "a_rel" } },
        { "sustain segment", { (g.x2 + g.x3) * 0.5f, g.sustainY + 5.0f }, { "+a_sus", "-a_sus" }, { "a_sus" } },
        { "nothing", { 200.0f, 110.0f - 60.0f }, {}, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ParameterEventLog log (processor);
        // There are two moves, so a gesture opened on press must stay open across both and close
        // only once, on release.
        dragThrough (lane, c.press, { c.press + juce::Point<float> (7.0f, 9.0f), c.press + juce::Point<float> (13.0f, 17.0f) });

        EXPECT_EQ (log.gestures, c.gestures);

        for (const auto* id : { "a_atk", "a_dec", "a_sus", "a_rel" })
        {
            const auto moved = std::find (c.moved.begin(), c.moved.end(), juce::String (id)) != c.moved.end();
            EXPECT_EQ (log.changesOf (id) > 0, moved) << id;
        }

        // After the release, no node stays selected.
        EXPECT_EQ (lane.getDragNode(), EnvLane::noNode);
        setEnvelope (3.0f, 200.0f, 80.0f, 120.0f);
    }
}

TEST_F (EnvLaneTest, DraggedNodesFollowThePointerWithinTheirSegments)
{
    const auto g = lane.getGeometry();
    const auto span = g.span;

    // Attack halfway along its segment: 0.5 x 10000^0.5.
    dragThrough (lane, node (0), { { g.x0 + 0.13f * span, 40.0f } });
    // 0.13 x span is half of the attack's 0.26 share, so the time is 0.5 x 10000^0.5 = 50 ms.
    EXPECT_NEAR (rawValue (processor, "a_atk"), 50.0f, 0.051f);

    // Decay end left of the attack peak and above the top: shortest decay, full sustain.
    dragThrough (lane, node (1), { { lane.getGeometry().x1 - 20.0f, -30.0f } });
    // Pointer positions outside the segment clamp: left of the attack peak gives the minimum decay
    // of 0.5 ms, and above the top gives 100 % sustain.
    EXPECT_NEAR (rawValue (processor, "a_dec"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ (rawValue (processor, "a_sus"), 100.0f);

    dragThrough (lane, node (1), { { lane.getGeometry().x2, 400.0f } });
    // Below the bottom, sustain clamps to 0 %.
    EXPECT_FLOAT_EQ (rawValue (processor, "a_sus"), 0.0f);

    // Release to the far right of the lane: its maximum.
    dragThrough (lane, node (2), { { 1000.0f, 110.0f } });
    EXPECT_NEAR (rawValue (processor, "a_rel"), 8000.0f, 0.01f);

    // The sustain segment moves only sustain, whatever the horizontal motion.
    setEnvelope (3.0f, 200.0f, 80.0f, 120.0f);
    const auto before = lane.getGeometry();
    const juce::Point<float> onSegment ((before.x2 + before.x3) * 0.5f, before.sustainY);
    // The target y is a quarter of the height above the bottom, so sustain becomes 25 %. The 50 px
    // sideways move changes nothing else.
    dragThrough (lane, onSegment, { { onSegment.x + 50.0f, before.bottom - 0.25f * (before.bottom - before.top) } });
    EXPECT_NEAR (rawValue (processor, "a_sus"), 25.0f, 0.051f);
    EXPECT_NEAR (rawValue (processor, "a_atk"), 3.0f, 1e-3f);
    EXPECT_NEAR (rawValue (processor, "a_dec"), 200.0f, 1e-2f);
    EXPECT_NEAR (rawValue (processor, "a_rel"), 120.0f, 1e-2f);
}

TEST_F (EnvLaneTest, ALaneWithNoWidthWritesNoNaN)
{
    lane.setSize (20, 60); // span 0
    // With no width, a drag must not divide by zero; the pointer at x0 maps to the minimum attack
    // of 0.5 ms.
    dragThrough (lane, node (0), { { 10.0f, 30.0f } });
    const auto attack = rawValue (processor, "a_atk");
    EXPECT_TRUE (std::isfinite (attack));
    EXPECT_NEAR (attack, 0.5f, 1e-4f);

    dragThrough (lane, node (2), { { lane.getGeometry().x3, 30.0f } });
    EXPECT_TRUE (std::isfinite (rawValue (processor, "a_rel")));
}

TEST_F (EnvLaneTest, DoubleClickResetsWhatIsUnderThePointer)
{
    setEnvelope (40.0f, 900.0f, 10.0f, 3000.0f);
    // A double click on the decay end resets both decay and sustain to their defaults (200 ms, 80
    // %) and leaves attack and release as set.
    lane.mouseDoubleClick (mouseEventAt (lane, node (1), node (1), 2));
    EXPECT_NEAR (rawValue (processor, "a_dec"), 200.0f, 0.01f);
    EXPECT_NEAR (rawValue (processor, "a_sus"), 80.0f, 0.01f);
    EXPECT_NEAR (rawValue (processor, "a_atk"), 40.0f, 0.01f);
    EXPECT_NEAR (rawValue (processor, "a_rel"), 3000.0f, 0.1f);

    lane.mouseDoubleClick (mouseEventAt (lane, node (0), node (0), 2));
    EXPECT_NEAR (rawValue (processor, "a_atk"), 3.0f, 0.01f);

    ParameterEventLog log (processor);
    // A double click that hits no node writes no parameter.
    lane.mouseDoubleClick (mouseEventAt (lane, { 390.0f, 30.0f }, { 390.0f, 30.0f }, 2));
    EXPECT_TRUE (log.valueChanges.empty());
}

TEST_F (EnvLaneTest, HoverFollowsThePointerAndLeavesWithIt)
{
    lane.mouseMove (mouseEventAt (lane, node (2), node (2)));
    EXPECT_EQ (lane.getHoverNode(), EnvLane::releaseNode);
    lane.mouseExit (mouseEventAt (lane, { -5.0f, -5.0f }, { -5.0f, -5.0f }));
    EXPECT_EQ (lane.getHoverNode(), EnvLane::noNode);
}

TEST_F (EnvLaneTest, ClosingMidDragEndsTheOpenGestures)
{
    ParameterEventLog log (processor);
    {
        // This lane is destroyed mid-drag without any mouseUp, and both open gestures must still
        // close, in the order they were opened.
        EnvLane closing (processor, "a", "Amp Envelope", ThemePalette::accent, nullptr);
        closing.setSize (400, 120);
        const auto g = closing.getGeometry();
        closing.mouseDown (mouseEventAt (closing, { g.x2, g.sustainY }, { g.x2, g.sustainY }));
        closing.mouseDrag (mouseEventAt (closing, { g.x2 + 10.0f, g.sustainY + 10.0f }, { g.x2, g.sustainY }));
    }
    EXPECT_EQ (log.gestures, (std::vector<juce::String> { "+a_dec", "+a_sus", "-a_dec", "-a_sus" }));
}

TEST (EnvLaneText, TimesTruncateBelowOneSecondAndShowTwoDecimalsAbove)
{
    // Below 1000 ms the time truncates to whole milliseconds (199.9 gives 199, 0.5 gives 0). From
    // 1000 ms on it shows seconds with two decimals.
    EXPECT_EQ (EnvLane::timeText (199.9f), "199ms");
    EXPECT_EQ (EnvLane::timeText (0.5f), "0ms");
    EXPECT_EQ (EnvLane::timeText (999.9f), "999ms");
    EXPECT_EQ (EnvLane::timeText (1000.0f), "1.00s");
    EXPECT_EQ (EnvLane::timeText (1500.0f), "1.50s");
    EXPECT_EQ (EnvLane::timeText (8000.0f), "8.00s");
}

TEST (EnvLaneText, ReadOutShowsTheValuesAsSetIncludingUntouchedDefaults)
{
    VantorSynthProcessor processor;
    EnvLane amp (processor, "a", "Amp Envelope", ThemePalette::accent, nullptr);
    EnvLane mod (processor, "m", "Mod Envelope", ThemePalette::red, nullptr);

    // The order is attack / decay / sustain / release; the mod envelope's defaults are 1 ms, 350
    // ms, 0 % and 200 ms.
    EXPECT_EQ (mod.getValuesText(), "1ms / 350ms / 0% / 200ms");
    EXPECT_EQ (amp.getValuesText(), "3ms / 200ms / 80% / 120ms");

    // A default that came back through the normalised range a hair below its step (JUCE
    // does not snap it) still reads as the knob shows it.
    processor.apvts.getRawParameterValue ("m_dec")->store (349.99998f);
    processor.apvts.getRawParameterValue ("m_rel")->store (199.99998f);
    processor.apvts.getRawParameterValue ("m_sus")->store (49.99999f);
    // Unlike 199.9 ms, which truncates to 199, a value a hair below a step reads as that step.
    EXPECT_EQ (mod.getValuesText(), "1ms / 350ms / 50% / 200ms");

    setParameter (processor, "a_dec", 1500.0f);
    setParameter (processor, "a_sus", 80.0f);
    EXPECT_EQ (amp.getValuesText(), "3ms / 1.50s / 80% / 120ms");

    setParameter (processor, "a_atk", 199.9f);
    setParameter (processor, "a_sus", 33.3f);
    // 33.3 % reads as 33 %.
    EXPECT_EQ (amp.getValuesText(), "199ms / 1.50s / 33% / 120ms");
}
} // namespace
