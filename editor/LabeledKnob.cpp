/*
 * Builds a control with a caption over a knob. The constructor styles the owned slider as a rotary
 * drag, with an editable value box below it drawn in the dim theme colour and given no outline or
 * fill. paint writes the caption in upper case in a strip at the top, and resized gives the slider
 * everything under that strip.
 */
#include "editor/LabeledKnob.h"

#include "editor/Fonts.h"
#include "editor/ThemePalette.h"

LabeledKnob::LabeledKnob (const juce::String& captionText, juce::Colour colour)
    : caption (captionText)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The value box is 74 x 15 px and not read-only, so a value can be typed in.
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 74, 15);
    slider.setColour (juce::Slider::thumbColourId, colour);
    slider.setColour (juce::Slider::textBoxTextColourId, ThemePalette::dim);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (slider);
}

void LabeledKnob::paint (juce::Graphics& g)
{
    g.setFont (uiFont (9.5f, true).withExtraKerningFactor (0.16f));
    g.setColour (ThemePalette::dim);
    // The strip's height is capped at the component's height, so a component shorter than 13 px
    // still draws its caption inside itself.
    g.drawText (caption.toUpperCase(), 0, 0, getWidth(), juce::jmin (13, getHeight()),
                juce::Justification::centred, true);
}

void LabeledKnob::resized()
{
    // The caption strip is 13 px and the knob starts at 12: they share a row on purpose.
    slider.setBounds (getLocalBounds().withTrimmedTop (juce::jmin (12, getHeight())));
}
