/*
 * Checks the editor's layout in two ways. At the default 1240 by 830 window, every panel area and
 * child control must sit at a fixed rectangle. At the smallest and largest window sizes, the
 * panels must stretch, tile without overlap and keep every control inside its region. Both tests
 * read the editor's public members through the shared fixture, which supplies an open editor.
 * Every rectangle is in editor coordinates, given as (x, y, width, height).
 */
#include "EditorFixture.h"

namespace
{
// One row of the table: a caption for the failure message, a getter that pulls the rectangle to
// check out of the editor, and the rectangle it must equal.
struct ExpectedBounds
{
    const char* name;
    std::function<juce::Rectangle<int> (VantorSynthEditor&)> actual;
    juce::Rectangle<int> expected;
};
} // namespace

using EditorLayout = EditorFixture;

TEST_F (EditorLayout, PlacesEveryChildAtTheDefaultSize)
{
    ASSERT_EQ (editor->getWidth(), 1240);
    ASSERT_EQ (editor->getHeight(), 830);

    // Turns a getter that returns a child component into one that returns that child's bounds, so
    // controls and plain panel rectangles can share the ExpectedBounds type.
    const auto bounds = [] (auto member) { return [member] (VantorSynthEditor& e) { return member (e).getBounds(); }; };
    using E = VantorSynthEditor;

    // The numbers fit one grid. The left and right columns are 330 wide at x 10 and x 900, and the
    // display sits between them at 348 with 8 px gaps, so 900 + 330 = 1230 leaves the same 10 px
    // margin as on the left. Column panels start at 54 and step by 137 + 8, giving 54, 199, 344
    // and 489. The last panel is 139 tall so it ends at 628, 8 px above the FX strip at 636. The
    // footer starts at 812 = 830 - 18, and the keyboard ends at 808, 4 px above it.
    const ExpectedBounds cases[] {
        { "header", [] (E& e) { return e.headerArea; }, { 0, 0, 1240, 48 } },
        { "footer", [] (E& e) { return e.footerArea; }, { 0, 812, 1240, 18 } },
        { "keyboard", bounds ([] (E& e) -> juce::Component& { return e.keyboard; }), { 10, 742, 1220, 66 } },
        { "FX + Master", [] (E& e) { return e.panelAreas[E::fxMasterPanel]; }, { 10, 636, 1220, 100 } },
        { "visualiser", bounds ([] (E& e) -> juce::Component& { return e.viz; }), { 1144, 656, 76, 76 } },
        { "meter", bounds ([] (E& e) -> juce::Component& { return e.meter; }), { 1122, 660, 16, 68 } },
        { "Chorus", bounds ([] (E& e) -> juce::Component& { return e.chorusKnob; }), { 18, 654, 80, 80 } },
        { "Stereo", bounds ([] (E& e) -> juce::Component& { return e.stereoKnob; }), { 98, 654, 80, 80 } },
        { "delay time", bounds ([] (E& e) -> juce::Component& { return e.delayTime; }), { 190, 684, 68, 20 } },
        { "Feedbk", bounds ([] (E& e) -> juce::Component& { return e.feedbackKnob; }), { 260, 654, 80, 80 } },
        { "Reverb", bounds ([] (E& e) -> juce::Component& { return e.reverbKnob; }), { 510, 654, 80, 80 } },
        { "Gain", bounds ([] (E& e) -> juce::Component& { return e.gainKnob; }), { 680, 654, 80, 80 } },
        { "link", bounds ([] (E& e) -> juce::Component& { return e.linkButton; }), { 1028, 812, 200, 18 } },
        { "COPY", bounds ([] (E& e) -> juce::Component& { return e.copyButton; }), { 1180, 11, 48, 26 } },
        { "A/B", bounds ([] (E& e) -> juce::Component& { return e.abButton; }), { 1144, 11, 30, 26 } },
        { "next", bounds ([] (E& e) -> juce::Component& { return e.nextButton; }), { 1106, 11, 24, 26 } },
        { "preset label", bounds ([] (E& e) -> juce::Component& { return e.presetLabel; }), { 956, 12, 150, 24 } },
        { "previous", bounds ([] (E& e) -> juce::Component& { return e.prevButton; }), { 932, 11, 24, 26 } },
        { "PRESETS", bounds ([] (E& e) -> juce::Component& { return e.presetsButton; }), { 852, 11, 74, 26 } },
        { "Osc 1", [] (E& e) { return e.panelAreas[E::osc1Panel]; }, { 10, 54, 330, 137 } },
        { "Osc 2", [] (E& e) { return e.panelAreas[E::osc2Panel]; }, { 10, 199, 330, 137 } },
        { "power 1", bounds ([] (E& e) -> juce::Component& { return e.oscPower[0]; }), { 200, 56, 20, 20 } },
        { "table box 1", bounds ([] (E& e) -> juce::Component& { return e.oscTable[0]; }), { 224, 57, 108, 18 } },
        { "power 2", bounds ([] (E& e) -> juce::Component& { return e.oscPower[1]; }), { 200, 201, 20, 20 } },
        { "Pos 1", bounds ([] (E& e) -> juce::Component& { return e.oscPos[0]; }), { 23, 74, 76, 115 } },
        { "Semi 1", bounds ([] (E& e) -> juce::Component& { return e.oscSemi[0]; }), { 99, 74, 76, 115 } },
        { "Level 1", bounds ([] (E& e) -> juce::Component& { return e.oscLevel[0]; }), { 251, 74, 76, 115 } },
        { "Fine 2", bounds ([] (E& e) -> juce::Component& { return e.oscFine[1]; }), { 175, 219, 76, 115 } },
        { "Sub + Unison", [] (E& e) { return e.panelAreas[E::subUnisonPanel]; }, { 10, 344, 330, 137 } },
        { "Width", bounds ([] (E& e) -> juce::Component& { return e.unisonWidthKnob; }), { 251, 364, 76, 115 } },
        { "Touch + Noise", [] (E& e) { return e.panelAreas[E::touchNoisePanel]; }, { 10, 489, 330, 139 } },
        { "Noise", bounds ([] (E& e) -> juce::Component& { return e.noiseKnob; }), { 49, 509, 84, 117 } },
        { "Vel-Amp", bounds ([] (E& e) -> juce::Component& { return e.velAmpKnob; }), { 133, 509, 84, 117 } },
        { "Vel-Cut", bounds ([] (E& e) -> juce::Component& { return e.velCutKnob; }), { 217, 509, 84, 117 } },
        { "Amp Envelope", [] (E& e) { return e.panelAreas[E::ampEnvelopePanel]; }, { 900, 54, 330, 137 } },
        { "amp A", bounds ([] (E& e) -> juce::Component& { return e.ampKnobs[0]; }), { 913, 74, 76, 115 } },
        { "Mod Envelope", [] (E& e) { return e.panelAreas[E::modEnvelopePanel]; }, { 900, 199, 330, 137 } },
        { "mod R", bounds ([] (E& e) -> juce::Component& { return e.modKnobs[3]; }), { 1141, 219, 76, 115 } },
        { "LFO + Glide", [] (E& e) { return e.panelAreas[E::lfoGlidePanel]; }, { 900, 344, 330, 137 } },
        { "Mod Routing", [] (E& e) { return e.panelAreas[E::modRoutingPanel]; }, { 900, 489, 330, 139 } },
        { "LFO-Cut", bounds ([] (E& e) -> juce::Component& { return e.lfoCutKnob; }), { 1141, 509, 76, 117 } },
        { "SYNC", bounds ([] (E& e) -> juce::Component& { return e.syncButton; }), { 1026, 346, 44, 20 } },
        { "division box", bounds ([] (E& e) -> juce::Component& { return e.lfoDivision; }), { 1074, 347, 58, 18 } },
        { "shape box", bounds ([] (E& e) -> juce::Component& { return e.lfoShape; }), { 1138, 347, 84, 18 } },
        { "Rate", bounds ([] (E& e) -> juce::Component& { return e.rateKnob; }), { 939, 364, 84, 115 } },
        { "Glide", bounds ([] (E& e) -> juce::Component& { return e.glideKnob; }), { 1023, 364, 84, 115 } },
        { "MONO", bounds ([] (E& e) -> juce::Component& { return e.monoButton; }), { 1117, 408, 64, 26 } },
        { "display", bounds ([] (E& e) -> juce::Component& { return e.display; }), { 348, 54, 544, 429 } },
        { "Filter", [] (E& e) { return e.panelAreas[E::filterPanel]; }, { 348, 491, 544, 137 } },
        { "filter type box", bounds ([] (E& e) -> juce::Component& { return e.filterType; }), { 800, 494, 84, 18 } },
        { "Cutoff", bounds ([] (E& e) -> juce::Component& { return e.cutoffKnob; }), { 460, 511, 80, 115 } },
        { "Key", bounds ([] (E& e) -> juce::Component& { return e.keyKnob; }), { 700, 511, 80, 115 } },
    };

    // EXPECT rather than ASSERT, so one misplaced control doesn't hide the rest; the row's name
    // identifies which one failed.
    for (const auto& item : cases)
        EXPECT_EQ (item.actual (*editor), item.expected) << item.name;
}

TEST_F (EditorLayout, StretchesBetweenTheSmallestAndLargestWindow)
{
    // panelHeight is the height of each checked column panel at that window size, and displayWidth
    // is the width of the centre display.
    struct Case
    {
        int width, height, panelHeight, displayWidth;
    };

    // The widths follow from fixed 330 px side columns: the display gets width - 20 - 660 - 16, so
    // 1150 gives 454 and 2400 gives 1704. The heights hold four panels and three 8 px gaps in each
    // column: 4 × 121 + 24 = 508 px at 764 high, and 4 × 330 + 24 = 1344 px at 1600 high.
    for (const auto& size : { Case { 1150, 764, 121, 454 }, Case { 2400, 1600, 330, 1704 } })
    {
        // Labels every failure inside the loop with the window size under test.
        SCOPED_TRACE (juce::String (size.width) + "x" + juce::String (size.height));
        // setSize runs the editor's resized synchronously when the size changes, so the members
        // read below already reflect the new size.
        editor->setSize (size.width, size.height);

        const auto& panels = editor->panelAreas;
        EXPECT_EQ (panels[VantorSynthEditor::osc1Panel].getHeight(), size.panelHeight);
        EXPECT_EQ (panels[VantorSynthEditor::ampEnvelopePanel].getHeight(), size.panelHeight);
        EXPECT_EQ (panels[VantorSynthEditor::filterPanel].getHeight(), size.panelHeight);
        EXPECT_EQ (editor->display.getWidth(), size.displayWidth);

        // Columns end where the FX strip begins, 8 px above it, whatever the rounding left over.
        const auto fxTop = panels[VantorSynthEditor::fxMasterPanel].getY();
        // At the default size this is 628 = 636 - 8, reached by a 139 px last panel after three of
        // 137.
        EXPECT_EQ (panels[VantorSynthEditor::touchNoisePanel].getBottom(), fxTop - 8);
        EXPECT_EQ (panels[VantorSynthEditor::modRoutingPanel].getBottom(), fxTop - 8);
        EXPECT_EQ (panels[VantorSynthEditor::filterPanel].getBottom(), fxTop - 8);
        // The FX strip keeps the 10 px right margin; its left edge at x 10 is checked in the
        // default-size test.
        EXPECT_EQ (panels[VantorSynthEditor::fxMasterPanel].getRight(), size.width - 10);

        // Every panel must lie inside the window and no two may intersect; j starts at i + 1, so
        // each pair is checked once.
        for (int i = 0; i < VantorSynthEditor::numPanels; ++i)
        {
            EXPECT_TRUE (editor->getLocalBounds().contains (panels[i])) << VantorSynthEditor::panelTitles[i];

            for (int j = i + 1; j < VantorSynthEditor::numPanels; ++j)
                EXPECT_FALSE (panels[i].intersects (panels[j]))
                    << VantorSynthEditor::panelTitles[i] << " / " << VantorSynthEditor::panelTitles[j];
        }

        // Every control inside the window and clear of the header and footer.
        const auto body = editor->getLocalBounds().withTrimmedTop (48).withTrimmedBottom (18);

        // Only these six children belong in the header strip; every other placed child is held to
        // the body between header and footer.
        const juce::Component* const headerControls[] { &editor->presetsButton, &editor->prevButton, &editor->presetLabel,
                                                        &editor->nextButton, &editor->abButton, &editor->copyButton };

        for (auto* child : editor->getChildren())
        {
            // Header membership is decided by pointer identity against the list above.
            const auto inHeader = std::find (std::begin (headerControls), std::end (headerControls), child) != std::end (headerControls);
            // Skips children this check doesn't cover. That means hidden or zero-sized ones, the
            // footer link, which sits in the footer strip, and any tooltip window or corner
            // resizer the editor holds as a child, none of which need fall inside the body.
            const auto placed = child->isVisible() && ! child->getBounds().isEmpty() && child != &editor->linkButton
                                && dynamic_cast<juce::TooltipWindow*> (child) == nullptr
                                && dynamic_cast<juce::ResizableCornerComponent*> (child) == nullptr;

            if (placed)
            {
                // Prints the offending rectangle, since the children here have no names to report.
                EXPECT_TRUE ((inHeader ? editor->headerArea : body).contains (child->getBounds())) << child->getBounds().toString();
            }
        }
    }
}
