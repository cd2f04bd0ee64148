/*
 * Holds the factory bank table and the settings each bank shares. getBankFlavour adds up bank
 * counts in table order to find the bank holding an index, then looks up that bank's settings by
 * name. The counts total 145.
 */
#include "presets/PresetBank.h"

#include <map>

const std::vector<PresetBank>& getPresetBanks()
{
    static const std::vector<PresetBank> banks {
        { "Essentials", 15 },
        { "Dubstep", 25 },
        { "Moombahton", 15 },
        { "Jungle Terror", 15 },
        { "EDM", 20 },
        { "Rap & Trap", 15 },
        { "Keys", 15 },
        { "Warped", 15 },
        { "FX", 10 },
    };

    return banks;
}

const PresetValueList& getBankFlavour (int presetIndex)
{
    // Values are in plain parameter units; presetAssignments converts them. A bank name missing
    // from this map gets the empty list.
    static const std::map<juce::String, PresetValueList> flavours {
        { "Essentials", { { "rev_mix", 12 }, { "rev_size", 40 } } },
        { "Dubstep", { { "rev_mix", 6 }, { "width", 10 } } },
        { "Moombahton", { { "rev_mix", 14 }, { "dly_mix", 12 }, { "dly_div", 4 }, { "cho", 8 } } },
        { "Jungle Terror", { { "rev_mix", 12 }, { "dly_mix", 8 }, { "dly_div", 1 } } },
        { "EDM", { { "rev_mix", 20 }, { "rev_size", 55 }, { "dly_mix", 16 }, { "dly_div", 4 }, { "cho", 15 }, { "width", 25 } } },
        { "Rap & Trap", { { "rev_mix", 12 }, { "cho", 6 } } },
        { "Keys", { { "cho", 20 }, { "rev_mix", 16 }, { "rev_size", 45 }, { "width", 15 }, { "vel_amp", 85 } } },
        { "Warped", { { "rev_mix", 12 }, { "cho", 8 } } },
        { "FX", { { "rev_mix", 22 }, { "rev_size", 60 } } },
    };
    // Static, so the returned reference stays valid after the call.
    static const PresetValueList none;

    int end = 0;

    for (const auto& bank : getPresetBanks())
    {
        end += bank.count;

        // Index 14 falls in Essentials (end 15). Index 15 falls in Dubstep (end 40). A negative
        // index also lands in Essentials.
        if (end > presetIndex)
        {
            const auto found = flavours.find (bank.name);
            return found != flavours.end() ? found->second : none;
        }
    }

    // Reached for index 145 and above.
    return none;
}
