#include "editor/VantorSynthEditor.h"

#include "editor/Fonts.h"
#include "engine/VantorSynthProcessor.h"

void VantorSynthEditor::setUpHeaderControls()
{
    presetsButton.setTooltip ("Factory presets by genre");
    presetsButton.onClick = [] {};
    addAndMakeVisible (presetsButton);

    presetLabel.setFont (monoFont (10.5f));
    presetLabel.setJustificationType (juce::Justification::centred);
    presetLabel.setColour (juce::Label::textColourId, ThemePalette::accent.brighter (0.3f));
    presetLabel.setColour (juce::Label::backgroundColourId, ThemePalette::control);
    presetLabel.setEditable (false);
    presetLabel.setText ({}, juce::dontSendNotification);
    addAndMakeVisible (presetLabel);

    prevButton.setTooltip ("Previous preset");
    prevButton.onClick = [] {};
    addAndMakeVisible (prevButton);

    nextButton.setTooltip ("Next preset");
    nextButton.onClick = [] {};
    addAndMakeVisible (nextButton);

    abButton.setTooltip ("Toggle A/B snapshot");
    abButton.setButtonText (processorRef.isB ? "B" : "A");
    abButton.onClick = [] {};
    addAndMakeVisible (abButton);

    copyButton.setTooltip ("Copy current settings to the other slot");
    copyButton.onClick = [] {};
    addAndMakeVisible (copyButton);
}

void VantorSynthEditor::applyPreset (int) {}
