/*
 * Draws and edits one ADSR envelope, whose four parameters are found by the prefix plus _atk,
 * _dec, _sus and _rel. getGeometry turns the current values into node positions on a logarithmic
 * time axis and a sustain height. findNode, paint and mouseDrag each rebuild that geometry from
 * the live values, so the hit test and the picture match the stored values. A press picks a node
 * and opens change gestures for its stages, each drag step converts the pointer position back into
 * values, and mouseUp or the destructor closes the gestures; a double-click resets the stages
 * under the pointer.
 */
#include "editor/EnvLane.h"

#include "editor/Fonts.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>

namespace
{
    constexpr float attackDecayCeiling = 10000.0f; // 0.5 ms .. 5000 ms
    constexpr float releaseCeiling = 16000.0f;     // 0.5 ms .. 8000 ms
    // Pixel distance within which a press grabs a node.
    constexpr float hitRadius = 15.0f;
    // Vertical distance from the sustain line within which a press grabs the segment.
    constexpr float sustainReach = 12.0f;

    // 0.5 ms sits at the left end of its segment, ceiling / 2 at the right.
    float timeScale (float milliseconds, float ceiling)
    {
        // This is the inverse of the drag mapping 0.5 * ceiling^t. Example: 50 ms with a 10000
        // ceiling gives log 100 / log 10000 = 0.5; anything under 0.5 ms clamps to 0.
        return juce::jlimit (0.0f, 1.0f, std::log (2.0f * std::max (milliseconds, 0.5f)) / std::log (ceiling));
    }

    // The stages a node moves, in gesture order; -1 ends the list.
    struct NodeStages
    {
        int first = -1, second = -1;
    };

    NodeStages stagesOf (int node)
    {
        switch (node)
        {
            case EnvLane::attackNode:     return { 0, -1 };
            // The decay node moves decay sideways and sustain up and down, so it opens gestures
            // for both.
            case EnvLane::decayNode:      return { 1, 2 };
            case EnvLane::releaseNode:    return { 3, -1 };
            case EnvLane::sustainSegment: return { 2, -1 };
            // noNode and any other value give two -1 entries, so gestures and resets do nothing.
            default:                      return {};
        }
    }
}

EnvLane::EnvLane (VantorSynthProcessor& processorToUse, const juce::String& parameterPrefix, const juce::String& laneTitle,
                  juce::Colour laneColour, const std::atomic<float>* liveLevelToRead)
    : processor (processorToUse),
      prefix (parameterPrefix),
      title (laneTitle),
      colour (laneColour),
      liveLevel (liveLevelToRead)
{
    // The order matches the Stage enum, since each id is stored at its stage index.
    static const char* const suffixes[numStages] { "atk", "dec", "sus", "rel" };

    for (int stage = 0; stage < numStages; ++stage)
    {
        const auto id = prefix + "_" + suffixes[stage];
        // Either pointer stays null for an id the tree lacks; read, write and the gesture calls
        // all check for that.
        rawValues[stage] = processor.apvts.getRawParameterValue (id);
        parameters[stage] = processor.apvts.getParameter (id);
    }

    // The corners of the rounded box leave the parent showing through.
    setOpaque (false);
}

// An editor closed in the middle of a drag must not leave the host's gesture open.
EnvLane::~EnvLane()
{
    endGestures (dragNode);
}

float EnvLane::read (Stage stage) const
{
    // A missing parameter reads as 0.
    return rawValues[stage] != nullptr ? rawValues[stage]->load() : 0.0f;
}

// JUCE keeps the default as it came back through the normalised range (350 as 349.99998),
// so a truncating read-out must first put the value on the parameter's own step.
float EnvLane::readSnapped (Stage stage) const
{
    const auto value = read (stage);
    return parameters[stage] != nullptr ? parameters[stage]->getNormalisableRange().snapToLegalValue (value) : value;
}

void EnvLane::write (Stage stage, float value)
{
    if (auto* parameter = parameters[stage])
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void EnvLane::resetToDefault (Stage stage)
{
    // getDefaultValue is already normalised, so it needs no conversion.
    if (auto* parameter = parameters[stage])
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void EnvLane::beginGestures (int node)
{
    const auto stages = stagesOf (node);

    // A -1 in the second slot is skipped, so one-stage nodes open one gesture.
    for (auto stage : { stages.first, stages.second })
        if (stage >= 0 && parameters[stage] != nullptr)
            parameters[stage]->beginChangeGesture();
}

void EnvLane::endGestures (int node)
{
    const auto stages = stagesOf (node);

    for (auto stage : { stages.first, stages.second })
        if (stage >= 0 && parameters[stage] != nullptr)
            parameters[stage]->endChangeGesture();
}

EnvLane::Geometry EnvLane::getGeometry() const
{
    Geometry geometry;
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    // Margins: 10 px at the sides and bottom, 22 px at the top for the title.
    geometry.x0 = 10.0f;
    geometry.top = 22.0f;
    geometry.bottom = height - 10.0f;
    geometry.span = width - 20.0f;

    const auto span = geometry.span;
    // Attack and decay take up to 26 % of the span each, the sustain plateau a fixed 16 %, and
    // release up to 32 %, so the whole shape fits the span. The 3 px minimum keeps nodes apart
    // when a time is at its lowest.
    geometry.x1 = geometry.x0 + std::max (timeScale (read (attack), attackDecayCeiling) * 0.26f * span, 3.0f);
    geometry.x2 = geometry.x1 + std::max (timeScale (read (decay), attackDecayCeiling) * 0.26f * span, 3.0f);
    geometry.x3 = geometry.x2 + 0.16f * span;
    geometry.x4 = geometry.x3 + std::max (timeScale (read (release), releaseCeiling) * 0.32f * span, 3.0f);
    // Sustain is a percentage: 100 puts the node on the top line and 0 on the bottom.
    geometry.sustainY = geometry.bottom - (geometry.bottom - geometry.top) * read (sustain) * 0.01f;
    return geometry;
}

int EnvLane::findNode (juce::Point<float> position) const
{
    const auto geometry = getGeometry();
    // The array index equals the Node value: attack 0, decay 1, release 2.
    const juce::Point<float> nodes[] { { geometry.x1, geometry.top },
                                       { geometry.x2, geometry.sustainY },
                                       { geometry.x4, geometry.bottom } };
    // Starting at hitRadius means only nodes nearer than 15 px count, and of overlapping nodes the
    // nearest wins.
    auto best = hitRadius;
    int hit = noNode;

    for (int node = 0; node < 3; ++node)
    {
        const auto distance = position.getDistanceFrom (nodes[node]);

        if (distance < best)
        {
            best = distance;
            hit = node;
        }
    }

    // The sustain segment is tried only when no node is hit, and only on the plateau between x2
    // and x3.
    if (hit == noNode && position.x > geometry.x2 && position.x < geometry.x3
        && std::abs (position.y - geometry.sustainY) < sustainReach)
        hit = sustainSegment;

    return hit;
}

void EnvLane::mouseMove (const juce::MouseEvent& e)
{
    const auto hit = findNode (e.position);

    // Repaint only when the hovered target changes.
    if (hit == hoverNode)
        return;

    hoverNode = hit;
    setMouseCursor (hit == noNode ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

void EnvLane::mouseExit (const juce::MouseEvent&)
{
    hoverNode = noNode;
    repaint();
}

void EnvLane::mouseDown (const juce::MouseEvent& e)
{
    endGestures (dragNode); // a press that never saw its release
    dragNode = findNode (e.position);
    // A press on empty space gives noNode, which opens no gesture.
    beginGestures (dragNode);
}

void EnvLane::mouseDrag (const juce::MouseEvent& e)
{
    if (dragNode == noNode)
        return;

    const auto geometry = getGeometry();
    const auto px = e.position.x;
    const auto py = e.position.y;
    // Guarded like the vertical span, so that a lane squeezed to nothing writes no NaN.
    const auto timeWidth = std::max (0.26f * geometry.span, 1.0f);
    const auto releaseWidth = std::max (0.32f * geometry.span, 1.0f);
    // Pointer height as a fraction of the span: 0 on the bottom line, 1 on the top line.
    const auto sustainLevel = juce::jlimit (0.0f, 1.0f, (geometry.bottom - py) / std::max (geometry.bottom - geometry.top, 1.0f));

    switch (dragNode)
    {
        case attackNode:
            // Inverse of timeScale: the pointer at x0 writes 0.5 ms, at x0 plus 26 % of the span
            // 5000 ms, and halfway 0.5 * 10000^0.5 = 50 ms.
            write (attack, 0.5f * std::pow (attackDecayCeiling, juce::jlimit (0.0f, 1.0f, (px - geometry.x0) / timeWidth)));
            break;

        case releaseNode:
            // Release is measured from x3, the plateau's end, which moves whenever attack or decay
            // change.
            write (release, 0.5f * std::pow (releaseCeiling, juce::jlimit (0.0f, 1.0f, (px - geometry.x3) / releaseWidth)));
            break;

        case decayNode:
            // Decay is measured from the attack node, so its origin moves with the attack time.
            write (decay, 0.5f * std::pow (attackDecayCeiling, juce::jlimit (0.0f, 1.0f, (px - geometry.x1) / timeWidth)));
            write (sustain, 100.0f * sustainLevel);
            break;

        case sustainSegment:
            write (sustain, 100.0f * sustainLevel);
            break;

        default:
            break;
    }

    // The lane redraws itself here after writing; nothing in this file repaints it when the
    // parameters change.
    repaint();
}

void EnvLane::mouseUp (const juce::MouseEvent&)
{
    endGestures (dragNode);
    // Cleared after closing the gestures, so a later end call finds no node.
    dragNode = noNode;
}

void EnvLane::mouseDoubleClick (const juce::MouseEvent& e)
{
    // A reset is not wrapped in a change gesture; on empty space it resets nothing.
    const auto stages = stagesOf (findNode (e.position));

    for (auto stage : { stages.first, stages.second })
        if (stage >= 0)
            resetToDefault ((Stage) stage);

    repaint();
}

juce::String EnvLane::timeText (float milliseconds)
{
    // 1500 ms shows as "1.50s"; 999.7 ms truncates to "999ms".
    if (milliseconds >= 1000.0f)
        return juce::String (milliseconds / 1000.0f, 2) + "s";

    return juce::String ((int) milliseconds) + "ms";
}

juce::String EnvLane::getValuesText() const
{
    // Sustain is truncated to a whole percent.
    return timeText (readSnapped (attack)) + " / " + timeText (readSnapped (decay)) + " / "
         + juce::String ((int) readSnapped (sustain)) + "% / " + timeText (readSnapped (release));
}

void EnvLane::paint (juce::Graphics& g)
{
    // Without a live level the glow stays at its resting alpha.
    const auto level = liveLevel != nullptr ? liveLevel->load() : 0.0f;
    const auto bounds = getLocalBounds().toFloat();
    const auto geometry = getGeometry();
    const auto width = (float) getWidth();

    g.setColour (ThemePalette::control.withAlpha (0.35f));
    g.fillRoundedRectangle (bounds, 6.0f);

    g.setColour (ThemePalette::line5);
    g.drawRoundedRectangle (bounds.reduced (0.5f), 6.0f, 1.0f);
    g.drawHorizontalLine ((int) geometry.bottom, geometry.x0, width - 10.0f);

    // Exponential attack towards the peak, decay and release falling towards their targets;
    // the straight lines after decay and release close the small gap they leave.
    const auto x0 = geometry.x0, x1 = geometry.x1, x2 = geometry.x2, x3 = geometry.x3, x4 = geometry.x4;
    const auto bottom = geometry.bottom;
    const auto extent = bottom - geometry.top;
    const auto s = read (sustain) / 100.0f;
    // Dividing by this makes the attack curve reach the peak exactly at u = 1, since 1 - e^-3 is
    // about 0.95.
    const auto attackNorm = 1.0f - std::exp (-3.0f);

    curve.clear();
    curve.startNewSubPath (x0, bottom);

    for (int i = 1; i <= 10; ++i)
    {
        const auto u = (float) i / 10.0f;
        curve.lineTo (x0 + (x1 - x0) * u, bottom - extent * (1.0f - std::exp (-3.0f * u)) / attackNorm);
    }

    for (int i = 1; i <= 10; ++i)
    {
        const auto u = (float) i / 10.0f;
        // At u = 1, e^-3.5 is about 0.03, so the decay ends about 3 % of (1 - s) above sustain.
        curve.lineTo (x1 + (x2 - x1) * u, bottom - extent * (s + (1.0f - s) * std::exp (-3.5f * u)));
    }

    curve.lineTo (x3, geometry.sustainY);

    for (int i = 1; i <= 10; ++i)
    {
        const auto u = (float) i / 10.0f;
        // Release ends at about 3 % of the sustain height; the next line drops it to the bottom.
        curve.lineTo (x3 + (x4 - x3) * u, bottom - extent * s * std::exp (-3.5f * u));
    }

    curve.lineTo (x4, bottom);

    // The fill is a closed copy that returns along the bottom line; curve stays open for the
    // strokes.
    fill = curve;
    fill.closeSubPath();
    g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.16f + 0.18f * level), 0.0f, geometry.top,
                                             colour.withAlpha (0.02f), 0.0f, bottom, false));
    g.fillPath (fill);

    g.setColour (colour.withAlpha (0.18f + 0.25f * level));
    // A wide faint stroke under a narrow bright one gives a glow that grows with the live level.
    g.strokePath (curve, juce::PathStrokeType (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    g.setColour (colour.withAlpha (0.7f + 0.3f * level));
    g.strokePath (curve, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));

    const juce::Point<float> handles[] { { x1, geometry.top }, { x2, geometry.sustainY }, { x4, bottom } };

    for (int node = 0; node < 3; ++node)
    {
        // Handle indices match the Node values, so the sustain segment (3) never enlarges a
        // handle.
        const auto active = node == dragNode || node == hoverNode;
        const auto radius = active ? 6.5f : 5.0f;
        const auto centre = handles[node];

        g.setColour (active ? colour : colour.withAlpha (0.9f));
        g.fillEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
        // A hole in the background colour makes each handle a ring.
        const auto hole = 0.42f * radius;
        g.setColour (ThemePalette::background);
        g.fillEllipse (centre.x - hole, centre.y - hole, 2.0f * hole, 2.0f * hole);
    }

    g.setFont (uiFont (9.5f, true).withExtraKerningFactor (0.16f));
    g.setColour (colour.withAlpha (0.9f));
    g.drawText (title.toUpperCase(), 10, 5, 200, 12, juce::Justification::centredLeft, true);

    g.setFont (monoFont (9.0f));
    g.setColour (ThemePalette::dim);
    // The values are right-aligned in a 230 px box ending 10 px from the right edge.
    g.drawText (getValuesText(), getWidth() - 240, 5, 230, 12, juce::Justification::centredRight, true);
}
