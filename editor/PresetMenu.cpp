/*
 * Walks the factory presets in bank order, each bank claiming the next count of them as its own
 * sub-menu.
 */
#include "editor/PresetMenu.h"

#include "presets/PresetBank.h"

juce::PopupMenu buildPresetMenu (int currentPreset)
{
    const auto& presets = getFactoryPresets();
    const auto numPresets = static_cast<int> (presets.size());
    juce::PopupMenu menu;
    int start = 0;

    for (const auto& bank : getPresetBanks())
    {
        juce::PopupMenu bankMenu;

        // Stops at the list's end, so banks whose counts run past it come out short or empty.
        for (int index = start; index - start < bank.count && index < numPresets; ++index)
            bankMenu.addItem (index + 1, presets[static_cast<size_t> (index)].name, true, index == currentPreset);

        menu.addSubMenu (bank.name, bankMenu, true);
        start += bank.count;
    }

    return menu;
}
