/*
 * Checks the factory preset table and the bank flavour lookup against fixed expectations. The
 * table holds 145 presets in nine banks, each preset a name and an ordered list of ID and value
 * pairs. The tests compare names and bank counts, then run ruleBreaks on each list, which gathers
 * every broken rule as text so one run reports all of them. Helpers find a preset by name, a value
 * by ID, and the bank of a preset index from the cumulative bank counts. Later tests pin per-ID
 * naming counts, extreme values and the exact pairs of chosen presets.
 */
#include <gtest/gtest.h>

#include "engine/VantorSynthProcessor.h"
#include "presets/PresetBank.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace
{
// Expected names per bank, in table order. Bank sizes 15, 25, 15, 15, 20, 15, 15, 15 and 10 add up
// to 145, so the banks start at indices 0, 15, 40, 55, 70, 90, 105, 120 and 135.
const std::vector<std::vector<const char*>> namesByBank {
    { "Init", "Growl Bass", "Wobble 1/4", "Neuro 1/8T", "Acid Line", "Vowel Talk", "Hoover Rave", "Sync Lead",
      "Dark Pad", "Bell Keys", "Super Lead", "Deep Sub", "Pluck", "PWM Strings", "Fold Bell" },
    { "Growler A", "Growler O-U", "Wob 1/2", "Wob 1/8", "Wob Triplet", "Machine Gun 1/32", "Square Chop 1/4",
      "Talking Robot", "Yoi Snap", "Screech Lead", "Metal Growl", "Sub Drop", "Random Vowels", "Laser Bass",
      "Grime Stab", "Riddim Gate", "Riddim Snarl", "Deep Wub", "Formant Wow", "Throat Bass", "Dirty Sub",
      "Hollow Wob", "Static Shock", "Tearer", "140 Roller" },
    { "Air Horn", "Dutch Squeal", "Dembow Bass", "Moomba Lead", "Perreo Pluck", "Festival Horn", "Bounce Bass",
      "Vocal Chop", "Whistle Lead", "Reggaeton Keys", "Isla Pad", "Brass Stab", "Siren Lead", "Tribal Flute",
      "Low Rumble" },
    { "Jungle Stab", "Terror Lead", "Tribal Zap", "Monkey Shout", "Whistle Trill", "Rainforest S&H", "Punch Stab",
      "Air Raid", "Jungle Perc", "Machete", "Voodoo Talk", "Shrill Riff", "Bird Call", "War Drums Bass",
      "Amazonia" },
    { "Big Room Saw", "Prog Super", "Anthem Chord", "Future Stab", "Melodic Pluck", "Grand Keys", "Big Pluck",
      "Festival Lead", "Euphoria Pad", "EDM Drop Bass", "Pump Bass", "Arp Sparkle", "Sidechain Pad", "Neon Lead",
      "Bounce House", "Trance Gate", "Hands Up Lead", "Deep House Bass", "Organ House", "Neuro Reese" },
    { "808 Long", "808 Short", "808 Distorted", "808 Growl", "Trap Bell", "Dark Keys", "Whistle Trap",
      "Plucked Nylon", "Choir Vowel", "Flute Drill", "Analog Brass", "Music Box", "Phonk Bass", "Slide Lead",
      "Night Pad" },
    { "EPiano Soft", "EPiano Drive", "Organ Full", "Organ Jazz", "Dream Keys", "Piano House", "Glass Keys",
      "Clav Funk", "Music Box II", "Lo-fi Keys", "String Machine", "Cinematic Keys", "Bell Tower",
      "Soft Sine Keys", "Organ Rock" },
    { "Sync Scream", "Formant Growl II", "Bend Pluck", "Mirror Pad", "Talking Wheel", "Evolver", "Random Stabs",
      "Acid Sync", "Formant Keys", "Sync Riser", "Wobble Warp", "Pan Weaver", "Vel Morph Bass", "Mirror Lead",
      "Deep Evolver" },
    { "Uplifter 4 Bars", "Downlifter", "Impact Sub", "Alarm", "Dial Bleeps", "Pseudo Noise", "Laser Gun",
      "Shrill Riser", "Sub Boom", "Robot Malfunction" },
};

// Runs parallel to namesByBank; ruleBreaks compares these strings to apply rules that hold only in
// one bank.
const std::vector<const char*> bankNames { "Essentials", "Dubstep", "Moombahton", "Jungle Terror", "EDM",
                                           "Rap & Trap", "Keys", "Warped", "FX" };

// A linear search by name. Names are checked to be distinct, so the first match is the only one. A
// missing name records a non-fatal failure and returns a static empty preset. Its empty list makes
// valueOf return nothing and size checks fail, so the test carries on.
const FactoryPreset& presetNamed (const juce::String& name)
{
    for (const auto& preset : getFactoryPresets())
        if (name == preset.name)
            return preset;

    ADD_FAILURE() << "no preset named " << name;
    static const FactoryPreset none { "", {} };
    return none;
}

// Returns the value of the first pair with that ID. An empty optional means the preset does not
// name the ID, and the tests compare against that directly.
std::optional<float> valueOf (const FactoryPreset& preset, const juce::String& id)
{
    for (const auto& [pairId, value] : preset.values)
        if (pairId == id)
            return value;
    return std::nullopt;
}

// Adds bank counts until the running end passes the index. For index 15, bank 0 ends at 15, which
// is not past it, then bank 1 ends at 40, so it returns 1. An index of 145 or more passes no bank
// and gets -1.
int bankIndexOf (int presetIndex)
{
    int end = 0;
    for (size_t bank = 0; bank < getPresetBanks().size(); ++bank)
    {
        end += getPresetBanks()[bank].count;
        if (end > presetIndex)
            return static_cast<int> (bank);
    }
    return -1;
}

// How many presets may name each ID; an ID missing here may not be named at all.
const std::map<juce::String, int> presetsNaming {
    { "o1_table", 110 }, { "o1_pos", 144 }, { "o1_level", 144 }, { "o1_semi", 22 }, { "o1_warpm", 11 }, { "o1_warp", 11 },
    { "o2_table", 27 }, { "o2_pos", 27 }, { "o2_level", 27 }, { "o2_semi", 12 }, { "o2_fine", 1 },
    { "sub", 47 }, { "noise", 5 }, { "vel_amp", 9 }, { "vel_cut", 5 },
    { "uni_n", 36 }, { "uni_det", 36 }, { "uni_w", 18 },
    { "f_type", 12 }, { "f_cut", 121 }, { "f_res", 45 }, { "f_drive", 15 }, { "f_key", 2 },
    { "a_atk", 26 }, { "a_dec", 56 }, { "a_sus", 64 }, { "a_rel", 43 }, { "m_atk", 3 }, { "m_dec", 27 }, { "m_sus", 25 },
    { "lfo_rate", 29 }, { "lfo_shape", 23 }, { "lfo_sync", 21 }, { "lfo_div", 21 }, { "lfo2_rate", 5 }, { "lfo2_shape", 2 },
    { "md_ep", 12 }, { "md_ec", 16 }, { "md_lp", 29 }, { "md_lc", 21 },
    { "mm0_src", 15 }, { "mm0_dst", 15 }, { "mm0_amt", 15 }, { "mm1_src", 6 }, { "mm1_dst", 6 }, { "mm1_amt", 6 },
    { "glide", 30 }, { "mono", 69 }, { "grit", 72 }, { "gain", 144 }, { "cho", 12 }, { "width", 3 },
    { "dly_mix", 4 }, { "rev_mix", 21 }, { "rev_size", 6 },
};

// IDs that only make sense together: each group is named whole or not at all, in this order
// and side by side. `uni_w` may follow the unison pair but never stands without it.
const std::vector<std::vector<const char*>> groups {
    { "o2_table", "o2_pos", "o2_level" }, { "uni_n", "uni_det" }, { "lfo_sync", "lfo_div" },
    { "o1_warpm", "o1_warp" }, { "mm0_src", "mm0_dst", "mm0_amt" }, { "mm1_src", "mm1_dst", "mm1_amt" },
};

// IDs that the bank flavours set; a preset may name them only in the Keys or Warped bank.
const std::set<juce::String> bankSettingIds { "rev_mix", "rev_size", "dly_mix", "dly_div", "cho", "width", "vel_amp" };

// Warp, matrix and second-LFO IDs. The "mm" prefix catches both matrix slots but not the md_ IDs.
bool onlyInWarped (const juce::String& id)
{
    return id.startsWith ("o1_warp") || id.startsWith ("mm") || id.startsWith ("lfo2_");
}

// Every structural rule of the table, checked on one value list; returns what it breaks.
std::vector<std::string> ruleBreaks (VantorSynthProcessor& processor, int index)
{
    const auto& preset = getFactoryPresets()[static_cast<size_t> (index)];
    const auto& values = preset.values;
    // ruleBreaks is only called with indices below the table size, so bankIndexOf finds a bank
    // here.
    const juce::String bank = bankNames[static_cast<size_t> (bankIndexOf (index))];
    std::vector<std::string> breaks;
    // Rule breaks are collected rather than asserted, so one list reports every rule it breaks.
    auto fail = [&] (const juce::String& what) { breaks.push_back (what.toStdString()); };

    // A list must hold between 6 and 20 pairs inclusive; ListLengthsAndExtremeValues pins presets
    // at both ends of that range.
    if (values.size() < 6 || values.size() > 20)
        fail ("has " + juce::String (values.size()) + " pairs");
    // The checks below read ids[0] and ids.back(), so an empty list stops here.
    if (values.empty())
        return breaks;

    std::vector<juce::String> ids;
    for (const auto& pair : values)
        ids.push_back (pair.first);

    // A set drops duplicate IDs, so a smaller set means some ID appears twice.
    if (std::set<juce::String> (ids.begin(), ids.end()).size() != ids.size())
        fail ("names an ID twice");

    // The first oscillator leads (its table, when it is not the default one, then its
    // position and level); the output gain closes the list.
    const size_t lead = ids[0] == "o1_table" ? 1 : 0;
    // The size test comes first, so ids[lead + 1] is never read past the end. Growl Bass opens
    // with o1_table, o1_pos, o1_level (lead 1); Air Horn opens with o1_pos, o1_level (lead 0).
    if (ids.size() < lead + 2 || ids[lead] != "o1_pos" || ids[lead + 1] != "o1_level")
        fail ("does not start with [o1_table,] o1_pos, o1_level");
    if (ids.back() != "gain")
        fail ("does not end with gain");

    // Table 0 counts as the default, so naming it is a rule break.
    if (auto table = valueOf (preset, "o1_table"); table && *table == 0.0f)
        fail ("names the default table for oscillator 1");
    // Gain must be named, whole and in range: -8 passes, while -7.5 and -2 fail.
    if (auto gain = valueOf (preset, "gain"); ! gain || *gain != std::round (*gain) || *gain < -11.0f || *gain > -3.0f)
        fail ("gain is not a whole number of decibels from -11 to -3");

    for (const auto& group : groups)
    {
        // Only the position of the group's first ID matters; the run that starts there must be the
        // whole group.
        const auto first = std::find (ids.begin(), ids.end(), juce::String (group[0]));
        const bool any = std::any_of (group.begin(), group.end(), [&] (const char* id)
                                      { return std::find (ids.begin(), ids.end(), juce::String (id)) != ids.end(); });
        // A group with no member named is allowed.
        if (! any)
            continue;

        // First checks that group.size() IDs remain from first on, then compares them one by one.
        // Naming mm0_dst and mm0_amt without mm0_src fails because first is the end; naming all
        // three in another order fails in the loop.
        bool together = first != ids.end() && static_cast<size_t> (ids.end() - first) >= group.size();
        for (size_t k = 0; together && k < group.size(); ++k)
            together = *(first + static_cast<long> (k)) == group[k];
        if (! together)
            fail (juce::String ("splits the group starting with ") + group[0]);
    }

    // Together with the unison group rule, this means uni_w can only directly follow uni_n,
    // uni_det.
    const auto width = std::find (ids.begin(), ids.end(), juce::String ("uni_w"));
    if (width != ids.end() && (width == ids.begin() || *(width - 1) != "uni_det"))
        fail ("names uni_w away from uni_n, uni_det");

    for (const auto& [id, value] : values)
    {
        // The ID must be a real parameter and be listed in presetsNaming; if either check misses,
        // the value checks are skipped.
        auto* parameter = processor.apvts.getParameter (id);
        if (parameter == nullptr || presetsNaming.count (id) == 0)
        {
            fail ("names " + id + ", which no preset may name");
            continue;
        }

        const auto& range = parameter->getNormalisableRange();
        // The bounds come from the parameter's own normalisable range.
        if (value < range.start || value > range.end)
            fail (id + " is out of range");
        // Only the LFO rates may hold fractions, such as 0.4 or 0.08.
        if (id != "lfo_rate" && id != "lfo2_rate" && value != std::round (value))
            fail (id + " is not a whole number");
        // A switch may only be named with the value 1.
        if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr && value != 1.0f)
            fail (id + " turns a switch off");

        if (onlyInWarped (id) && bank != "Warped")
            fail (id + " outside the Warped bank");
        if ((id == "noise" || id == "vel_cut") && bank != "Keys")
            fail (id + " outside the Keys bank");
        // vel_amp is a bank setting but is still allowed in Warped, where Formant Keys names it.
        if (bankSettingIds.count (id) > 0 && bank != "Keys" && bank != "Warped")
            fail (id + " is a bank setting");
    }

    // Every Warped preset must name matrix slot 1's source, and by the group rule its whole slot.
    if (bank == "Warped" && ! valueOf (preset, "mm0_src"))
        fail ("a Warped preset without matrix slot 1");

    // A setting aimed at the second oscillator must come with the oscillator sounding.
    const bool shapesOscillator2 = valueOf (preset, "o2_fine") || valueOf (preset, "o2_semi")
                                   || valueOf (preset, "mm0_dst").value_or (0) == 2.0f
                                   || valueOf (preset, "mm1_dst").value_or (0) == 2.0f;
    // A fine or semitone offset, or a matrix slot with destination 2, counts as shaping the second
    // oscillator. When that holds, o2_level must be named and above zero.
    if (shapesOscillator2 && valueOf (preset, "o2_level").value_or (0.0f) <= 0.0f)
        fail ("shapes oscillator 2 without letting it sound");

    return breaks;
}
} // namespace

TEST (FactoryPresetTable, HoldsThe145PresetsInBankOrder)
{
    const auto& presets = getFactoryPresets();
    // Init plus 144 presets spread over the nine banks.
    ASSERT_EQ (presets.size(), 145u);
    // Every call returns the same address, so the table is one object returned by reference.
    EXPECT_EQ (&presets, &getFactoryPresets());

    const auto& banks = getPresetBanks();
    ASSERT_EQ (banks.size(), namesByBank.size());

    size_t index = 0, longest = 0;
    std::set<juce::String> distinct;

    for (size_t bank = 0; bank < banks.size(); ++bank)
    {
        EXPECT_STREQ (banks[bank].name, bankNames[bank]);
        // Bank names, counts and preset names must line up index for index.
        EXPECT_EQ (banks[bank].count, static_cast<int> (namesByBank[bank].size()));

        for (const auto* name : namesByBank[bank])
        {
            EXPECT_STREQ (presets[index].name, name) << "at index " << index;
            distinct.insert (name);
            longest = std::max (longest, std::strlen (name));
            ++index;
        }
    }

    EXPECT_EQ (index, presets.size());
    // No two presets share a name, which presetNamed and the rare map rely on.
    EXPECT_EQ (distinct.size(), presets.size());
    // The longest name, such as "Robot Malfunction", is exactly 17 characters.
    EXPECT_EQ (longest, 17u);
    // The first preset, Init, names no pairs.
    EXPECT_TRUE (presets.front().values.empty());
    EXPECT_STREQ (presets.back().name, "Robot Malfunction");
}

TEST (FactoryPresetTable, EveryListKeepsEveryRule)
{
    VantorSynthProcessor processor;
    const auto& presets = getFactoryPresets();

    // The loop starts at 1 because Init's empty list would fail the 6-pair minimum.
    for (int index = 1; index < static_cast<int> (presets.size()); ++index)
        for (const auto& what : ruleBreaks (processor, index))
            ADD_FAILURE() << presets[static_cast<size_t> (index)].name << " " << what;
}

TEST (FactoryPresetTable, NamesEachIdInExactlyAsManyPresetsAsAllowed)
{
    std::map<juce::String, int> counts;
    for (const auto& preset : getFactoryPresets())
        for (const auto& pair : preset.values)
            ++counts[pair.first];

    for (const auto& [id, expected] : presetsNaming)
        EXPECT_EQ (counts[id], expected) << id;
    EXPECT_EQ (counts.size(), presetsNaming.size());
}

TEST (FactoryPresetTable, ListLengthsAndExtremeValues)
{
    // Impact Sub sits at the 6-pair minimum, and three Warped presets sit at the 20-pair maximum.
    EXPECT_EQ (presetNamed ("Impact Sub").values.size(), 6u);
    for (const auto* name : { "Formant Growl II", "Evolver", "Deep Evolver" })
        EXPECT_EQ (presetNamed (name).values.size(), 20u) << name;

    std::map<juce::String, std::pair<float, float>> extremes;
    for (const auto& preset : getFactoryPresets())
        for (const auto& [id, value] : preset.values)
        {
            // The first sighting of an ID seeds both ends of its pair with that value; later
            // values widen the pair.
            auto [it, fresh] = extremes.try_emplace (id, value, value);
            it->second = { std::min (it->second.first, value), std::max (it->second.second, value) };
        }

    // Floats are compared exactly, so the table's literals must match these.
    EXPECT_EQ (extremes["lfo_rate"], std::make_pair (0.25f, 18.0f));
    EXPECT_EQ (extremes["lfo2_rate"], std::make_pair (0.08f, 0.6f));
    EXPECT_EQ (extremes["f_cut"], std::make_pair (250.0f, 14000.0f));
    EXPECT_EQ (extremes["a_atk"].second, 4000.0f);
    EXPECT_EQ (extremes["m_atk"].second, 3000.0f);
    EXPECT_EQ (extremes["glide"].second, 300.0f);

    // These are the presets that hold the extremes.
    EXPECT_EQ (valueOf (presetNamed ("Low Rumble"), "f_cut"), 250.0f);
    EXPECT_EQ (valueOf (presetNamed ("Bell Keys"), "f_cut"), 14000.0f);
    EXPECT_EQ (valueOf (presetNamed ("Air Raid"), "glide"), 300.0f);
    EXPECT_EQ (valueOf (presetNamed ("Uplifter 4 Bars"), "a_atk"), 4000.0f);
}

TEST (FactoryPresetTable, TellingPresetsHoldExactlyTheirPairs)
{
    using Pairs = std::vector<std::pair<const char*, float>>;
    const std::vector<std::pair<const char*, Pairs>> telling {
        { "Growl Bass", { { "o1_table", 4 }, { "o1_pos", 30 }, { "o1_level", 90 }, { "o2_table", 3 }, { "o2_pos", 40 },
                          { "o2_level", 55 }, { "sub", 60 }, { "f_type", 1 }, { "f_cut", 900 }, { "f_res", 25 },
                          { "f_drive", 30 }, { "md_ec", 60 }, { "md_ep", 80 }, { "m_dec", 300 }, { "m_sus", 20 },
                          { "grit", 35 }, { "mono", 1 }, { "glide", 60 }, { "gain", -8 } } },
        { "Growler A", { { "o1_table", 4 }, { "o1_pos", 5 }, { "o1_level", 90 }, { "o2_table", 3 }, { "o2_pos", 50 },
                         { "o2_level", 45 }, { "sub", 55 }, { "f_cut", 800 }, { "f_res", 30 }, { "f_drive", 35 },
                         { "md_ep", 70 }, { "m_dec", 280 }, { "m_sus", 25 }, { "grit", 40 }, { "mono", 1 },
                         { "glide", 50 }, { "gain", -8 } } },
        { "Air Horn", { { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 5 }, { "uni_det", 30 }, { "uni_w", 70 },
                        { "f_cut", 5000 }, { "a_atk", 10 }, { "glide", 90 }, { "mono", 1 }, { "grit", 30 }, { "gain", -8 } } },
        { "Jungle Stab", { { "o1_table", 6 }, { "o1_pos", 95 }, { "o1_level", 85 }, { "o1_semi", 12 }, { "f_type", 3 },
                           { "f_cut", 1800 }, { "f_res", 55 }, { "a_dec", 150 }, { "a_sus", 0 }, { "grit", 40 },
                           { "mono", 1 }, { "gain", -8 } } },
        { "Big Room Saw", { { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 7 }, { "uni_det", 30 }, { "uni_w", 95 },
                            { "a_rel", 250 }, { "grit", 15 }, { "gain", -10 } } },
        { "808 Long", { { "o1_pos", 0 }, { "o1_level", 82 }, { "sub", 100 }, { "glide", 90 }, { "mono", 1 },
                        { "a_dec", 800 }, { "a_sus", 70 }, { "a_rel", 500 }, { "grit", 25 }, { "gain", -4 } } },
        { "EPiano Soft", { { "o1_table", 8 }, { "o1_pos", 25 }, { "o1_level", 85 }, { "noise", 4 }, { "vel_amp", 90 },
                           { "vel_cut", 35 }, { "a_dec", 1500 }, { "a_sus", 30 }, { "a_rel", 350 }, { "f_cut", 6000 },
                           { "cho", 25 }, { "rev_mix", 18 }, { "gain", -7 } } },
        { "Sync Scream", { { "o1_pos", 66 }, { "o1_level", 85 }, { "o1_warpm", 1 }, { "o1_warp", 60 }, { "mm0_src", 2 },
                           { "mm0_dst", 10 }, { "mm0_amt", 40 }, { "lfo_sync", 1 }, { "lfo_div", 3 }, { "f_cut", 4000 },
                           { "f_res", 30 }, { "grit", 30 }, { "mono", 1 }, { "gain", -8 } } },
        { "Formant Growl II", { { "o1_table", 3 }, { "o1_pos", 45 }, { "o1_level", 88 }, { "o1_warpm", 4 }, { "o1_warp", 45 },
                                { "sub", 60 }, { "mm0_src", 1 }, { "mm0_dst", 10 }, { "mm0_amt", 60 }, { "mm1_src", 2 },
                                { "mm1_dst", 1 }, { "mm1_amt", 30 }, { "lfo_sync", 1 }, { "lfo_div", 2 }, { "m_dec", 300 },
                                { "m_sus", 20 }, { "f_cut", 900 }, { "grit", 40 }, { "mono", 1 }, { "gain", -8 } } },
        { "Uplifter 4 Bars", { { "o1_pos", 66 }, { "o1_level", 80 }, { "uni_n", 7 }, { "uni_det", 45 }, { "uni_w", 100 },
                               { "f_type", 4 }, { "f_cut", 800 }, { "f_res", 40 }, { "a_atk", 4000 }, { "a_sus", 100 },
                               { "lfo_rate", 0.4f }, { "lfo_shape", 2 }, { "md_lp", 50 }, { "gain", -9 } } },
    };

    for (const auto& [name, pairs] : telling)
    {
        const auto& values = presetNamed (name).values;
        // The lists must match in length and, below, in order, so a pair moved within a list also
        // fails.
        ASSERT_EQ (values.size(), pairs.size()) << name;
        for (size_t i = 0; i < pairs.size(); ++i)
        {
            EXPECT_EQ (values[i].first, juce::String (pairs[i].first)) << name << " pair " << i;
            EXPECT_EQ (values[i].second, pairs[i].second) << name << " " << pairs[i].first;
        }
    }
}

TEST (FactoryPresetTable, WarpMatrixAndRareValuesAreTheGivenOnes)
{
    // An empty optional: the preset does not name that ID.
    const std::vector<const char*> warpedIds { "o1_warpm", "o1_warp", "mm0_src", "mm0_dst", "mm0_amt",
                                               "mm1_src", "mm1_dst", "mm1_amt", "lfo2_rate", "lfo2_shape" };
    using Row = std::vector<std::optional<float>>;
    // A short name for an absent value, so each row lines up with warpedIds column by column.
    const auto _ = std::nullopt;
    const std::vector<std::pair<const char*, Row>> warped {
        { "Sync Scream", { 1, 60, 2, 10, 40, _, _, _, _, _ } },
        { "Formant Growl II", { 4, 45, 1, 10, 60, 2, 1, 30, _, _ } },
        { "Bend Pluck", { 2, 70, 4, 10, 50, _, _, _, _, _ } },
        { "Mirror Pad", { 3, 50, 3, 10, 30, _, _, _, 0.15f, _ } },
        { "Talking Wheel", { _, _, 5, 1, 80, 5, 5, 40, _, _ } },
        { "Evolver", { 2, 30, 3, 1, 45, 3, 5, 25, 0.08f, _ } },
        { "Random Stabs", { _, _, 7, 1, 70, 7, 5, 35, _, _ } },
        { "Acid Sync", { 1, 35, 1, 10, 55, _, _, _, _, _ } },
        { "Formant Keys", { 4, 25, 4, 10, 45, _, _, _, _, _ } },
        { "Sync Riser", { 1, 20, 3, 10, 80, _, _, _, 0.25f, 2 } },
        { "Wobble Warp", { 4, 30, 2, 10, 70, 2, 5, 50, _, _ } },
        { "Pan Weaver", { _, _, 3, 9, 70, _, _, _, 0.6f, 1 } },
        { "Vel Morph Bass", { 2, 40, 4, 1, 60, _, _, _, _, _ } },
        { "Mirror Lead", { 3, 60, 2, 10, 20, _, _, _, _, _ } },
        { "Deep Evolver", { _, _, 3, 2, 50, 3, 9, 30, 0.1f, _ } },
    };

    // Each cell compares optional to optional, so an ID a row leaves out must also be absent from
    // that preset.
    for (const auto& [name, row] : warped)
        for (size_t k = 0; k < warpedIds.size(); ++k)
            EXPECT_EQ (valueOf (presetNamed (name), warpedIds[k]), row[k]) << name << " " << warpedIds[k];

    // Every preset that names one of these IDs, with its value.
    const std::map<juce::String, std::map<juce::String, float>> rare {
        { "o2_fine", { { "Neuro Reese", 18 } } },
        { "f_key", { { "Plucked Nylon", 40 }, { "Clav Funk", 60 } } },
        { "m_atk", { { "Formant Wow", 80 }, { "Monkey Shout", 5 }, { "Downlifter", 3000 } } },
        { "width", { { "String Machine", 25 }, { "Cinematic Keys", 35 }, { "Deep Evolver", 30 } } },
        { "dly_mix", { { "Dream Keys", 15 }, { "Piano House", 10 }, { "Evolver", 20 }, { "Pan Weaver", 18 } } },
        { "noise", { { "EPiano Soft", 4 }, { "Organ Jazz", 6 }, { "Piano House", 3 }, { "Clav Funk", 5 }, { "Soft Sine Keys", 3 } } },
        { "vel_cut", { { "EPiano Soft", 35 }, { "EPiano Drive", 30 }, { "Glass Keys", 25 }, { "Clav Funk", 45 }, { "Soft Sine Keys", 20 } } },
        { "rev_size", { { "Dream Keys", 70 }, { "Music Box II", 55 }, { "Cinematic Keys", 75 }, { "Bell Tower", 65 },
                        { "Mirror Pad", 65 }, { "Deep Evolver", 75 } } },
        { "vel_amp", { { "EPiano Soft", 90 }, { "EPiano Drive", 85 }, { "Dream Keys", 85 }, { "Piano House", 80 },
                       { "Glass Keys", 88 }, { "Clav Funk", 95 }, { "Lo-fi Keys", 85 }, { "Soft Sine Keys", 90 },
                       { "Formant Keys", 90 } } },
        { "f_type", { { "Growl Bass", 1 }, { "Grime Stab", 3 }, { "Hollow Wob", 2 }, { "Jungle Stab", 3 },
                      { "Rainforest S&H", 2 }, { "Jungle Perc", 4 }, { "Machete", 3 }, { "Future Stab", 3 },
                      { "Bounce House", 2 }, { "Deep House Bass", 0 }, { "Uplifter 4 Bars", 4 }, { "Pseudo Noise", 2 } } },
    };

    for (const auto& [id, expected] : rare)
        for (const auto& preset : getFactoryPresets())
        {
            const auto found = expected.find (preset.name);
            const auto value = valueOf (preset, id);
            // A preset not listed for an ID must not name it at all; each listed preset must hold
            // exactly the given value.
            if (found == expected.end())
                EXPECT_FALSE (value.has_value()) << preset.name << " names " << id;
            else
                EXPECT_EQ (value, found->second) << preset.name << " " << id;
        }
}

TEST (PresetBanks, FlavourFollowsTheBankOfTheIndex)
{
    auto pairs = [] (int index)
    {
        // Builds the list from iterators of two separate calls, which relies on both calls
        // returning the same container.
        std::vector<std::pair<juce::String, float>> list (getBankFlavour (index).begin(), getBankFlavour (index).end());
        return list;
    };
    using List = std::vector<std::pair<juce::String, float>>;

    // Indices 0 and 14 are the first and last Essentials presets and 15 is the first Dubstep
    // preset. Indices 69 and 70, 104 and 105, and 134 sit on the bank boundaries counted from
    // namesByBank.
    EXPECT_EQ (pairs (0), (List { { "rev_mix", 12 }, { "rev_size", 40 } }));
    EXPECT_EQ (pairs (14), pairs (0));
    EXPECT_EQ (pairs (15), (List { { "rev_mix", 6 }, { "width", 10 } }));
    EXPECT_EQ (pairs (40), (List { { "rev_mix", 14 }, { "dly_mix", 12 }, { "dly_div", 4 }, { "cho", 8 } }));
    EXPECT_EQ (pairs (69), (List { { "rev_mix", 12 }, { "dly_mix", 8 }, { "dly_div", 1 } }));
    EXPECT_EQ (pairs (70), (List { { "rev_mix", 20 }, { "rev_size", 55 }, { "dly_mix", 16 }, { "dly_div", 4 }, { "cho", 15 }, { "width", 25 } }));
    EXPECT_EQ (pairs (104), (List { { "rev_mix", 12 }, { "cho", 6 } }));
    EXPECT_EQ (pairs (105), (List { { "cho", 20 }, { "rev_mix", 16 }, { "rev_size", 45 }, { "width", 15 }, { "vel_amp", 85 } }));
    EXPECT_EQ (pairs (134), (List { { "rev_mix", 12 }, { "cho", 8 } }));
    EXPECT_EQ (pairs (144), (List { { "rev_mix", 22 }, { "rev_size", 60 } }));

    // An index past the table gets an empty flavour, and every such call returns the same empty
    // object.
    EXPECT_TRUE (getBankFlavour (145).empty());
    EXPECT_TRUE (getBankFlavour (100000).empty());
    EXPECT_EQ (&getBankFlavour (145), &getBankFlavour (146));
}
