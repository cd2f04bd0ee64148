/*
 * Checks what the editor's periodic update does on each tick. It greys out controls whose
 * parameters are inactive, decays the output meter, advances the visualiser and header animations
 * from the processor's output level, and refreshes the A/B letter. Each test advances by calling
 * the fixture's tick, optionally with a count, so every expectation follows a known number of
 * ticks rather than wall-clock time.
 */
#include "EditorFixture.h"

using EditorTimer = EditorFixture;

// JUCE keeps a component's alpha in eight bits.
constexpr float alphaStep = 1.0f / 255.0f;

// With sync on, the rate knob is disabled at alpha 0.35 while the division box stays live. With
// sync off the roles swap, and the disabled box fades to 0.4. The sync switch itself stays enabled
// either way.
TEST_F (EditorTimer, DimsTheRateOrTheDivisionByTheSyncSwitch)
{
    setParameter (processor, "lfo_sync", 1.0f);
    openEditor();
    auto& rate = editor->rateKnob;
    auto& division = editor->lfoDivision;

    // Until the first tick every control is fully there.
    EXPECT_TRUE (rate.isEnabled());
    // Exact equality holds here because no tick has set an alpha yet.
    EXPECT_EQ (rate.getAlpha(), 1.0f);

    tick();
    EXPECT_FALSE (rate.isEnabled());
    EXPECT_NEAR (rate.getAlpha(), 0.35f, alphaStep);
    EXPECT_TRUE (division.isEnabled());
    EXPECT_NEAR (division.getAlpha(), 1.0f, alphaStep);
    EXPECT_TRUE (editor->syncButton.isEnabled());

    setParameter (processor, "lfo_sync", 0.0f);
    tick();
    EXPECT_TRUE (rate.isEnabled());
    EXPECT_NEAR (rate.getAlpha(), 1.0f, alphaStep);
    EXPECT_FALSE (division.isEnabled());
    EXPECT_NEAR (division.getAlpha(), 0.4f, alphaStep);
    EXPECT_TRUE (editor->syncButton.isEnabled());
}

// An oscillator that is off has its four knobs disabled at alpha 0.35 and its table box at 0.5.
// Its power button stays enabled and opaque so it can be switched back on.
TEST_F (EditorTimer, DimsAnOscillatorThatIsOffButNeverItsSwitch)
{
    // The first tick settles the initial state before oscillator 2 is turned off.
    tick();
    setParameter (processor, "o2_on", 0.0f);
    tick();

    // i is 0 for oscillator 1, still on, and 1 for oscillator 2, now off.
    for (int i = 0; i < 2; ++i)
    {
        const auto on = i == 0;
        SCOPED_TRACE (i + 1);

        for (auto* knob : { &editor->oscPos[i], &editor->oscSemi[i], &editor->oscFine[i], &editor->oscLevel[i] })
        {
            EXPECT_EQ (knob->isEnabled(), on);
            EXPECT_NEAR (knob->getAlpha(), on ? 1.0f : 0.35f, alphaStep);
        }

        EXPECT_EQ (editor->oscTable[i].isEnabled(), on);
        EXPECT_NEAR (editor->oscTable[i].getAlpha(), on ? 1.0f : 0.5f, alphaStep);
        EXPECT_TRUE (editor->oscPower[i].isEnabled());
        EXPECT_NEAR (editor->oscPower[i].getAlpha(), 1.0f, alphaStep);
    }

    setParameter (processor, "o2_on", 1.0f);
    tick();
    EXPECT_TRUE (editor->oscLevel[1].isEnabled());
    EXPECT_NEAR (editor->oscLevel[1].getAlpha(), 1.0f, alphaStep);
    EXPECT_NEAR (editor->oscTable[1].getAlpha(), 1.0f, alphaStep);
}

// On a silent tick the meter's peak falls by a factor of 0.82 and its hold by 0.995. So after the
// first silent tick peakL is 0.82 and holdR is 0.5 × 0.995 = 0.4975.
TEST_F (EditorTimer, MeterPeaksFallFasterThanTheirHolds)
{
    processor.peakL = 1.0f;
    processor.peakR = 0.5f;
    tick();
    EXPECT_FLOAT_EQ (editor->meter.peakL, 1.0f);
    EXPECT_FLOAT_EQ (editor->meter.holdR, 0.5f);

    processor.peakL = 0.0f;
    processor.peakR = 0.0f;
    tick();
    EXPECT_FLOAT_EQ (editor->meter.peakL, 0.82f);
    EXPECT_FLOAT_EQ (editor->meter.holdL, 0.995f);
    EXPECT_FLOAT_EQ (editor->meter.peakR, 0.41f);
    EXPECT_FLOAT_EQ (editor->meter.holdR, 0.4975f);

    // Nine more ticks make ten silent ones, so peakL is 0.82^10, about 0.137.
    tick (9);
    EXPECT_NEAR (editor->meter.peakL, std::pow (0.82f, 10.0f), 1e-6);
    EXPECT_NEAR (editor->meter.holdL, std::pow (0.995f, 10.0f), 1e-6);

    // A louder block raises the peak at once; the hold follows the raised peak.
    processor.peakL = 2.0f;
    tick();
    EXPECT_FLOAT_EQ (editor->meter.peakL, 2.0f);
    EXPECT_FLOAT_EQ (editor->meter.holdL, 2.0f);
    // The visualiser's peak is capped at 1, while the meter keeps the full 2.0.
    EXPECT_FLOAT_EQ (editor->viz.peakL, 1.0f);
}

// The visualiser level is twice the output level capped at 1 (0.3 gives 0.6, 4.0 gives 1). The
// header glow reaches 0.75 at 0.3 and is also capped at 1. Each tick the visualiser phase advances
// 0.02 plus 0.25 times the output level, and the header phase advances 0.025 plus 0.12 times the
// glow.
TEST_F (EditorTimer, AnimatesFromTheOutputLevelAndKeepsItsPhasesBounded)
{
    tick();
    EXPECT_FLOAT_EQ (editor->viz.phase, 0.02f);
    EXPECT_FLOAT_EQ (editor->headerPhase, 0.025f);
    EXPECT_FLOAT_EQ (editor->headerGlow, 0.0f);
    EXPECT_FLOAT_EQ (editor->viz.level, 0.0f);

    processor.outputLevel = 0.3f;
    tick();
    EXPECT_FLOAT_EQ (editor->viz.level, 0.6f);
    EXPECT_FLOAT_EQ (editor->headerGlow, 0.75f);
    EXPECT_FLOAT_EQ (editor->viz.phase, 0.02f + 0.3f * 0.25f + 0.02f);
    EXPECT_FLOAT_EQ (editor->headerPhase, 0.025f + 0.75f * 0.12f + 0.025f);

    processor.outputLevel = 4.0f;
    tick();
    EXPECT_FLOAT_EQ (editor->viz.level, 1.0f);
    EXPECT_FLOAT_EQ (editor->headerGlow, 1.0f);

    // A window left open for days: the angles stay small enough to keep stepping evenly.
    processor.outputLevel = 0.0f;
    // 3000 silent ticks move the header phase by 75 radians and the visualiser phase by 60, far
    // past 2π, so both must have wrapped to stay in [0, 2π).
    tick (3000);
    EXPECT_GE (editor->viz.phase, 0.0f);
    EXPECT_LT (editor->viz.phase, juce::MathConstants<float>::twoPi);
    EXPECT_GE (editor->headerPhase, 0.0f);
    EXPECT_LT (editor->headerPhase, juce::MathConstants<float>::twoPi);
    const auto before = editor->headerPhase;
    tick();
    // Adding 2π before fmod keeps the difference positive when this tick wrapped the phase back
    // towards zero.
    EXPECT_NEAR (std::fmod (editor->headerPhase - before + juce::MathConstants<float>::twoPi,
                            juce::MathConstants<float>::twoPi), 0.025f, 1e-5);
}

// The A/B button's text doesn't change when the processor toggles; it catches up on the next tick,
// including after a host restores a state.
TEST_F (EditorTimer, SnapshotLetterFollowsTheProcessorOnTheNextTick)
{
    processor.toggleAB();
    EXPECT_EQ (editor->abButton.getButtonText(), "A");
    tick();
    EXPECT_EQ (editor->abButton.getButtonText(), "B");

    // A host restore of a state saved as A.
    processor.toggleAB();
    // Toggled back to A before saving, then to B again, so it is loading the saved state that must
    // bring A back.
    const auto savedAsA = saveState (processor);
    processor.toggleAB();
    tick();
    EXPECT_EQ (editor->abButton.getButtonText(), "B");
    loadState (processor, savedAsA);
    tick();
    EXPECT_EQ (editor->abButton.getButtonText(), "A");
}
