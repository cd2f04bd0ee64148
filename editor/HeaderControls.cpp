#include "editor/VantorSynthEditor.h"

#include "editor/Fonts.h"
#include "editor/PresetMenu.h"
#include "engine/VantorSynthProcessor.h"
#include "presets/FactoryPreset.h"
#include "presets/PresetApplication.h"

#include <cmath>

namespace
{
    // A saved state may carry any value under "presetIdx": clamp it while it is still a
    // double, so that a huge or non-finite number cannot overflow the integer.
    int restoredPresetIndex (const juce::var& stored, int lastIndex)
    {
        const auto value = static_cast<double> (stored);

        if (std::isnan (value))
            return 0;

        return static_cast<int> (juce::jlimit (0.0, static_cast<double> (lastIndex), value));
    }
}

void VantorSynthEditor::setUpHeaderControls()
{
    const auto& presets = getFactoryPresets();
    const auto numPresets = static_cast<int> (presets.size());

    presetsButton.setTooltip ("Factory presets by genre");
    presetsButton.onClick = [this] { showPresetMenu(); };
    addAndMakeVisible (presetsButton);

    presetLabel.setFont (monoFont (10.5f));
    presetLabel.setJustificationType (juce::Justification::centred);
    presetLabel.setColour (juce::Label::textColourId, ThemePalette::accent.brighter (0.3f));
    presetLabel.setColour (juce::Label::backgroundColourId, ThemePalette::control);
    presetLabel.setEditable (false);

    // The state may name a preset other than the one at its index (an older table, or a
    // host's edit); the label shows the stored name as it is.
    const auto state = processorRef.apvts.state;
    currentPreset = restoredPresetIndex (state.getProperty ("presetIdx", 0), numPresets - 1);
    presetLabel.setText (state.hasProperty ("presetName") ? state["presetName"].toString()
                                                          : juce::String (presets[static_cast<size_t> (currentPreset)].name),
                         juce::dontSendNotification);
    addAndMakeVisible (presetLabel);

    prevButton.setTooltip ("Previous preset");
    prevButton.onClick = [this, numPresets] { applyPreset ((currentPreset + numPresets - 1) % numPresets); };
    addAndMakeVisible (prevButton);

    nextButton.setTooltip ("Next preset");
    nextButton.onClick = [this, numPresets] { applyPreset ((currentPreset + 1) % numPresets); };
    addAndMakeVisible (nextButton);

    abButton.setTooltip ("Toggle A/B snapshot");
    abButton.setButtonText (abLetter());
    abButton.onClick = [this]
    {
        processorRef.toggleAB();
        abButton.setButtonText (abLetter());
    };
    addAndMakeVisible (abButton);

    copyButton.setTooltip ("Copy current settings to the other slot");
    copyButton.onClick = [this] { processorRef.copyToOther(); };
    addAndMakeVisible (copyButton);
}

const char* VantorSynthEditor::abLetter() const
{
    return processorRef.isB ? "B" : "A";
}

void VantorSynthEditor::showPresetMenu()
{
    auto menu = buildPresetMenu (currentPreset);

    // A menu does not take its target button's look and feel; without this it would show
    // JUCE's default colours. Its sub-menus take it from their parent menu.
    menu.setLookAndFeel (&lookAndFeel);

    // The menu stays open when the host closes the window under it (its tie to the button
    // does not notice the button going), so a choice made afterwards must find the editor
    // gone instead of calling into freed memory.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (presetsButton),
                        [editor = juce::Component::SafePointer<VantorSynthEditor> (this)] (int chosenId)
                        {
                            if (editor != nullptr && chosenId > 0)
                                editor->applyPreset (chosenId - 1);
                        });
}

void VantorSynthEditor::applyPreset (int index)
{
    if (! applyFactoryPreset (processorRef, index))
        return;

    currentPreset = index;
    presetLabel.setText (getFactoryPresets()[static_cast<size_t> (index)].name, juce::dontSendNotification);
}
