/*
 * Draws one LFO lane and turns horizontal drags into parameter changes. The constructor resolves
 * the prefix's rate, shape, sync and division parameters once. paint reads their raw values,
 * advances the lane's phase by a thirtieth of a second at the current speed, and draws the curve
 * and the live dot. mouseDown picks rate or division by the sync state and opens a host gesture on
 * it. mouseDrag writes that parameter relative to the values at the press, and mouseUp or the
 * destructor closes the gesture.
 */
#include "editor/LfoLane.h"

#include "editor/Fonts.h"
#include "editor/ParameterChoices.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"
#include "engine/dsp/Lfo.h"

#include <cmath>

namespace
{
    // Indexed by the shape value clamped to 0..4 in getReadout.
    const char* const shapeNames[] { "SINE", "TRI", "SAW", "SQUARE", "S&H" };

    // The picture of S&H is a fixed pattern, not the voices' random values.
    constexpr float sampleAndHoldSteps[8] { 0.3f, -0.8f, 0.6f, -0.2f, 0.95f, -0.55f, 0.1f, -0.9f };

    // The range a free rate is clamped to while dragging.
    constexpr float minimumRate = 0.02f;
    constexpr float maximumRate = 30.0f;
    constexpr double paintsPerSecond = 30.0; // the editor's refresh rate
}

LfoLane::LfoLane (VantorSynthProcessor& processorToUse, const juce::String& parameterPrefix, const juce::String& laneTitle,
                  juce::Colour laneColour, const std::atomic<float>* liveValueToRead)
    : processor (processorToUse),
      prefix (parameterPrefix),
      title (laneTitle),
      colour (laneColour),
      liveValue (liveValueToRead)
{
    // The order must match Role, since rawValues and parameters are indexed by role.
    static const char* const suffixes[numRoles] { "rate", "shape", "sync", "div" };

    for (int role = 0; role < numRoles; ++role)
    {
        const auto id = prefix + "_" + suffixes[role];
        // An id that is not found leaves null here; read then returns 0 and write does nothing.
        rawValues[role] = processor.apvts.getRawParameterValue (id);
        parameters[role] = processor.apvts.getParameter (id);
    }

    // The names come from the choice parameter itself, so the readout matches the selector's list
    // and lastDivision matches its size.
    divisionNames = &parameterChoices (processor.apvts, prefix + "_div");
    hostBpm = &processor.telemetry.hostBpm;
    setOpaque (false);
}

// An editor closed in the middle of a drag must not leave the host's gesture open.
LfoLane::~LfoLane()
{
    if (gestureParameter != nullptr)
        gestureParameter->endChangeGesture();
}

float LfoLane::read (Role role) const
{
    // An unresolved role reads as 0, which counts as free, the first shape and the first division.
    return rawValues[role] != nullptr ? rawValues[role]->load() : 0.0f;
}

bool LfoLane::isSynced() const
{
    // Sync counts as on above 0.5, so a stored 0 or 1 maps straight to off or on.
    return read (sync) > 0.5f;
}

void LfoLane::write (Role role, float value)
{
    // Takes a value in the parameter's own units and converts it to 0..1 before notifying the
    // host.
    if (auto* parameter = parameters[role])
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float LfoLane::waveform (int shapeIndex, float p)
{
    // The voices' own shapes, with the fixed pattern standing in for their held values. A
    // phase just below 1 can round up to 1 in float: keep the step inside the pattern.
    const auto step = sampleAndHoldSteps[juce::jlimit (0, 7, (int) (8.0f * p))];
    return lfoValue ((float) shapeIndex, p, step);
}

double LfoLane::getSpeed() const
{
    if (! isSynced())
        return (double) read (rate);

    // Synced speed is beats per second over beats per cycle: at 120 BPM and 4 beats per cycle it
    // is 2 / 4 = 0.5 cycles per second.
    return (double) hostBpm->load() / 60.0 / lfoBeatsPerCycle (read (division));
}

juce::String LfoLane::getReadout() const
{
    juce::String speedText;

    if (isSynced())
        speedText = (*divisionNames)[juce::jlimit (0, lastDivision(), (int) read (division))] + " SYNC";
    else
        speedText = juce::String (read (rate), 2) + " Hz";

    return speedText + " - " + shapeNames[juce::jlimit (0, 4, (int) read (shape))] + "  (drag = rate)";
}

void LfoLane::mouseDown (const juce::MouseEvent&)
{
    // Ending it first keeps every begin paired with one end.
    if (gestureParameter != nullptr) // a press that never saw its release
        gestureParameter->endChangeGesture();

    // Drags are relative: each step is computed from these press values, not from the previous
    // step.
    startRate = read (rate);
    startDivision = (int) read (division);
    dragSynced = isSynced();
    // Only the parameter the drag began on gets the gesture and the writes.
    gestureParameter = parameters[dragSynced ? division : rate];

    if (gestureParameter != nullptr)
        gestureParameter->beginChangeGesture();
}

void LfoLane::mouseDrag (const juce::MouseEvent& e)
{
    if (gestureParameter == nullptr)
        return;

    const auto dx = e.getDistanceFromDragStartX();

    // One division per 40 px, rounded: dx = 100 gives lround(2.5) = 3 divisions, kept inside the
    // list.
    if (dragSynced)
        write (division, (float) juce::jlimit (0, lastDivision(), startDivision + (int) std::lround ((double) dx / 40.0)));
    else
        write (rate, juce::jlimit (minimumRate, maximumRate, startRate * std::pow (2.0f, (float) dx / 90.0f)));
}

void LfoLane::mouseUp (const juce::MouseEvent&)
{
    if (gestureParameter != nullptr)
        gestureParameter->endChangeGesture();

    // Cleared so that a drag with no press does nothing and the destructor does not end the
    // gesture twice.
    gestureParameter = nullptr;
}

void LfoLane::mouseDoubleClick (const juce::MouseEvent&)
{
    // Only the rate is reset, even while synced.
    if (auto* parameter = parameters[rate])
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void LfoLane::paint (juce::Graphics& g)
{
    const auto shapeIndex = (int) read (shape);
    // With no live source, the dot sits on the centre line.
    const auto value = liveValue != nullptr ? liveValue->load() : 0.0f;
    const auto speed = getSpeed();

    // One thirtieth of a second per paint; a tempo the host reported as garbage stops the
    // picture rather than poisoning the phase.
    const auto advanced = phase + speed / paintsPerSecond;
    // Only the fractional part is kept, so the phase stays in [0, 1). For example, 0.9 at 6 Hz
    // advances by 0.2 to 1.1 and wraps to 0.1.
    phase = std::isfinite (advanced) ? advanced - std::floor (advanced) : phase;

    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (ThemePalette::control.withAlpha (0.35f));
    g.fillRoundedRectangle (bounds, 6.0f);
    g.setColour (ThemePalette::line5);
    g.drawRoundedRectangle (bounds.reduced (0.5f), 6.0f, 1.0f);

    // For a 100 px lane, mid is 56 and amplitude 33, so the curve spans y 23..89, below the title
    // row at y 5..17.
    const auto mid = (height + 12.0f) * 0.5f;
    const auto amplitude = (height - 34.0f) * 0.5f;
    g.drawHorizontalLine ((int) mid, 10.0f, width - 26.0f);

    // Two cycles across the width of the centre line, scrolling left as the phase grows.
    wave.clear();

    // 111 points from x = 10 to width - 26. For example, u = 0.5 with phase 0.25 gives 1.25 cycles
    // and a shape phase of 0.25.
    for (int i = 0; i <= 110; ++i)
    {
        const auto u = (double) i / 110.0;
        const auto cycles = 2.0 * u + phase;
        const auto p = (float) (cycles - std::floor (cycles));
        const auto x = 10.0f + (width - 36.0f) * (float) u;
        const auto y = mid - amplitude * waveform (shapeIndex, p);

        if (i == 0)
            wave.startNewSubPath (x, y);
        else
            wave.lineTo (x, y);
    }

    // A wide faint stroke under a thin bright one gives the curve a glow.
    g.setColour (colour.withAlpha (0.2f));
    g.strokePath (wave, juce::PathStrokeType (4.5f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    g.setColour (colour.withAlpha (0.92f));
    g.strokePath (wave, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));

    g.setColour (colour.brighter (0.4f));
    // The dot sits just right of the curve's end, on the same vertical scale as the curve.
    g.fillEllipse (width - 22.0f - 3.5f, mid - amplitude * value - 3.5f, 7.0f, 7.0f);

    g.setFont (uiFont (9.5f, true).withExtraKerningFactor (0.16f));
    g.setColour (colour.withAlpha (0.9f));
    g.drawText (title.toUpperCase(), 10, 5, 200, 12, juce::Justification::centredLeft, true);

    g.setFont (monoFont (9.0f));
    g.setColour (ThemePalette::dim);
    g.drawText (getReadout(), getWidth() - 240, 5, 230, 12, juce::Justification::centredRight, true);
}
