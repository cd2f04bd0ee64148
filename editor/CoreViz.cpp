/*
 * Draws a round meter from the public level, peakL, peakR and phase fields: a filled disc, three
 * radial glows whose size and opacity follow those values, a turning arc, a faint rim and a centre
 * dot. paint only reads the fields, so whoever sets them must also ask for a repaint.
 */
#include "editor/CoreViz.h"

#include "editor/ThemePalette.h"

namespace
{
    // Bounding box of a circle, in the form fillEllipse and drawEllipse take.
    juce::Rectangle<float> circle (float centreX, float centreY, float radius) noexcept
    {
        return { centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius };
    }
}

void CoreViz::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    // Half the shorter side less 3 px, so the rim stroke stays inside: 100 x 80 gives 37.
    const auto outerRadius = 0.5f * juce::jmin (bounds.getWidth(), bounds.getHeight()) - 3.0f;
    const auto centreX = bounds.getX() + 0.5f * bounds.getWidth();
    const auto centreY = bounds.getY() + 0.5f * bounds.getHeight();

    g.setColour (ThemePalette::control);
    g.fillEllipse (circle (centreX, centreY, outerRadius));

    const juce::Colour colours[] { ThemePalette::accent, ThemePalette::red, ThemePalette::darkRed };
    const float values[] { level, peakL, peakR };

    for (int i = 0; i < 3; ++i)
    {
        // Values are boosted 2.2 times, so 0.2 gives 0.44 and anything from about 0.455 fills the
        // glow.
        const auto v = juce::jlimit (0.0f, 1.0f, 2.2f * values[i]);
        // Glow i has a base of 0.3, 0.52 or 0.74 of outerRadius, scaled from 0.85 when silent to
        // 1.1 when full: glow 2 at v = 1 reaches about 0.81 of outerRadius.
        const auto radius = (0.3f + 0.22f * (float) i) * outerRadius * (0.85f + 0.25f * v);
        g.setGradientFill (juce::ColourGradient (colours[i].withAlpha (0.5f * v + 0.1f), centreX, centreY,
                                                 colours[i].withAlpha (0.0f), centreX + radius, centreY, true));
        g.fillEllipse (circle (centreX, centreY, radius));
    }

    arc.clear();
    arc.addCentredArc (centreX, centreY, outerRadius - 1.5f, outerRadius - 1.5f, 0.0f, phase, phase + 1.9f, true);
    g.setColour (ThemePalette::accent.withAlpha (0.55f));
    g.strokePath (arc, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    g.setColour (ThemePalette::text.withAlpha (0.16f));
    g.drawEllipse (circle (centreX, centreY, outerRadius), 1.0f);

    // The sum of all three values sets the dot: a sum of 0.5 gives 0.4, a radius of 3.2 px.
    const auto dot = juce::jlimit (0.0f, 1.0f, 0.8f * (level + peakL + peakR));
    g.setColour (juce::Colours::white.withAlpha (0.6f * dot + 0.35f));
    g.fillEllipse (circle (centreX, centreY, 3.0f * dot + 2.0f));
}
