/*
 * Tests the editor as a window in a host: its stored and constrained size, and the two-way link
 * between each control and its parameter. It also covers automation arriving from another thread,
 * captions, colours and tooltips, and the A/B letter on opening. Further tests check mouse input
 * that switches the display's page or plays the keyboard, the colours of a knob's typed-value
 * field, and how the footer link fits beside the corner resizer. The fixture supplies the
 * processor and an open editor, openEditor builds a fresh editor against the current state, and
 * tests that press the mouse call putOnScreen first.
 */
#include "EditorFixture.h"
#include "EditorTestHelpers.h"

#include <thread>

using EditorWindow = EditorFixture;

// The stored uiW and uiH properties choose the opening size. A size within the limits is kept, a
// missing one gives the 1240 by 830 default, and one outside is clamped to 1150 by 764 or 2400 by
// 1600. In every case the size actually used is written back to the state.
TEST_F (EditorWindow, OpensAtTheStoredSizeKeptWithinItsLimits)
{
    struct Case
    {
        // A void var marks a size that was never stored.
        juce::var storedWidth, storedHeight;
        int width, height;
    };

    const Case cases[] {
        { 1500, 900, 1500, 900 },
        { {}, {}, 1240, 830 },
        { 1000, 700, 1150, 764 },
        { 5000, 3000, 2400, 1600 },
    };

    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.storedWidth.toString() + "x" + item.storedHeight.toString());
        // A ValueTree copy refers to the same shared tree, so editing state edits the processor's
        // own.
        auto state = processor.apvts.state;
        // Both properties are removed first, so each case starts from nothing stored.
        state.removeProperty ("uiW", nullptr);
        state.removeProperty ("uiH", nullptr);

        if (! item.storedWidth.isVoid())
        {
            state.setProperty ("uiW", item.storedWidth, nullptr);
            state.setProperty ("uiH", item.storedHeight, nullptr);
        }

        openEditor();
        EXPECT_EQ (editor->getWidth(), item.width);
        EXPECT_EQ (editor->getHeight(), item.height);
        EXPECT_EQ ((int) processor.apvts.state["uiW"], item.width);
        EXPECT_EQ ((int) processor.apvts.state["uiH"], item.height);
    }
}

TEST_F (EditorWindow, IsResizableWithinItsLimitsAndKeepsTheSizeInTheState)
{
    EXPECT_TRUE (editor->isResizable());
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 1150);
    EXPECT_EQ (constrainer->getMinimumHeight(), 764);
    EXPECT_EQ (constrainer->getMaximumWidth(), 2400);
    EXPECT_EQ (constrainer->getMaximumHeight(), 1600);

    // The constrainer clamps each axis on its own: the 3000 px width stops at 2400 and the 500 px
    // height rises to the 764 minimum.
    editor->setBoundsConstrained ({ 0, 0, 3000, 500 });
    EXPECT_EQ (editor->getBounds().getWidth(), 2400);
    EXPECT_EQ (editor->getBounds().getHeight(), 764);

    // A resize is written to the state at once, with no tick needed.
    editor->setSize (1321, 987);
    EXPECT_EQ ((int) processor.apvts.state["uiW"], 1321);
    EXPECT_EQ ((int) processor.apvts.state["uiH"], 987);

    // An A/B swap or a restore puts a new state tree in place: the size goes into that one.
    processor.toggleAB();
    editor->setSize (1400, 900);
    EXPECT_EQ ((int) processor.apvts.state["uiW"], 1400);
    EXPECT_EQ ((int) processor.apvts.state["uiH"], 900);

    // A save and load round trip also puts a new tree in place, and the next resize must still
    // land in the current one.
    const auto saved = saveState (processor);
    loadState (processor, saved);
    editor->setSize (1500, 950);
    EXPECT_EQ ((int) processor.apvts.state["uiW"], 1500);
    EXPECT_EQ ((int) processor.apvts.state["uiH"], 950);
}

// Every knob, choice box and switch is checked in both directions against its parameter ID: an
// edit on the control sets the parameter, and a host-side change sets the control.
TEST_F (EditorWindow, EveryControlMovesItsParameterAndFollowsAutomation)
{
    auto& e = *editor;

    const std::pair<LabeledKnob*, const char*> knobs[] {
        { &e.oscPos[0], "o1_pos" }, { &e.oscSemi[0], "o1_semi" }, { &e.oscFine[0], "o1_fine" }, { &e.oscLevel[0], "o1_level" },
        { &e.oscPos[1], "o2_pos" }, { &e.oscSemi[1], "o2_semi" }, { &e.oscFine[1], "o2_fine" }, { &e.oscLevel[1], "o2_level" },
        { &e.subKnob, "sub" }, { &e.voicesKnob, "uni_n" }, { &e.detuneKnob, "uni_det" }, { &e.unisonWidthKnob, "uni_w" },
        { &e.noiseKnob, "noise" }, { &e.velAmpKnob, "vel_amp" }, { &e.velCutKnob, "vel_cut" },
        { &e.chorusKnob, "cho" }, { &e.stereoKnob, "width" }, { &e.feedbackKnob, "dly_fb" }, { &e.delayKnob, "dly_mix" },
        { &e.sizeKnob, "rev_size" }, { &e.reverbKnob, "rev_mix" },
        { &e.cutoffKnob, "f_cut" }, { &e.resKnob, "f_res" }, { &e.driveKnob, "f_drive" }, { &e.keyKnob, "f_key" },
        { &e.ampKnobs[0], "a_atk" }, { &e.ampKnobs[1], "a_dec" }, { &e.ampKnobs[2], "a_sus" }, { &e.ampKnobs[3], "a_rel" },
        { &e.modKnobs[0], "m_atk" }, { &e.modKnobs[1], "m_dec" }, { &e.modKnobs[2], "m_sus" }, { &e.modKnobs[3], "m_rel" },
        { &e.rateKnob, "lfo_rate" }, { &e.glideKnob, "glide" },
        { &e.envPosKnob, "md_ep" }, { &e.envCutKnob, "md_ec" }, { &e.lfoPosKnob, "md_lp" }, { &e.lfoCutKnob, "md_lc" },
        { &e.gritKnob, "grit" }, { &e.gainKnob, "gain" },
    };

    for (const auto& [knob, id] : knobs)
    {
        SCOPED_TRACE (id);
        auto* parameter = processor.apvts.getParameter (id);
        const auto range = parameter->getNormalisableRange();
        auto& slider = knob->slider;
        // The slider's range must be the parameter's real-valued range, not 0..1.
        EXPECT_EQ (slider.getMinimum(), range.start);
        EXPECT_EQ (slider.getMaximum(), range.end);

        // A user's edit reaches the parameter...
        const auto edited = range.snapToLegalValue (range.convertFrom0to1 (0.3f));
        // Synchronous notification runs the slider's listeners before the check instead of on a
        // later message.
        slider.setValue (edited, juce::sendNotificationSync);
        EXPECT_NEAR (parameterValue (id), edited, 1e-3 * (range.end - range.start));

        // ...and a host's automation reaches the knob.
        parameter->setValueNotifyingHost (0.8f);
        EXPECT_NEAR (slider.getValue(), parameter->convertFrom0to1 (0.8f), 1e-3 * (range.end - range.start));
    }

    const std::pair<juce::ComboBox*, const char*> boxes[] {
        { &e.oscTable[0], "o1_table" }, { &e.oscTable[1], "o2_table" }, { &e.delayTime, "dly_div" },
        { &e.filterType, "f_type" }, { &e.lfoShape, "lfo_shape" }, { &e.lfoDivision, "lfo_div" },
    };

    for (const auto& [box, id] : boxes)
    {
        SCOPED_TRACE (id);
        auto* parameter = dynamic_cast<juce::AudioParameterChoice*> (processor.apvts.getParameter (id));
        ASSERT_NE (parameter, nullptr);
        // The box must list the parameter's choices with the same text and in the same order.
        ASSERT_EQ (box->getNumItems(), parameter->choices.size());

        for (int item = 0; item < box->getNumItems(); ++item)
            EXPECT_EQ (box->getItemText (item), parameter->choices[item]);

        // Item IDs are the choice index plus one, so ID 3 is index 2.
        box->setSelectedId (3, juce::sendNotificationSync);
        EXPECT_EQ (parameter->getIndex(), 2);

        // The normalised value of choice index 1 must select item ID 2.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (1.0f));
        EXPECT_EQ (box->getSelectedId(), 2);
    }

    const std::pair<juce::Button*, const char*> switches[] {
        { &e.oscPower[0], "o1_on" }, { &e.oscPower[1], "o2_on" }, { &e.syncButton, "lfo_sync" }, { &e.monoButton, "mono" },
    };

    for (const auto& [button, id] : switches)
    {
        SCOPED_TRACE (id);
        auto* parameter = processor.apvts.getParameter (id);
        // A switch reads as on above 0.5, and each one is flipped from whatever its starting value
        // is.
        const auto before = parameterValue (id) > 0.5f;
        EXPECT_EQ (button->getToggleState(), before);

        // triggerClick is asynchronous, so the dispatch loop runs before the parameter is read.
        button->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        EXPECT_EQ (parameterValue (id) > 0.5f, ! before);

        // Putting the parameter back to its old value must turn the button's toggle back as well.
        parameter->setValueNotifyingHost (before ? 1.0f : 0.0f);
        EXPECT_EQ (button->getToggleState(), before);
    }
}

TEST_F (EditorWindow, FollowsAutomationFromTheHostsOwnThread)
{
    // Hosts automate from their audio or automation threads; the controls catch up on the
    // message thread.
    std::thread host ([this]
    {
        processor.apvts.getParameter ("f_res")->setValueNotifyingHost (0.9f);
        processor.apvts.getParameter ("f_type")->setValueNotifyingHost (1.0f);
        processor.apvts.getParameter ("mono")->setValueNotifyingHost (1.0f);
    });
    host.join();
    // Runs the dispatch loop for 50 ms so the controls' queued updates arrive. 0.9 of the
    // resonance range reads as 90, and a normalised 1.0 selects the filter type's last choice,
    // expected to be "HP 24".
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_NEAR (editor->resKnob.slider.getValue(), 90.0, 0.1);
    EXPECT_EQ (editor->filterType.getText(), "HP 24");
    EXPECT_TRUE (editor->monoButton.getToggleState());
}

// Spot checks on what the editor gives its controls: one caption, thumb colours for several
// sections, several tooltips including an empty one, the footer link text, and a preset label that
// no click can edit.
TEST_F (EditorWindow, ControlsCarryTheirCaptionsColoursAndTooltips)
{
    auto& e = *editor;

    EXPECT_EQ (e.velAmpKnob.getCaption(), "Vel-Amp");
    EXPECT_EQ (e.driveKnob.slider.findColour (juce::Slider::thumbColourId), ThemePalette::orange);
    EXPECT_EQ (e.glideKnob.slider.findColour (juce::Slider::thumbColourId), ThemePalette::text);
    EXPECT_EQ (e.modKnobs[0].slider.findColour (juce::Slider::thumbColourId), ThemePalette::red);
    EXPECT_EQ (e.oscPower[1].getTooltip(), "Oscillator 2 on/off");
    EXPECT_EQ (e.oscFine[0].slider.getTooltip(), "Fine tune in cents");
    EXPECT_EQ (e.modKnobs[2].slider.getTooltip(), "Mod envelope: does nothing until Env-Pos or Env-Cut is raised in Mod Routing");
    EXPECT_TRUE (e.feedbackKnob.slider.getTooltip().isEmpty());
    EXPECT_EQ (e.lfoCutKnob.slider.getTooltip(), "LFO moves the filter - wobble lives here");
    EXPECT_EQ (e.copyButton.getTooltip(), "Copy current settings to the other slot");
    EXPECT_EQ (e.linkButton.getButtonText(), "vantor-synth.example");
    EXPECT_FALSE (e.presetLabel.isEditableOnSingleClick() || e.presetLabel.isEditableOnDoubleClick());

    // The tooltip window draws with its look and feel's text colour, so that is where it is set.
    EXPECT_EQ (e.tooltipWindow.getLookAndFeel().findColour (juce::TooltipWindow::textColourId), ThemePalette::text);
    // The display is drawn with the editor's own look and feel instance.
    EXPECT_EQ (&e.display.getLookAndFeel(), &e.lookAndFeel);
}

// The A/B letter is read from the processor when the editor is built, without waiting for a tick.
TEST_F (EditorWindow, ShowsTheSnapshotLetterOfTheProcessorWhenItOpens)
{
    EXPECT_EQ (editor->abButton.getButtonText(), "A");
    processor.toggleAB();
    openEditor();
    EXPECT_EQ (editor->abButton.getButtonText(), "B");
}

// Pressing one of an oscillator's controls switches the display to that oscillator's page. A
// control outside the oscillators, here the cutoff, leaves the current page alone.
TEST_F (EditorWindow, TouchingAnOscillatorsControlsShowsItsPage)
{
    putOnScreen();
    auto& display = editor->display;
    ASSERT_EQ (display.currentPage, WavetableView::scopePage);

    // Most of a table box is its text label: a press there must count as well.
    const auto box = centreOf (editor->oscTable[1]);
    // The hit at the box's centre lands on a child of the box, not the box itself, so this press
    // only counts if the child's presses are handled too.
    ASSERT_NE (editor->getComponentAt (box), &editor->oscTable[1]);
    pressAt (box);
    releaseAt (box);
    EXPECT_EQ (display.currentPage, WavetableView::osc2Page);

    // Dragging up 20 px must also raise o1_fine above zero, showing that the press was a real edit
    // and not only a page switch.
    const auto fine = centreOf (editor->oscFine[0].slider);
    pressAt (fine);
    mouse (fine + juce::Point<int> (0, -20), juce::ModifierKeys::leftButtonModifier);
    releaseAt (fine + juce::Point<int> (0, -20));
    EXPECT_EQ (display.currentPage, WavetableView::osc1Page);
    EXPECT_GT (parameterValue ("o1_fine"), 0.0f);

    display.selectPage (WavetableView::matrixPage);
    const auto cutoff = centreOf (editor->cutoffKnob.slider);
    pressAt (cutoff);
    mouse (cutoff + juce::Point<int> (0, 20), juce::ModifierKeys::leftButtonModifier);
    releaseAt (cutoff + juce::Point<int> (0, 20));
    EXPECT_EQ (display.currentPage, WavetableView::matrixPage);
    // Dragging down 20 px must lower the cutoff below 20000, showing that the drag reached the
    // knob while the page stayed on the matrix.
    EXPECT_LT (parameterValue ("f_cut"), 20000.0f);

    // Close any list the table box opened before the window goes.
    juce::PopupMenu::dismissAllActiveMenus();
}

// Middle C is note 60. Its key rectangle is in the keyboard's coordinates, so the keyboard's
// position is added to reach the editor's.
TEST_F (EditorWindow, OnScreenKeyboardPlaysIntoTheProcessor)
{
    putOnScreen();
    auto& keyboard = editor->keyboard;
    const auto middleC = keyboard.getRectangleForKey (60).getCentre().toInt() + keyboard.getPosition();
    // 8 px above the keyboard's bottom is the part of the white key below the black keys, so the
    // press can't land on a black key.
    const auto lowerWhiteKeyPart = juce::Point<int> (middleC.x, keyboard.getBottom() - 8);

    pressAt (lowerWhiteKeyPart);
    // The press must register note 60 on MIDI channel 1 in the processor's keyboard state, and the
    // release must clear it.
    EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 60));
    releaseAt (lowerWhiteKeyPart);
    EXPECT_FALSE (processor.keyboardState.isNoteOn (1, 60));
}

// Opening the cutoff knob's value box for typing must give its text field the palette's colours
// for surface, text, selection, outline and caret.
TEST_F (EditorWindow, TypingAKnobsValueEditsInThePalettesColours)
{
    auto& slider = editor->cutoffKnob.slider;
    juce::Label* valueBox = nullptr;

    // The slider's text box is found as its Label child; if there were several, the last would be
    // used.
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            valueBox = label;

    ASSERT_NE (valueBox, nullptr);
    ASSERT_TRUE (valueBox->isEditableOnSingleClick());
    // showEditor creates the TextEditor checked below; hideEditor(true) at the end discards
    // whatever it holds.
    valueBox->showEditor();
    auto* field = valueBox->getCurrentTextEditor();
    ASSERT_NE (field, nullptr);

    EXPECT_EQ (field->findColour (juce::TextEditor::backgroundColourId), ThemePalette::control);
    EXPECT_EQ (field->findColour (juce::TextEditor::textColourId), ThemePalette::text);
    EXPECT_EQ (field->findColour (juce::TextEditor::highlightColourId), ThemePalette::red.withAlpha (0.35f));
    EXPECT_EQ (field->findColour (juce::TextEditor::highlightedTextColourId), ThemePalette::text);
    EXPECT_EQ (field->findColour (juce::TextEditor::focusedOutlineColourId), ThemePalette::accent.withAlpha (0.5f));
    EXPECT_EQ (field->findColour (juce::CaretComponent::caretColourId, true), ThemePalette::accent);

    // And it paints so: the field's surface beside the centred number is the selectors' surface.
    const auto image = paintToImage (*field);
    // x 4 at mid-height lies left of the centred number, so only the field's background shows
    // there.
    EXPECT_EQ (image.getPixelAt (4, image.getHeight() / 2), ThemePalette::control);

    valueBox->hideEditor (true);
}

// Runs at the smallest, default and largest sizes. In each, the corner resizer must sit flush in
// the bottom-right corner, and the drawn link text must end left of it, with its last pixel still
// hitting the link.
TEST_F (EditorWindow, FooterLinkEndsBeforeThePaletteColouredCornerResizer)
{
    putOnScreen();

    for (const auto& [width, height] : { std::pair { 1150, 764 }, std::pair { 1240, 830 }, std::pair { 2400, 1600 } })
    {
        SCOPED_TRACE (juce::String (width) + "x" + juce::String (height));
        editor->setSize (width, height);
        auto* corner = editor->resizableCorner.get();
        ASSERT_NE (corner, nullptr);
        const auto size = VantorSynthEditor::cornerResizerSize;
        ASSERT_EQ (corner->getBounds(), juce::Rectangle<int> (width - size, height - size, size, size));

        // The rightmost pixel of the drawn link text lies left of the resizer, and a press
        // there reaches the link.
        const auto& link = editor->linkButton;
        const auto image = paintToImage (editor->linkButton);
        auto textRight = -1;

        // Scanning columns left to right leaves textRight at the last column holding any drawn
        // pixel, or -1 if there is none.
        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight(); ++y)
                if (image.getPixelAt (x, y).getAlpha() > 0)
                    textRight = x;

        // Requiring the last drawn column to lie past the link's middle shows that the scan found
        // text at all.
        ASSERT_GT (textRight, link.getWidth() / 2);
        EXPECT_LT (link.getX() + textRight, corner->getX());
        // getComponentAt shows that the resizer doesn't cover that pixel in hit tests.
        EXPECT_EQ (editor->getComponentAt (juce::Point<int> (link.getX() + textRight, link.getBounds().getCentreY())), &link);
    }

    // The resizer draws in the secondary text colour alone, not in JUCE's grey stripes.
    const auto corner = paintToImage (*editor->resizableCorner);
    auto drawn = 0;

    for (int y = 0; y < corner.getHeight(); ++y)
        for (int x = 0; x < corner.getWidth(); ++x)
        {
            const auto pixel = corner.getPixelAt (x, y);

            // Faint edge pixels under alpha 48 are skipped. Every stronger pixel must be within 6
            // of the dim colour on each channel, and more than 10 must exist, so an empty drawing
            // fails.
            if (pixel.getAlpha() < 48)
                continue;

            ++drawn;
            EXPECT_NEAR (pixel.getRed(), ThemePalette::dim.getRed(), 6);
            EXPECT_NEAR (pixel.getGreen(), ThemePalette::dim.getGreen(), 6);
            EXPECT_NEAR (pixel.getBlue(), ThemePalette::dim.getBlue(), 6);
        }

    EXPECT_GT (drawn, 10);
}
