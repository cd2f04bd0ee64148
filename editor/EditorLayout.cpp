/*
 * Lays out the whole editor from its current size. The header, footer and keyboard strips come off
 * first, then the effects panel, then three columns of panels. panelAreas, headerArea and
 * footerArea are written here and read by paint, so this must run before the first paint draws
 * panels. Knob rows go through knobCell, which centres a row of fixed-width cells under a panel
 * title. At the end, the window size is stored in the processor's state as uiW and uiH.
 */
#include "editor/VantorSynthEditor.h"

#include "engine/VantorSynthProcessor.h"

namespace
{
    // MIDI notes 0 to 127 hold 75 white keys.
    constexpr float whiteKeysInMidiRange = 75.0f;

    // Cell i of a row of knobs under a panel's 20 px title, centred in the panel less 8 px on
    // each side; a row too wide for its panel starts at the inner left edge and runs over.
    juce::Rectangle<int> knobCell (juce::Rectangle<int> panel, int count, int cellWidth, int index)
    {
        // Panel height less the 20 px title and 2 px at the bottom, never negative.
        const auto height = juce::jmax (panel.getHeight() - 22, 0);
        // Example: a panel at x 10, 330 wide, with 4 cells of 76: the inner width is 314 and the
        // row is 304, so the offset is 5 and the row starts at 23.
        const auto left = panel.getX() + 8 + juce::jmax ((juce::jmax (panel.getWidth() - 16, 0) - count * cellWidth) / 2, 0);
        return { left + index * cellWidth, panel.getY() + 20, cellWidth, height };
    }

    // Taking the array by reference lets count come from the braced list at the call. A null entry
    // leaves its cell empty but still counts, so the other knobs keep their places.
    template <size_t count>
    void layoutCells (juce::Rectangle<int> panel, int cellWidth, LabeledKnob* const (&knobs)[count])
    {
        for (size_t i = 0; i < count; ++i)
            if (knobs[i] != nullptr)
                knobs[i]->setBounds (knobCell (panel, (int) count, cellWidth, (int) i));
    }
}

void VantorSynthEditor::resized()
{
    auto area = getLocalBounds();

    headerArea = area.removeFromTop (48);
    footerArea = area.removeFromBottom (18);
    // The keyboard strip is the 74 px just above the footer.
    keyboard.setBounds (area.removeFromBottom (74).reduced (10, 4));
    // The keys stretch so that the whole MIDI range fills the strip at every window size.
    keyboard.setKeyWidth (juce::jmax (1.0f, (float) keyboard.getWidth() / whiteKeysInMidiRange));

    auto& fxPanel = panelAreas[fxMasterPanel];
    // A reference into panelAreas, so this assignment is what paint later reads.
    fxPanel = area.removeFromBottom (104).reduced (10, 2);
    {
        // The area under the panel's 18 px title, 8 px in from each side.
        juce::Rectangle<int> inner (fxPanel.getX() + 8, fxPanel.getY() + 18,
                                    juce::jmax (fxPanel.getWidth() - 16, 0), juce::jmax (fxPanel.getHeight() - 20, 0));
        // The visualiser is a square with the shorter inner side, set against the right edge; the
        // meter goes 4 px to its left.
        const auto side = juce::jmin (inner.getWidth(), inner.getHeight());
        viz.setBounds (inner.removeFromRight (side).reduced (2, 2));
        inner.removeFromRight (4);
        meter.setBounds (inner.removeFromRight (16).reduced (0, 6));
        inner.removeFromRight (6);

        // Controls are taken from the left at fixed widths. removeFromLeft never returns more than
        // is left, so on a narrow window the last controls shrink to nothing.
        chorusKnob.setBounds (inner.removeFromLeft (80));
        stereoKnob.setBounds (inner.removeFromLeft (80));
        inner.removeFromLeft (10);
        // A 68 x 20 box centred in a 72 px slot; paint draws the TIME caption above it.
        delayTime.setBounds (inner.removeFromLeft (72).withSizeKeepingCentre (68, 20));
        feedbackKnob.setBounds (inner.removeFromLeft (80));
        delayKnob.setBounds (inner.removeFromLeft (80));
        inner.removeFromLeft (10);
        sizeKnob.setBounds (inner.removeFromLeft (80));
        reverbKnob.setBounds (inner.removeFromLeft (80));
        inner.removeFromLeft (10);
        gritKnob.setBounds (inner.removeFromLeft (80));
        gainKnob.setBounds (inner.removeFromLeft (80));
    }

    {
        auto footer = footerArea;
        footer.removeFromRight (12);
        linkButton.setBounds (footer.removeFromRight (200));
        // How far the button's right edge runs into the corner resizer's column, plus 4. Example:
        // a button ending at 888 in a 900 px window with a 20 px resizer gives 8 + 4 = 12.
        linkButton.textEndInset = juce::jmax (0, linkButton.getRight() - (getWidth() - cornerResizerSize)) + 4;
    }

    {
        // Header controls are placed from the right, so the order of these calls is their order on
        // screen, read right to left.
        auto header = headerArea.reduced (12, 11);
        copyButton.setBounds (header.removeFromRight (48));
        header.removeFromRight (6);
        abButton.setBounds (header.removeFromRight (30));
        header.removeFromRight (14);
        nextButton.setBounds (header.removeFromRight (24));
        presetLabel.setBounds (header.removeFromRight (150).reduced (0, 1));
        prevButton.setBounds (header.removeFromRight (24));
        header.removeFromRight (6);
        presetsButton.setBounds (header.removeFromRight (74));
    }

    auto body = area.reduced (10, 6);
    // Four panel rows share the body height less three 8 px gaps: a 400 px body gives 94 px a
    // panel.
    const auto panelHeight = (body.getHeight() - 24) / 4;

    // Both side columns are 330 px wide; the centre column gets whatever is left.
    auto left = body.removeFromLeft (330);
    body.removeFromLeft (8);

    for (int i = 0; i < 2; ++i)
    {
        // This relies on osc1Panel + 1 being the second oscillator's panel.
        auto& panel = panelAreas[osc1Panel + i];
        panel = left.removeFromTop (panelHeight);
        left.removeFromTop (8);
        // The power button and table chooser sit in the title row, against the panel's right edge.
        oscPower[i].setBounds (panel.getRight() - 140, panel.getY() + 2, 20, 20);
        oscTable[i].setBounds (panel.getRight() - 116, panel.getY() + 3, 108, 18);
        layoutCells (panel, 76, { &oscPos[i], &oscSemi[i], &oscFine[i], &oscLevel[i] });
    }

    panelAreas[subUnisonPanel] = left.removeFromTop (panelHeight);
    left.removeFromTop (8);
    layoutCells (panelAreas[subUnisonPanel], 76, { &subKnob, &voicesKnob, &detuneKnob, &unisonWidthKnob });

    // The last panel of a column takes the rest of it, including the remainder from the division
    // above.
    panelAreas[touchNoisePanel] = left;
    layoutCells (panelAreas[touchNoisePanel], 84, { &noiseKnob, &velAmpKnob, &velCutKnob });

    auto right = body.removeFromRight (330);
    body.removeFromRight (8);

    panelAreas[ampEnvelopePanel] = right.removeFromTop (panelHeight);
    right.removeFromTop (8);
    layoutCells (panelAreas[ampEnvelopePanel], 76, { &ampKnobs[0], &ampKnobs[1], &ampKnobs[2], &ampKnobs[3] });

    panelAreas[modEnvelopePanel] = right.removeFromTop (panelHeight);
    right.removeFromTop (8);
    layoutCells (panelAreas[modEnvelopePanel], 76, { &modKnobs[0], &modKnobs[1], &modKnobs[2], &modKnobs[3] });

    {
        auto& panel = panelAreas[lfoGlidePanel];
        panel = right.removeFromTop (panelHeight);
        right.removeFromTop (8);
        lfoShape.setBounds (panel.getRight() - 92, panel.getY() + 3, 84, 18);
        lfoDivision.setBounds (panel.getRight() - 156, panel.getY() + 3, 58, 18);
        syncButton.setBounds (panel.getRight() - 204, panel.getY() + 2, 44, 20);
        // The null third cell is left for monoButton, which the next line centres in that cell at
        // 64 x 26.
        layoutCells (panel, 84, { &rateKnob, &glideKnob, nullptr });
        monoButton.setBounds (knobCell (panel, 3, 84, 2).withSizeKeepingCentre (64, 26));
    }

    panelAreas[modRoutingPanel] = right;
    layoutCells (panelAreas[modRoutingPanel], 76, { &envPosKnob, &envCutKnob, &lfoPosKnob, &lfoCutKnob });

    {
        auto& panel = panelAreas[filterPanel];
        // The filter panel is the centre column's bottom row; the display fills everything above
        // it.
        panel = body.removeFromBottom (panelHeight);
        body.removeFromBottom (8);
        display.setBounds (body);
        filterType.setBounds (panel.getRight() - 92, panel.getY() + 3, 84, 18);
        layoutCells (panel, 80, { &cutoffKnob, &resKnob, &driveKnob, &keyKnob });
    }

    // Through the processor's tree of this moment: an A/B swap or a restore replaces it.
    auto state = processorRef.apvts.state;
    // Passing a null undo manager keeps size changes out of the undo history.
    state.setProperty ("uiW", getWidth(), nullptr);
    state.setProperty ("uiH", getHeight(), nullptr);
}
