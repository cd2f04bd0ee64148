#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/CoreViz.h"
#include "editor/IconButton.h"
#include "editor/LabeledKnob.h"
#include "editor/OutMeter.h"
#include "editor/ThemePalette.h"
#include "editor/VantorLookAndFeel.h"
#include "editor/WavetableView.h"

#include <functional>
#include <memory>
#include <vector>

class VantorSynthProcessor;

// The plug-in's window. Members are declared in the order they must be built: the attachments
// come after the controls they bind, so they go first when the window closes. The controls are
// public so that tests can work them as a user or a host would.
class VantorSynthEditor : public juce::AudioProcessorEditor,
                          public juce::Timer
{
public:
    explicit VantorSynthEditor (VantorSynthProcessor& processorToEdit);
    ~VantorSynthEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    void drawHeader (juce::Graphics& g);
    void drawPanel (juce::Graphics& g, juce::Rectangle<int> panel, const juce::String& title);

    // Applies factory preset `index` and shows its name in the header.
    void applyPreset (int index);

    // Opens the factory presets by bank at the PRESETS button; a chosen one is applied.
    void showPresetMenu();

    // The A/B button's letter for the processor's current slot.
    const char* abLetter() const;

    static constexpr int defaultWidth = 1240, defaultHeight = 830;
    static constexpr int minimumWidth = 1150, minimumHeight = 764;
    static constexpr int maximumWidth = 2400, maximumHeight = 1600;

    enum PanelIndex
    {
        osc1Panel = 0, osc2Panel, subUnisonPanel, touchNoisePanel, filterPanel,
        ampEnvelopePanel, modEnvelopePanel, lfoGlidePanel, modRoutingPanel, fxMasterPanel,
        numPanels
    };

    static const char* const panelTitles[numPanels];

    // Forwards every mouse press on a component (and, added with nested children, on any of its
    // children) to one callback.
    struct ClickToView : public juce::MouseListener
    {
        std::function<void()> onClick;

        void mouseDown (const juce::MouseEvent&) override
        {
            if (onClick)
                onClick();
        }
    };

    // The footer's web link. JUCE keeps the window's corner resizer on top of the footer's right
    // end, so the right-justified text stops short of it: a click on the text follows the link
    // instead of starting a resize.
    struct FooterLink : public juce::HyperlinkButton
    {
        using juce::HyperlinkButton::HyperlinkButton;

        int textEndInset = 0;  // between the text's right end and the link's right edge

        void paintButton (juce::Graphics& g, bool highlighted, bool down) override
        {
            g.setOrigin ({ -textEndInset, 0 });
            juce::HyperlinkButton::paintButton (g, highlighted, down);
        }
    };

    // JUCE 7's editor places its corner resizer as a square of this size in the bottom right.
    static constexpr int cornerResizerSize = 18;

    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    VantorSynthProcessor& processorRef;
    VantorLookAndFeel lookAndFeel;
    juce::TooltipWindow tooltipWindow { this, 500 };
    WavetableView display;

    IconButton oscPower[2] { { IconButton::power, ThemePalette::accent }, { IconButton::power, ThemePalette::accent } };
    juce::ComboBox oscTable[2];

    LabeledKnob oscPos[2] { { "Pos", ThemePalette::accent }, { "Pos", ThemePalette::accent } };
    LabeledKnob oscSemi[2] { { "Semi", ThemePalette::accent }, { "Semi", ThemePalette::accent } };
    LabeledKnob oscFine[2] { { "Fine", ThemePalette::accent }, { "Fine", ThemePalette::accent } };
    LabeledKnob oscLevel[2] { { "Level", ThemePalette::accent }, { "Level", ThemePalette::accent } };
    LabeledKnob subKnob { "Sub", ThemePalette::red };
    LabeledKnob voicesKnob { "Voices", ThemePalette::red };
    LabeledKnob detuneKnob { "Detune", ThemePalette::red };
    LabeledKnob unisonWidthKnob { "Width", ThemePalette::red };
    LabeledKnob noiseKnob { "Noise", ThemePalette::red };
    LabeledKnob velAmpKnob { "Vel-Amp", ThemePalette::accent };
    LabeledKnob velCutKnob { "Vel-Cut", ThemePalette::accent };
    juce::ComboBox delayTime;
    LabeledKnob chorusKnob { "Chorus", ThemePalette::red };
    LabeledKnob stereoKnob { "Stereo", ThemePalette::red };
    LabeledKnob feedbackKnob { "Feedbk", ThemePalette::accent };
    LabeledKnob delayKnob { "Delay", ThemePalette::accent };
    LabeledKnob sizeKnob { "Size", ThemePalette::red };
    LabeledKnob reverbKnob { "Reverb", ThemePalette::red };
    juce::ComboBox filterType;
    LabeledKnob cutoffKnob { "Cutoff", ThemePalette::accent };
    LabeledKnob resKnob { "Res", ThemePalette::accent };
    LabeledKnob driveKnob { "Drive", ThemePalette::orange };
    LabeledKnob keyKnob { "Key", ThemePalette::red };
    LabeledKnob ampKnobs[4] { { "A", ThemePalette::accent }, { "D", ThemePalette::accent },
                              { "S", ThemePalette::accent }, { "R", ThemePalette::accent } };
    LabeledKnob modKnobs[4] { { "A", ThemePalette::red }, { "D", ThemePalette::red },
                              { "S", ThemePalette::red }, { "R", ThemePalette::red } };
    juce::ComboBox lfoShape;
    juce::ComboBox lfoDivision;
    juce::TextButton syncButton { "SYNC" };
    LabeledKnob rateKnob { "Rate", ThemePalette::red };
    LabeledKnob glideKnob { "Glide", ThemePalette::text };
    juce::TextButton monoButton { "MONO" };
    LabeledKnob envPosKnob { "Env-Pos", ThemePalette::accent };
    LabeledKnob envCutKnob { "Env-Cut", ThemePalette::accent };
    LabeledKnob lfoPosKnob { "LFO-Pos", ThemePalette::red };
    LabeledKnob lfoCutKnob { "LFO-Cut", ThemePalette::red };
    LabeledKnob gritKnob { "Grit", ThemePalette::orange };
    LabeledKnob gainKnob { "Gain", ThemePalette::text };

    juce::TextButton presetsButton { "PRESETS" };
    juce::TextButton abButton { "A" };
    juce::TextButton copyButton { "COPY" };
    juce::TextButton prevButton { "<" };
    juce::TextButton nextButton { ">" };
    juce::Label presetLabel;
    int currentPreset = 0;
    FooterLink linkButton;

    OutMeter meter;
    CoreViz viz;

    juce::MidiKeyboardComponent keyboard;

    std::vector<std::unique_ptr<SliderAttachment>> sliderAttachments;
    std::vector<std::unique_ptr<ComboBoxAttachment>> comboAttachments;
    std::unique_ptr<ButtonAttachment> monoAttachment;
    std::unique_ptr<ButtonAttachment> syncAttachment;
    std::unique_ptr<ButtonAttachment> oscOnAttachments[2];

    ClickToView clickToView[2];

    juce::Rectangle<int> headerArea;
    juce::Rectangle<int> footerArea;
    juce::Rectangle<int> panelAreas[numPanels];

    float headerGlow = 0.0f;
    float headerPhase = 0.0f;

private:
    juce::Path headerArc;  // reused by every header paint

    void setUpHeaderControls();
    void bindSlider (LabeledKnob& knob, const juce::String& parameterID);
    void bindComboBox (juce::ComboBox& box, const juce::String& parameterID);
    std::unique_ptr<ButtonAttachment> bindButton (juce::Button& button, const juce::String& parameterID);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantorSynthEditor)
};
