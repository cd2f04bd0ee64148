/*
 * Builds the synth's window. Each control is bound to its processor parameter through an
 * attachment, given a tooltip, and drawn by the shared VantorLookAndFeel, and touching an
 * oscillator's controls switches the wavetable display to that oscillator's page. The window's
 * size is restored from the uiW and uiH properties of the parameter state before the resize limits
 * go in. A 30 Hz timer then drives everything that moves. Each tick it repaints the display, feeds
 * the processor's level and peak atomics into the visualiser, meter and header glow, and dims
 * controls that their sync and oscillator on/off settings make inactive.
 */
#include "editor/VantorSynthEditor.h"

#include "editor/Fonts.h"
#include "editor/ParameterChoices.h"
#include "engine/VantorSynthProcessor.h"

namespace
{
    // The maker's page, shown in the footer without its scheme.
    const juce::String makerWebsite { JucePlugin_ManufacturerWebsite };

    // Disabling alone only blocks input; the alpha change is what shows it. Callers pass their own
    // fade: 0.35 for knobs, 0.4 or 0.5 for selectors.
    void setEnabledLook (juce::Component& component, bool enabled, float disabledAlpha)
    {
        component.setEnabled (enabled);
        component.setAlpha (enabled ? 1.0f : disabledAlpha);
    }
}

// Indexed by PanelIndex, so the order here must match the enum's.
const char* const VantorSynthEditor::panelTitles[numPanels] {
    "Osc 1", "Osc 2", "Sub + Unison", "Touch + Noise", "Filter",
    "Amp Envelope", "Mod Envelope", "LFO + Glide", "Mod Routing", "FX + Master"
};

// The attachment is kept in sliderAttachments for the window's lifetime; it sets the slider to the
// parameter's current value when built and keeps the two in step both ways afterwards.
void VantorSynthEditor::bindSlider (LabeledKnob& knob, const juce::String& parameterID)
{
    addAndMakeVisible (knob);
    sliderAttachments.push_back (std::make_unique<SliderAttachment> (processorRef.apvts, parameterID, knob.slider));
}

void VantorSynthEditor::bindComboBox (juce::ComboBox& box, const juce::String& parameterID)
{
    // Items are numbered from 1, the ID a ComboBoxAttachment uses for choice index 0. They must be
    // added before the attachment is built, since it selects the parameter's current item as soon
    // as it exists.
    box.addItemList (parameterChoices (processorRef.apvts, parameterID), 1);
    addAndMakeVisible (box);
    comboAttachments.push_back (std::make_unique<ComboBoxAttachment> (processorRef.apvts, parameterID, box));
}

std::unique_ptr<VantorSynthEditor::ButtonAttachment> VantorSynthEditor::bindButton (juce::Button& button,
                                                                                    const juce::String& parameterID)
{
    // Unlike the other binders, this neither adds the button to the window nor keeps the
    // attachment: the caller stores the attachment in its own member and makes the button visible.
    return std::make_unique<ButtonAttachment> (processorRef.apvts, parameterID, button);
}

VantorSynthEditor::VantorSynthEditor (VantorSynthProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit),
      processorRef (processorToEdit),
      display (processorToEdit),
      // Given its address here: JUCE 7's URL assignment copies an empty block through a null
      // pointer, which its copy constructor does not.
      linkButton (makerWebsite.fromFirstOccurrenceOf ("://", false, false), juce::URL (makerWebsite)),
      keyboard (processorToEdit.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard)
{
    setLookAndFeel (&lookAndFeel);
    // JUCE 7's tooltip window draws its text in the look and feel's colour, not in its own.
    lookAndFeel.setColour (juce::TooltipWindow::textColourId, ThemePalette::text);
    addAndMakeVisible (display);

    for (int i = 0; i < 2; ++i)
    {
        // IDs take the form "o1_table" or "o2_semi", for example.
        const auto prefix = "o" + juce::String (i + 1) + "_";

        bindComboBox (oscTable[i], prefix + "table");
        bindSlider (oscPos[i], prefix + "pos");
        bindSlider (oscSemi[i], prefix + "semi");
        bindSlider (oscFine[i], prefix + "fine");
        bindSlider (oscLevel[i], prefix + "level");

        // The power button latches on each click, and its attachment writes that toggle state to
        // the parameter.
        oscPower[i].setClickingTogglesState (true);
        oscPower[i].setTooltip ("Oscillator " + juce::String (i + 1) + " on/off");
        oscOnAttachments[i] = bindButton (oscPower[i], prefix + "on");
        addAndMakeVisible (oscPower[i]);

        // Touching an oscillator's controls brings its page up on the display.
        const auto showOscillatorPage = [this, i] { display.selectPage (i); };

        // Because i is captured by value, each oscillator's knobs open their own page. Only a
        // mouse drag switches pages; a value change from the host does not.
        for (auto* knob : { &oscPos[i], &oscSemi[i], &oscFine[i], &oscLevel[i] })
            knob->slider.onDragStart = showOscillatorPage;

        clickToView[i].onClick = showOscillatorPage;
        // With nested children: the box's text label covers most of it and takes the clicks.
        oscTable[i].addMouseListener (&clickToView[i], true);

        oscPos[i].slider.setTooltip ("Morph through the 16 wavetable frames - watch the display");
        oscLevel[i].slider.setTooltip ("Oscillator volume");
        oscSemi[i].slider.setTooltip ("Transpose in semitones");
        oscFine[i].slider.setTooltip ("Fine tune in cents");
    }

    bindSlider (subKnob, "sub");
    bindSlider (voicesKnob, "uni_n");
    bindSlider (detuneKnob, "uni_det");
    bindSlider (unisonWidthKnob, "uni_w");
    bindSlider (noiseKnob, "noise");
    bindSlider (velAmpKnob, "vel_amp");
    bindSlider (velCutKnob, "vel_cut");
    noiseKnob.slider.setTooltip ("White noise blended in pre-filter - transient and air");
    velAmpKnob.slider.setTooltip ("How much velocity drives loudness");
    velCutKnob.slider.setTooltip ("Soft hits close the filter - expressive keys");

    bindComboBox (delayTime, "dly_div");
    bindSlider (chorusKnob, "cho");
    bindSlider (stereoKnob, "width");
    bindSlider (feedbackKnob, "dly_fb");
    bindSlider (delayKnob, "dly_mix");
    bindSlider (sizeKnob, "rev_size");
    bindSlider (reverbKnob, "rev_mix");
    chorusKnob.slider.setTooltip ("Analog-style chorus - instant width and lushness");
    stereoKnob.slider.setTooltip ("Mid/Side stereo widener");
    delayKnob.slider.setTooltip ("Tempo-synced ping-pong delay level");
    reverbKnob.slider.setTooltip ("Plate-style reverb level");

    bindComboBox (filterType, "f_type");
    bindSlider (cutoffKnob, "f_cut");
    bindSlider (resKnob, "f_res");
    bindSlider (driveKnob, "f_drive");
    bindSlider (keyKnob, "f_key");

    // Builds "a_atk" to "a_rel" for the amp envelope and "m_atk" to "m_rel" for the mod envelope,
    // in the A, D, S, R order of ampKnobs and modKnobs.
    static const char* const envelopeSuffixes[] { "_atk", "_dec", "_sus", "_rel" };

    for (int i = 0; i < 4; ++i)
        bindSlider (ampKnobs[i], juce::String ("a") + envelopeSuffixes[i]);

    for (int i = 0; i < 4; ++i)
        bindSlider (modKnobs[i], juce::String ("m") + envelopeSuffixes[i]);

    subKnob.slider.setTooltip ("Sine sub-oscillator one octave below");
    voicesKnob.slider.setTooltip ("Stacked voices per note - 7 for huge leads");
    detuneKnob.slider.setTooltip ("Detune spread between unison voices");
    unisonWidthKnob.slider.setTooltip ("Stereo spread of the unison voices");
    cutoffKnob.slider.setTooltip ("Filter cutoff - modulate it from Mod Routing");
    resKnob.slider.setTooltip ("Filter resonance");
    driveKnob.slider.setTooltip ("Analog-style drive into the ladder filter");
    keyKnob.slider.setTooltip ("Cutoff follows the note pitch");

    for (auto& knob : modKnobs)
        knob.slider.setTooltip ("Mod envelope: does nothing until Env-Pos or Env-Cut is raised in Mod Routing");

    bindComboBox (lfoShape, "lfo_shape");
    bindComboBox (lfoDivision, "lfo_div");

    // SYNC and MONO latch like the power buttons, and their attachments go into dedicated members
    // rather than the vectors.
    syncButton.setClickingTogglesState (true);
    syncButton.setTooltip ("Lock the LFO to the host tempo and grid - wobbles land on the beat");
    syncAttachment = bindButton (syncButton, "lfo_sync");
    addAndMakeVisible (syncButton);

    bindSlider (rateKnob, "lfo_rate");
    bindSlider (glideKnob, "glide");
    glideKnob.slider.setTooltip ("Pitch slide between notes (pairs with MONO for bass lines)");

    monoButton.setClickingTogglesState (true);
    monoButton.setTooltip ("Single voice with glide - bass mode");
    monoAttachment = bindButton (monoButton, "mono");
    addAndMakeVisible (monoButton);

    bindSlider (envPosKnob, "md_ep");
    bindSlider (envCutKnob, "md_ec");
    bindSlider (lfoPosKnob, "md_lp");
    bindSlider (lfoCutKnob, "md_lc");
    bindSlider (gritKnob, "grit");
    bindSlider (gainKnob, "gain");
    envPosKnob.slider.setTooltip ("Mod envelope morphs the wavetable position");
    envCutKnob.slider.setTooltip ("Mod envelope opens/closes the filter");
    lfoPosKnob.slider.setTooltip ("LFO morphs the wavetable position");
    lfoCutKnob.slider.setTooltip ("LFO moves the filter - wobble lives here");

    setUpHeaderControls();

    // Right-justified, so the text ends at the link's right edge; FooterLink's textEndInset then
    // shifts the drawing left, clear of the corner resizer.
    linkButton.setFont (uiFont (10.0f, false), false, juce::Justification::centredRight);
    linkButton.setColour (juce::HyperlinkButton::textColourId, ThemePalette::accent.withAlpha (0.78f));
    addAndMakeVisible (linkButton);

    // Middle C is labelled C3 on the on-screen keyboard.
    keyboard.setOctaveForMiddleC (3);
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xFF1A1113));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (0xFF050303));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, ThemePalette::line5);
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, ThemePalette::accent.withAlpha (0.35f));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, ThemePalette::accent.withAlpha (0.7f));
    keyboard.setColour (juce::MidiKeyboardComponent::textLabelColourId, ThemePalette::dim);
    // A fully transparent shadow colour leaves the keyboard without a visible shadow.
    keyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, juce::Colour (0x00000000));
    addAndMakeVisible (keyboard);

    addAndMakeVisible (meter);
    addAndMakeVisible (viz);

    // Every child built its text boxes and selector labels before it had this parent, from
    // JUCE's default look and feel; rebuilt now, they take the palette's colours (a knob's
    // typed-value field included) and the selectors' font.
    sendLookAndFeelChange();

    // Read before the limits go in: installing them lays the window out, and every layout
    // writes the current size back into the state. Clamped at both ends because setSize
    // does not go through the limits.
    const auto& state = processorRef.apvts.state;
    // Missing properties fall back to the default size. A stored 3000 x 500, for example, opens at
    // 2400 x 764.
    const auto width = juce::jlimit (minimumWidth, maximumWidth, (int) state.getProperty ("uiW", defaultWidth));
    const auto height = juce::jlimit (minimumHeight, maximumHeight, (int) state.getProperty ("uiH", defaultHeight));

    setResizable (true, true);
    setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    setSize (width, height);

    // Started last, once every member the callback touches exists and the window has its size.
    startTimerHz (30);
}

VantorSynthEditor::~VantorSynthEditor()
{
    // clickToView is declared after oscTable, so it is destroyed first. Removing the listeners
    // here keeps each box from holding a pointer to a destroyed listener.
    for (int i = 0; i < 2; ++i)
        oscTable[i].removeMouseListener (&clickToView[i]);

    // Detaches the window from lookAndFeel, which as a member is destroyed together with the
    // window.
    setLookAndFeel (nullptr);
}

void VantorSynthEditor::timerCallback()
{
    constexpr auto twoPi = juce::MathConstants<float>::twoPi;

    // The wavetable display is repainted on every tick, whether or not anything changed.
    display.repaint();

    // Relaxed loads: each value is read on its own and only displayed, so no ordering between them
    // is needed.
    const auto outputLevel = processorRef.outputLevel.load (std::memory_order_relaxed);
    const auto blockPeakL = processorRef.peakL.load (std::memory_order_relaxed);
    const auto blockPeakR = processorRef.peakR.load (std::memory_order_relaxed);

    // The phases are angles: wrapped, they draw the same picture and never lose precision.
    viz.level = juce::jlimit (0.0f, 1.0f, 2.0f * outputLevel);
    viz.peakL = juce::jlimit (0.0f, 1.0f, blockPeakL);
    viz.peakR = juce::jlimit (0.0f, 1.0f, blockPeakR);
    // The phase advances 0.02 rad per tick in silence, about 0.6 rad per second at 30 Hz, and
    // faster as the output gets louder.
    viz.phase = std::fmod (viz.phase + outputLevel * 0.25f + 0.02f, twoPi);
    viz.repaint();

    // Peaks fall 18% per tick unless a louder block arrives, down to about 0.3% within a second at
    // 30 Hz. The hold markers decay to about 86% per second and are never below the peaks.
    meter.peakL = juce::jmax (meter.peakL * 0.82f, blockPeakL);
    meter.peakR = juce::jmax (meter.peakR * 0.82f, blockPeakR);
    meter.holdL = juce::jmax (meter.holdL * 0.995f, meter.peakL);
    meter.holdR = juce::jmax (meter.holdR * 0.995f, meter.peakR);
    meter.repaint();

    // The header glow saturates at an output level of 0.4, and its phase advances like the
    // visualiser's; only the header rectangle is repainted.
    headerGlow = juce::jlimit (0.0f, 1.0f, 2.5f * outputLevel);
    headerPhase = std::fmod (headerPhase + headerGlow * 0.12f + 0.025f, twoPi);
    repaint (headerArea);

    // The text is set only when it differs, so the button is not repainted on every tick.
    if (abButton.getButtonText() != abLetter())
        abButton.setButtonText (abLetter());

    const auto& parameters = processorRef.telemetry;
    const auto synced = load (parameters.lfo[0].sync) > 0.5f;

    // Compared with the current state so that setEnabledLook runs only when sync changes. The rate
    // knob is live when the LFO runs free, and the division selector only when it is synced.
    if (rateKnob.isEnabled() == synced)
        setEnabledLook (rateKnob, ! synced, 0.35f);

    if (lfoDivision.isEnabled() != synced)
        setEnabledLook (lfoDivision, synced, 0.4f);

    for (int i = 0; i < 2; ++i)
    {
        // As with sync, any value above 0.5 counts as on.
        const auto on = load (parameters.oscOn[i]) > 0.5f;

        // The position knob's state is checked for the whole group, which is switched together
        // below.
        if (oscPos[i].isEnabled() != on)
        {
            for (auto* knob : { &oscPos[i], &oscSemi[i], &oscFine[i], &oscLevel[i] })
                setEnabledLook (*knob, on, 0.35f);

            setEnabledLook (oscTable[i], on, 0.5f);
        }
    }
}
