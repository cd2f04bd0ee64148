/*
 * Builds and paints the modulation pages of the wavetable view. makeMatrixControls creates six
 * source, target and amount rows bound to the mm0_ to mm5_ parameters, plus LFO 2's rate, shape,
 * division and sync controls. All of them are added hidden, so the view's layout decides which to
 * show and where. The paint functions draw only headings, column captions and a divider, at fixed
 * pixel positions.
 */
#include "editor/WavetableView.h"

#include "editor/Fonts.h"
#include "editor/ParameterChoices.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"

namespace
{
    // Draws the shared page heading: a bold kerned title on top and a dim monospaced subtitle
    // below it, both at x = 14.
    void paintPageTitle (juce::Graphics& g, const juce::String& title, const juce::String& subtitle)
    {
        g.setFont (uiFont (11.0f, true).withExtraKerningFactor (0.16f));
        g.setColour (ThemePalette::text.withAlpha (0.9f));
        g.drawText (title, 14, 8, 240, 16, juce::Justification::centredLeft, true);

        g.setFont (monoFont (9.5f));
        g.setColour (ThemePalette::dim);
        g.drawText (subtitle, 14, 24, 280, 12, juce::Justification::centredLeft, true);
    }
}

void WavetableView::makeMatrixControls()
{
    using Apvts = juce::AudioProcessorValueTreeState;
    auto& apvts = processor.apvts;

    for (int k = 0; k < 6; ++k)
    {
        // For example, k = 2 gives mm2_, so this row binds mm2_src, mm2_dst and mm2_amt.
        const auto prefix = "mm" + juce::String (k) + "_";

        // The items go in before the attachment below is made, because the attachment selects the
        // item for the parameter's current value when it is created.
        matrixSource[k].addItemList (parameterChoices (apvts, prefix + "src"), 1);
        matrixTarget[k].addItemList (parameterChoices (apvts, prefix + "dst"), 1);
        // addChildComponent adds the control hidden; it shows only once something makes it
        // visible.
        addChildComponent (matrixSource[k]);
        addChildComponent (matrixTarget[k]);

        auto& amount = matrixAmount[k];
        amount.setSliderStyle (juce::Slider::LinearHorizontal);
        amount.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 16);
        amount.setColour (juce::Slider::thumbColourId, ThemePalette::accent);
        amount.setColour (juce::Slider::trackColourId, ThemePalette::red.withAlpha (0.5f));
        amount.setColour (juce::Slider::backgroundColourId, ThemePalette::control);
        addChildComponent (amount);

        // The attachments live in vectors for the view's lifetime. Each refers to its control, so
        // it must be destroyed before that control.
        matrixComboAttachments.push_back (std::make_unique<Apvts::ComboBoxAttachment> (apvts, prefix + "src", matrixSource[k]));
        matrixComboAttachments.push_back (std::make_unique<Apvts::ComboBoxAttachment> (apvts, prefix + "dst", matrixTarget[k]));
        matrixSliderAttachments.push_back (std::make_unique<Apvts::SliderAttachment> (apvts, prefix + "amt", amount));
    }

    lfo2Rate.setSliderStyle (juce::Slider::LinearHorizontal);
    lfo2Rate.setTextBoxStyle (juce::Slider::TextBoxRight, false, 68, 16);
    lfo2Rate.setColour (juce::Slider::thumbColourId, ThemePalette::red);
    lfo2Rate.setColour (juce::Slider::trackColourId, ThemePalette::red.withAlpha (0.5f));
    lfo2Rate.setColour (juce::Slider::backgroundColourId, ThemePalette::control);
    addChildComponent (lfo2Rate);

    lfo2Shape.addItemList (parameterChoices (apvts, "lfo2_shape"), 1);
    addChildComponent (lfo2Shape);
    lfo2Division.addItemList (parameterChoices (apvts, "lfo2_div"), 1);
    addChildComponent (lfo2Division);

    // Clicking flips the button's own state, which the button attachment writes to lfo2_sync.
    lfo2Sync.setClickingTogglesState (true);
    addChildComponent (lfo2Sync);

    // LFO 2's rate and selectors share the matrix vectors; only the sync button has its own
    // attachment member.
    matrixSliderAttachments.push_back (std::make_unique<Apvts::SliderAttachment> (apvts, "lfo2_rate", lfo2Rate));
    matrixComboAttachments.push_back (std::make_unique<Apvts::ComboBoxAttachment> (apvts, "lfo2_shape", lfo2Shape));
    matrixComboAttachments.push_back (std::make_unique<Apvts::ComboBoxAttachment> (apvts, "lfo2_div", lfo2Division));
    lfo2SyncAttachment = std::make_unique<Apvts::ButtonAttachment> (apvts, "lfo2_sync", lfo2Sync);
}

void WavetableView::paintModHeader (juce::Graphics& g)
{
    paintPageTitle (g, "MODULATORS", "drag the nodes - double-click resets");
}

void WavetableView::paintMatrixPage (juce::Graphics& g)
{
    paintPageTitle (g, "MOD MATRIX", "6 slots: source -> target -> amount");

    const auto captionFont = uiFont (9.5f, true).withExtraKerningFactor (0.16f);
    g.setFont (captionFont);
    g.setColour (ThemePalette::dim);
    // The column captions sit at fixed x positions 24, 148 and 272, 124 px apart.
    g.drawText ("SOURCE", 24, 46, 118, 12, juce::Justification::centredLeft, true);
    g.drawText ("TARGET", 148, 46, 118, 12, juce::Justification::centredLeft, true);
    g.drawText ("AMOUNT", 272, 46, 140, 12, juce::Justification::centredLeft, true);

    g.setColour (ThemePalette::line5);
    // A divider at y = 312 separates the matrix rows from the LFO 2 section, whose caption sits
    // below it at y = 326.
    g.drawHorizontalLine (312, 14.0f, (float) getWidth() - 14.0f);

    g.setColour (ThemePalette::accent.withAlpha (0.85f));
    g.drawText ("LFO 2", 24, 326, 60, 14, juce::Justification::centredLeft, true);
}
