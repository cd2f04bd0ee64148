/*
 * Paints the editor behind its child components: the background, the header bar with its animated
 * logo, title and credits, each panel's rounded box and title, the TIME caption of the delay box,
 * and the footer line with the version. It reads the areas resized computed, delayTime's bounds,
 * and headerGlow and headerPhase. The header and panels are skipped when they lie outside the clip
 * region, so a partial repaint redraws only what it touches.
 */
#include "editor/VantorSynthEditor.h"

#include "editor/Fonts.h"

void VantorSynthEditor::paint (juce::Graphics& g)
{
    using namespace ThemePalette;

    g.fillAll (background);

    g.setColour (panel);
    g.fillRect (headerArea);
    g.setColour (line10);
    // A 1 px line along the bottom edge of the header, across the full width.
    g.fillRect (0, headerArea.getBottom() - 1, getWidth(), 1);

    if (g.clipRegionIntersects (headerArea))
        drawHeader (g);

    // The timer repaints small areas 30 times a second: panels outside them cost a whole
    // rounded-rectangle rasterisation each for nothing.
    for (int i = 0; i < numPanels; ++i)
        if (g.clipRegionIntersects (panelAreas[i]))
            drawPanel (g, panelAreas[i], panelTitles[i]);

    const auto timeBox = delayTime.getBounds();
    g.setFont (uiFont (9.5f, true).withExtraKerningFactor (0.16f));
    g.setColour (dim);
    // The caption sits 20 px below the effects panel's top, 8 px wider than the delay box on each
    // side so the spaced letters fit.
    g.drawText ("TIME", timeBox.getX() - 8, panelAreas[fxMasterPanel].getY() + 20, timeBox.getWidth() + 16, 12,
                juce::Justification::centred, true);

    g.setColour (line5);
    g.fillRect (0, footerArea.getY(), getWidth(), 1);

    g.setFont (monoFont (8.5f));
    g.setColour (dim.withAlpha (0.55f));
    // JucePlugin_VersionString is a macro that the JUCE build setup generates.
    g.drawText ("VANTOR SYNTH v" + juce::String (JucePlugin_VersionString),
                footerArea.getX() + 14, footerArea.getY(), juce::jmax (footerArea.getWidth() - 14, 0), footerArea.getHeight(),
                juce::Justification::centredLeft, true);
}

void VantorSynthEditor::drawPanel (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& title)
{
    using namespace ThemePalette;

    g.setColour (panel);
    // The border is inset by half a pixel and shrunk by one, so the 1 px stroke covers whole
    // pixels inside the fill.
    g.fillRoundedRectangle (area.toFloat(), 6.0f);

    g.setColour (line5);
    g.drawRoundedRectangle ((float) area.getX() + 0.5f, (float) area.getY() + 0.5f,
                            (float) juce::jmax (area.getWidth() - 1, 0), (float) juce::jmax (area.getHeight() - 1, 0),
                            6.0f, 1.0f);

    g.setFont (uiFont (9.5f, true).withExtraKerningFactor (0.18f));
    g.setColour (dim);
    // The title is drawn in a 12 px row, 5 px below the panel's top and 10 px in from its left
    // edge.
    g.drawText (title.toUpperCase(), area.getX() + 10, area.getY() + 5, area.getWidth() - 20, 12,
                juce::Justification::centredLeft, true);
}

void VantorSynthEditor::drawHeader (juce::Graphics& g)
{
    using namespace ThemePalette;

    // glow and phase are copied once, so every part of the header uses the same values in this
    // paint.
    const auto glow = headerGlow;
    const auto phase = headerPhase;
    const auto centreX = 30.0f;
    const auto centreY = (float) (headerArea.getY() + headerArea.getHeight() / 2);
    const auto titleY = headerArea.getY() + 5;

    // The gradient's end point is an x position, so its radius is 17 + 7 * glow px from the centre
    // at x 30: at glow 0 it fades out by 17 px, and at glow 1 it reaches the 24 px edge of the
    // disc.
    g.setGradientFill (juce::ColourGradient (accent.withAlpha (0.2f + 0.3f * glow), centreX, centreY,
                                             accent.withAlpha (0.0f), 47.0f + 7.0f * glow, centreY, true));
    g.fillEllipse (6.0f, centreY - 24.0f, 48.0f, 48.0f);

    const juce::Colour arcColours[] { accent, red, darkRed };
    const juce::PathStrokeType arcStroke (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    for (int i = 0; i < 3; ++i)
    {
        // Three arcs 120 degrees apart, each 1.45 rad long, all turned by the same phase.
        const auto start = phase + (float) i * juce::MathConstants<float>::twoPi / 3.0f;
        // One member path is reused: it is cleared before each arc.
        headerArc.clear();
        headerArc.addCentredArc (centreX, centreY, 11.0f, 11.0f, 0.0f, start, start + 1.45f, true);
        g.setColour (arcColours[i].withAlpha (0.9f));
        g.strokePath (headerArc, arcStroke);
    }

    g.setColour (text.withAlpha (0.25f));
    // A ring of radius 6.5 around the logo centre at x 30.
    g.drawEllipse (23.5f, centreY - 6.5f, 13.0f, 13.0f, 1.0f);

    // The core grows from 4 to 6 px; the gradient's radius is 5.5 + 2 * glow, so the white has
    // mostly faded by the core's edge.
    const auto coreRadius = 4.0f + 2.0f * glow;
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFFFFFFFF).withAlpha (0.95f), centreX, centreY,
                                             accent.withAlpha (0.0f), 35.5f + 2.0f * glow, centreY, true));
    g.fillEllipse (centreX - coreRadius, centreY - coreRadius, 2.0f * coreRadius, 2.0f * coreRadius);

    const auto titleFont = uiFont (19.0f, true).withExtraKerningFactor (0.12f);
    // The first word is measured with its trailing space, so the second word starts one space
    // after it.
    const auto vantorWidth = textWidth (titleFont, "VANTOR ");
    const auto synthWidth = textWidth (titleFont, "SYNTH");

    g.setFont (titleFont);
    g.setColour (text);
    g.drawText ("VANTOR", 52, titleY, 400, 22, juce::Justification::centredLeft, true);

    const auto synthX = 52.0f + vantorWidth;
    g.setColour (accent.withAlpha (0.1f + 0.18f * glow));

    // Four copies shifted 1.5 px each way draw a soft halo behind the second word, brighter with
    // the glow.
    for (const auto& offset : { juce::Point<float> (-1.5f, 0.0f), juce::Point<float> (1.5f, 0.0f),
                                juce::Point<float> (0.0f, -1.5f), juce::Point<float> (0.0f, 1.5f) })
        g.drawText ("SYNTH", (int) (synthX + offset.x), titleY + (int) offset.y, 400, 22,
                    juce::Justification::centredLeft, true);

    // A left-to-right gradient across the second word's measured width, with a middle stop at
    // 0.55.
    juce::ColourGradient synthFill (accent, synthX, 0.0f, darkRed, synthX + synthWidth, 0.0f, false);
    synthFill.addColour (0.55, red);
    g.setGradientFill (synthFill);
    g.drawText ("SYNTH", (int) synthX, titleY, 400, 22, juce::Justification::centredLeft, true);

    const auto titleWidth = vantorWidth + synthWidth;
    g.setGradientFill (juce::ColourGradient (accent.withAlpha (0.55f), 52.0f, 0.0f,
                                             darkRed.withAlpha (0.1f), 52.0f + titleWidth, 0.0f, false));
    // The underline covers 35 % of the title width at glow 0 and all of it at glow 1: glow 0.5
    // gives 67.5 %.
    g.fillRoundedRectangle (52.0f, (float) titleY + 23.0f, (0.35f + 0.65f * glow) * titleWidth, 1.6f, 0.8f);

    const auto creditsFont = uiFont (10.5f, true).withExtraKerningFactor (0.22f);
    // The credits start 24 px past the title's end, since the title begins at x 52.
    const auto creditsX = (int) titleWidth + 76;
    const auto makerWidth = textWidth (creditsFont, "MORVANE STUDIOS  ");

    g.setFont (creditsFont);
    g.setColour (dim.brighter (0.15f));
    g.drawText ("MORVANE STUDIOS", creditsX, headerArea.getY(), 320, headerArea.getHeight(),
                juce::Justification::centredLeft, true);
    g.setColour (accent.withAlpha (0.92f));
    // The second credit is placed after the first one's measured width, including its two trailing
    // spaces.
    g.drawText ("x  PELLITH LABS", creditsX + (int) makerWidth, headerArea.getY(), 320, headerArea.getHeight(),
                juce::Justification::centredLeft, true);
}
