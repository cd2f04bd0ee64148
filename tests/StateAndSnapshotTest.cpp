/*
 * Tests how the processor saves and restores its state: a "VCRoot" tree with a boolean "isB" flag,
 * the live snapshot as its first child and, once a second exists, the other A/B snapshot as its
 * second. The helpers turn trees into bytes and back and read values either from the live
 * processor or from a saved parameter tree. saveState, loadState and setParameter drive the
 * processor much as a host would. The later tests hand-build damaged binary trees with TreeBytes
 * and check that a load either fails with nothing changed or leaves finite, in-range parameters
 * that save and load back identically.
 */
#include <gtest/gtest.h>

#include "engine/StateReader.h"
#include "ProcessorHelpers.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>
#include <limits>

namespace
{
// Decodes the binary value-tree form that serialise and writeToStream produce, so a test can
// inspect what saveState wrote.
juce::ValueTree parse (const juce::MemoryBlock& block)
{
    return juce::ValueTree::readFromData (block.getData(), block.getSize());
}

// Writes a tree in JUCE's binary form, the same form a host hands back to loadState, so hand-made
// trees can be loaded as if they were saves.
juce::MemoryBlock serialise (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}


// Reads the live plain value, such as gain in dB (-6 by default), not the normalised 0..1 value
// the host sees.
float valueOf (VantorSynthProcessor& processor, const char* id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}

// Finds the child whose "id" matches and reads its "value"; when no child matches, the invalid
// tree yields a void var, which converts to 0.
float valueIn (const juce::ValueTree& parameterState, const char* id)
{
    return parameterState.getChildWithProperty ("id", id)["value"];
}

// Normalised values in the order getParameters lists them, so two calls compare with exact
// equality, position by position.
std::vector<float> allValues (VantorSynthProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

// Every parameter holds a finite value inside its range.
void expectSaneParameters (VantorSynthProcessor& processor)
{
    // An ASSERT failure here returns from this helper only; the calling test carries on.
    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (ranged, nullptr);
        // Checks the plain value against the range's start and end; a NaN would fail both
        // comparisons, so isfinite is checked separately.
        const auto value = processor.apvts.getRawParameterValue (ranged->paramID)->load();
        const auto& range = ranged->getNormalisableRange();
        EXPECT_TRUE (std::isfinite (value)) << ranged->paramID;
        EXPECT_GE (value, range.start) << ranged->paramID;
        EXPECT_LE (value, range.end) << ranged->paramID;
    }
}

// The non-parameter properties kept on the state tree. setStateProperties and statePropertiesOf
// both walk them in this order.
const char* const stateProperties[] = { "presetIdx", "presetName", "uiW", "uiH", "scopeMode" };

void setStateProperties (VantorSynthProcessor& processor, int presetIndex, const juce::String& presetName,
                         int width, int height, int scopeMode)
{
    // Indexed in step with stateProperties, so the first value goes to "presetIdx" and the last to
    // "scopeMode".
    const juce::var values[] = { presetIndex, presetName, width, height, scopeMode };
    for (size_t i = 0; i < std::size (stateProperties); ++i)
        processor.apvts.state.setProperty (stateProperties[i], values[i], nullptr);
}

juce::StringArray statePropertiesOf (const juce::ValueTree& tree)
{
    juce::StringArray texts;
    // Compared as text, so 1000 reads "1000" and a missing property reads as an empty string.
    for (const auto* name : stateProperties)
        texts.add (tree[name].toString());
    return texts;
}
} // namespace

// A processor that has never swapped saves one child with 77 parameter entries. Loading that
// one-child save then drops a second snapshot made later.
TEST (SavedState, AFreshSaveHoldsTheLiveStateAndFlagAAndLoadingItEmptiesTheOtherSlot)
{
    VantorSynthProcessor processor;
    const auto saved = saveState (processor);

    const auto root = parse (saved);
    ASSERT_TRUE (root.hasType ("VCRoot"));
    ASSERT_TRUE (root.hasProperty ("isB"));
    EXPECT_TRUE (root["isB"].isBool());
    EXPECT_FALSE (static_cast<bool> (root["isB"]));
    ASSERT_EQ (root.getNumChildren(), 1);
    EXPECT_TRUE (root.getChild (0).hasType ("VantorSynth"));
    EXPECT_EQ (root.getChild (0).getNumChildren(), 77);
    EXPECT_FLOAT_EQ (valueIn (root.getChild (0), "gain"), -6.0f);

    // Creates the second snapshot and makes B live, so the load below has a slot to empty and a
    // flag to clear.
    processor.toggleAB();
    ASSERT_TRUE (processor.otherSlot.isValid());
    ASSERT_TRUE (processor.isB);

    loadState (processor, saved);
    EXPECT_FALSE (processor.otherSlot.isValid());
    EXPECT_FALSE (processor.isB);
}

// A keeps gain -12. After the swap, B is edited to gain -3 and o1_pos 25. The save puts the live B
// first and A second.
TEST (SavedState, ASaveAfterOneSwapHoldsBothSnapshotsAndFlagBAndRestoresThem)
{
    VantorSynthProcessor processor;
    setParameter (processor, "gain", -12.0f);
    processor.toggleAB();
    setParameter (processor, "gain", -3.0f);
    setParameter (processor, "o1_pos", 25.0f);

    const auto saved = saveState (processor);
    const auto root = parse (saved);
    ASSERT_EQ (root.getNumChildren(), 2);
    EXPECT_TRUE (static_cast<bool> (root["isB"]));
    EXPECT_FLOAT_EQ (valueIn (root.getChild (0), "gain"), -3.0f);
    EXPECT_FLOAT_EQ (valueIn (root.getChild (1), "gain"), -12.0f);

    VantorSynthProcessor restored;
    loadState (restored, saved);
    EXPECT_TRUE (restored.isB);
    EXPECT_FLOAT_EQ (valueOf (restored, "gain"), -3.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, "o1_pos"), 25.0f);
    ASSERT_TRUE (restored.otherSlot.isValid());
    EXPECT_TRUE (restored.otherSlot.isEquivalentTo (processor.otherSlot));
    // Restoring and saving again must give back the very same bytes.
    EXPECT_EQ (saveState (restored), saved);

    restored.toggleAB();
    EXPECT_FALSE (restored.isB);
    EXPECT_FLOAT_EQ (valueOf (restored, "gain"), -12.0f);
    // o1_pos was only set while B was live, so A still holds the value it had before the swap.
    EXPECT_FLOAT_EQ (valueOf (restored, "o1_pos"), 66.0f);
}

// A tree without the VCRoot wrapper replaces the live parameters and properties such as
// presetName, but leaves the A/B flag and the other slot as they were.
TEST (SavedState, ABareParameterTreeRestoresTheParametersOnly)
{
    VantorSynthProcessor source;
    setParameter (source, "gain", -20.0f);
    source.apvts.state.setProperty ("presetName", "From Elsewhere", nullptr);
    const auto bare = serialise (source.apvts.copyState());

    VantorSynthProcessor processor;
    setParameter (processor, "gain", 3.0f);
    processor.toggleAB();
    const auto otherBefore = processor.otherSlot.createCopy();

    loadState (processor, bare);
    EXPECT_FLOAT_EQ (valueOf (processor, "gain"), -20.0f);
    EXPECT_EQ (processor.apvts.state["presetName"].toString(), "From Elsewhere");
    EXPECT_TRUE (processor.isB);
    EXPECT_TRUE (processor.otherSlot.isEquivalentTo (otherBefore));
}

// The save is appended to whatever the host's block already holds, leaving the first four bytes
// untouched.
TEST (SavedState, IsWrittenAfterTheBytesTheBlockAlreadyHolds)
{
    VantorSynthProcessor processor;
    const auto plain = saveState (processor);

    juce::MemoryBlock block ("host", 4);
    processor.getStateInformation (block);
    ASSERT_EQ (block.getSize(), 4 + plain.getSize());
    EXPECT_EQ (juce::MemoryBlock (block.getData(), 4), juce::MemoryBlock ("host", 4));
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (block.getData()) + 4, plain.getSize()), plain);
}

// A VCRoot with no children still sets the flag but leaves parameters alone. With one child a
// missing flag means A. With three children the first is loaded live and a second slot is kept.
TEST (SavedState, RootRulesForMissingChildrenAndFlag)
{
    VantorSynthProcessor source;
    setParameter (source, "gain", -9.0f);

    struct Case
    {
        const char* name;
        int children;
        juce::var flag; // void: no "isB" property
        bool expectedFlag;
    };

    const Case cases[] = {
        { "no children, flag set", 0, true, true },
        { "one child, no flag", 1, {}, false },
        { "three children", 3, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        VantorSynthProcessor processor;
        setParameter (processor, "gain", 6.0f);
        processor.toggleAB();
        // Starts each case on the opposite letter, so the check below sees the load actually set
        // the flag.
        processor.isB = ! c.expectedFlag;

        juce::ValueTree root ("VCRoot");
        if (! c.flag.isVoid())
            root.setProperty ("isB", c.flag, nullptr);
        for (int i = 0; i < c.children; ++i)
            root.appendChild (source.apvts.copyState(), nullptr);

        loadState (processor, serialise (root));
        EXPECT_EQ (processor.isB, c.expectedFlag);
        EXPECT_EQ (processor.otherSlot.isValid(), c.children > 1);
        EXPECT_FLOAT_EQ (valueOf (processor, "gain"), c.children > 0 ? -9.0f : 6.0f);
    }
}

// NaN, the strings "nan" and "-inf", infinity and 1e300 (beyond float range) all leave gain at its
// default -6 in both slots, while a finite o1_pos of 42 in the same tree still loads.
TEST (SavedState, ParameterValuesThatAreNotFiniteFloatsFallBackToTheDefault)
{
    const juce::var values[] = { std::numeric_limits<double>::quiet_NaN(), "nan",
                                 std::numeric_limits<double>::infinity(), "-inf", 1.0e300 };

    for (const auto& value : values)
    {
        SCOPED_TRACE (value.toString());
        VantorSynthProcessor processor;
        setParameter (processor, "gain", 3.0f);
        setParameter (processor, "o1_pos", 10.0f);

        auto state = processor.apvts.copyState();
        state.getChildWithProperty ("id", "gain").setProperty ("value", value, nullptr);
        state.getChildWithProperty ("id", "o1_pos").setProperty ("value", 42.0, nullptr);

        juce::ValueTree root ("VCRoot");
        root.appendChild (state.createCopy(), nullptr);
        root.appendChild (state.createCopy(), nullptr);

        loadState (processor, serialise (root));
        EXPECT_FLOAT_EQ (valueOf (processor, "gain"), -6.0f);
        EXPECT_FLOAT_EQ (valueOf (processor, "o1_pos"), 42.0f);

        processor.toggleAB();
        EXPECT_FLOAT_EQ (valueOf (processor, "gain"), -6.0f);
        expectSaneParameters (processor);

        setParameter (processor, "gain", 3.0f);
        // The same rule holds when the tree is loaded bare, without a VCRoot.
        loadState (processor, serialise (state));
        EXPECT_FLOAT_EQ (valueOf (processor, "gain"), -6.0f);
    }
}

// A save made before a parameter existed resets that parameter to its default (glide 0) instead of
// keeping the value the processor held (120).
TEST (SavedState, AParameterMissingFromALoadedStateTakesItsDefault)
{
    VantorSynthProcessor source;
    setParameter (source, "gain", -10.0f);
    auto olderState = source.apvts.copyState();
    olderState.removeChild (olderState.getChildWithProperty ("id", "glide"), nullptr);

    VantorSynthProcessor processor;
    setParameter (processor, "glide", 120.0f);
    loadState (processor, serialise (olderState));
    EXPECT_FLOAT_EQ (valueOf (processor, "gain"), -10.0f);
    EXPECT_FLOAT_EQ (valueOf (processor, "glide"), 0.0f);

    VantorSynthProcessor restored;
    setParameter (restored, "glide", 50.0f);
    loadState (restored, saveState (processor));
    EXPECT_FLOAT_EQ (valueOf (restored, "glide"), 0.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, "gain"), -10.0f);
}

// uiW past int range, a NaN uiH and a presetIdx given as text are removed. A scopeMode stored as
// the double 2.0 survives as the int 2.
TEST (SavedState, IntegerStatePropertiesThatDoNotConvertToIntAreDropped)
{
    VantorSynthProcessor source;
    auto state = source.apvts.copyState();
    state.setProperty ("uiW", 1.0e12, nullptr);
    state.setProperty ("uiH", std::numeric_limits<double>::quiet_NaN(), nullptr);
    state.setProperty ("presetIdx", "-2147483648", nullptr);
    state.setProperty ("scopeMode", 2.0, nullptr);
    state.setProperty ("presetName", "Kept", nullptr);

    VantorSynthProcessor processor;
    loadState (processor, serialise (state));
    EXPECT_FALSE (processor.apvts.state.hasProperty ("uiW"));
    EXPECT_FALSE (processor.apvts.state.hasProperty ("uiH"));
    EXPECT_FALSE (processor.apvts.state.hasProperty ("presetIdx"));
    EXPECT_EQ (static_cast<int> (processor.apvts.state["scopeMode"]), 2);
    EXPECT_EQ (processor.apvts.state["presetName"].toString(), "Kept");

    // Proper ints for the same keys are kept, including a negative presetIdx.
    state.setProperty ("uiW", 1100, nullptr);
    state.setProperty ("presetIdx", -1, nullptr);
    loadState (processor, serialise (state));
    EXPECT_EQ (static_cast<int> (processor.apvts.state["uiW"]), 1100);
    EXPECT_EQ (static_cast<int> (processor.apvts.state["presetIdx"]), -1);
}

// An unedited swap there and back changes nothing. Edits made on B go to the other slot when
// swapping back to A and come back on the next swap.
TEST (ABSnapshot, TwoSwapsWithoutEditsChangeNothingAndWithEditsRestoreTheFirstState)
{
    VantorSynthProcessor processor;
    setParameter (processor, "gain", -6.5f);
    setParameter (processor, "f_cut", 1200.0f);
    const auto before = allValues (processor);

    processor.toggleAB();
    EXPECT_EQ (allValues (processor), before);
    processor.toggleAB();
    EXPECT_EQ (allValues (processor), before);
    EXPECT_FALSE (processor.isB);

    processor.toggleAB();
    setParameter (processor, "gain", -18.0f);
    setParameter (processor, "f_cut", 300.0f);
    const auto edited = allValues (processor);
    processor.toggleAB();
    EXPECT_EQ (allValues (processor), before);
    EXPECT_FALSE (processor.isB);
    EXPECT_FLOAT_EQ (valueIn (processor.otherSlot, "gain"), -18.0f);

    processor.toggleAB();
    EXPECT_EQ (allValues (processor), edited);
    EXPECT_TRUE (processor.isB);
}

// copyToOther copies the live values into the other slot but keeps the letter, so the following
// swap changes only isB.
TEST (ABSnapshot, CopyThenSwapKeepsEveryValueButFlipsTheLetter)
{
    VantorSynthProcessor processor;
    setParameter (processor, "gain", 2.0f);
    processor.toggleAB();
    setParameter (processor, "gain", -2.0f);
    setParameter (processor, "width", 70.0f);
    const auto before = allValues (processor);

    processor.copyToOther();
    EXPECT_TRUE (processor.isB);
    processor.toggleAB();
    EXPECT_EQ (allValues (processor), before);
    EXPECT_FALSE (processor.isB);

    // The copy is a snapshot, not a view of the live state.
    processor.copyToOther();
    setParameter (processor, "gain", 9.0f);
    EXPECT_FLOAT_EQ (valueIn (processor.otherSlot, "gain"), -2.0f);
}

// Each snapshot carries its own preset index, name, window size and scope mode, both through swaps
// and through a save and load.
TEST (ABSnapshot, StatePropertiesTravelWithEachSnapshot)
{
    VantorSynthProcessor processor;
    setStateProperties (processor, 3, "Glass Pad", 1000, 700, 1);
    processor.toggleAB();
    setStateProperties (processor, 17, "Growl Bass", 1200, 800, 2);
    const juce::StringArray a { "3", "Glass Pad", "1000", "700", "1" };
    const juce::StringArray b { "17", "Growl Bass", "1200", "800", "2" };

    processor.toggleAB();
    EXPECT_EQ (statePropertiesOf (processor.apvts.state), a);
    EXPECT_EQ (statePropertiesOf (processor.otherSlot), b);

    VantorSynthProcessor restored;
    loadState (restored, saveState (processor));
    EXPECT_EQ (statePropertiesOf (restored.apvts.state), a);
    restored.toggleAB();
    EXPECT_EQ (statePropertiesOf (restored.apvts.state), b);
}

//==============================================================================
// Hosts may hand back anything. Whatever cannot be read leaves the whole state as it was.
namespace
{
// A processor in a state where every part is visible: edited values, both snapshots, B live.
void makeDistinctive (VantorSynthProcessor& processor)
{
    // A holds gain 4 and uni_n 5. B is live with gain -15, f_type 4 and presetName "Kept", so a
    // load that touches any part would show in the save.
    setParameter (processor, "gain", 4.0f);
    setParameter (processor, "uni_n", 5.0f);
    processor.toggleAB();
    setParameter (processor, "gain", -15.0f);
    setParameter (processor, "f_type", 4.0f);
    processor.apvts.state.setProperty ("presetName", "Kept", nullptr);
}

// Bytes in JUCE's binary value-tree form, written field by field so that counts and sizes
// can lie.
struct TreeBytes
{
    // writeString ends the text with a zero byte. A name without it can only be built with bytes.
    TreeBytes& name (const char* text) { stream.writeString (text); return *this; }
    // Counts go through writeCompressedInt, as in JUCE's own writer, so a count can claim any int,
    // huge or negative.
    TreeBytes& count (int value) { stream.writeCompressedInt (value); return *this; }
    TreeBytes& bytes (std::initializer_list<int> values)
    {
        for (auto value : values)
            stream.writeByte (static_cast<char> (value));
        return *this;
    }
    // Writes the block's bytes raw, with no length in front. Callers that need a size prefix write
    // it first with count.
    TreeBytes& block (const juce::MemoryBlock& data) { stream << data; return *this; }

    juce::MemoryBlock get() { return stream.getMemoryBlock(); }

    juce::MemoryOutputStream stream;
};

// Each level is a VCRoot with no properties and exactly one child, and the innermost has none, so
// depth + 1 trees are nested.
juce::MemoryBlock deeplyNestedTrees (int depth)
{
    TreeBytes tree;
    for (int i = 0; i < depth; ++i)
        tree.name ("VCRoot").count (0).count (1);
    tree.name ("VCRoot").count (0).count (0);
    return tree.get();
}

// Each round wraps the previous value as the single element of an array. The size prefix covers
// the three marker bytes plus the inner value, so every level's length is consistent and only the
// depth is at fault.
juce::MemoryBlock deeplyNestedArrays (int depth)
{
    juce::MemoryBlock value ("\0", 1); // a void value
    for (int i = 0; i < depth; ++i)
        value = TreeBytes().count (static_cast<int> (value.getSize()) + 3).bytes ({ 7, 1, 1 }).block (value).get();
    // Hangs the nested value on an "isB" property of a childless VCRoot.
    return TreeBytes().name ("VCRoot").count (1).name ("isB").block (value).count (0).get();
}
} // namespace

// Every malformed or foreign input must leave the saved bytes and the B flag exactly as before.
TEST (SavedState, UnreadableOrForeignBytesChangeNothing)
{
    VantorSynthProcessor source;
    const auto validChild = serialise (source.apvts.copyState());

    juce::MemoryBlock randomBytes (512);
    juce::Random random (7);
    random.fillBitsRandomly (randomBytes.getData(), randomBytes.getSize());

    const auto validSave = saveState (source);
    // A valid save sits at the front, followed by zeros up to one byte past the limit. Stray bytes
    // after a valid save are otherwise accepted (see the next test), so the size alone must reject
    // it.
    juce::MemoryBlock oversized (StateReader::maximumBytes + 1, true);
    oversized.copyFrom (validSave.getData(), 0, validSave.getSize());

    constexpr int huge = std::numeric_limits<int>::max();

    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
    };

    const Case cases[] = {
        { "empty block", {} },
        { "random bytes", randomBytes },
        { "a single zero byte", TreeBytes().bytes ({ 0 }).get() },
        { "a tree of another type", serialise (juce::ValueTree ("PluginState").setProperty ("isB", true, nullptr)) },
        { "type name without its terminator", TreeBytes().bytes ({ 'V', 'C', 'R', 'o' }).get() },
        { "root cut off after its properties", TreeBytes().name ("VCRoot").count (0).get() },
        { "more children than present", TreeBytes().name ("VCRoot").count (0).count (3).block (validChild).get() },
        { "huge child count", TreeBytes().name ("VCRoot").count (0).count (huge).get() },
        { "huge property count", TreeBytes().name ("VCRoot").count (huge).get() },
        { "too many properties", TreeBytes().name ("VCRoot").count (StateReader::maximumPropertiesPerTree + 1).get() },
        { "negative child count", TreeBytes().name ("VCRoot").count (0).count (-1).get() },
        { "count with the lowest int", TreeBytes().name ("VCRoot").bytes ({ 0x84, 0, 0, 0, 0x80 }).get() },
        { "count longer than an int", TreeBytes().name ("VCRoot").bytes ({ 5, 1, 0, 0, 0, 0 }).count (0).get() },
        { "empty property name", TreeBytes().name ("VCRoot").count (1).name ("").count (0).count (0).get() },
        { "huge binary size", TreeBytes().name ("VCRoot").count (1).name ("isB").count (huge).bytes ({ 8 }).get() },
        { "huge array count", TreeBytes().name ("VCRoot").count (1).name ("isB").count (6).bytes ({ 7 }).count (huge).count (0).get() },
        { "array larger than its size", TreeBytes().name ("VCRoot").count (1).name ("isB").count (3).bytes ({ 7, 1, 2 }).count (5).bytes ({ 1, 0, 0, 0, 0 }).count (0).get() },
        { "int of the wrong size", TreeBytes().name ("VCRoot").count (1).name ("isB").count (2).bytes ({ 1, 1 }).count (0).get() },
        { "string without its terminator", TreeBytes().name ("VCRoot").count (1).name ("isB").count (4).bytes ({ 5, 'y', 'e', 's' }).count (0).get() },
        { "name that is not UTF-8", TreeBytes().bytes ({ 'V', 0xff, 0xfe, 0 }).count (0).count (0).get() },
        { "trees nested a hundred thousand deep", deeplyNestedTrees (100000) },
        { "trees nested just too deep", deeplyNestedTrees (StateReader::maximumDepth + 1) },
        { "arrays nested too deep", deeplyNestedArrays (StateReader::maximumDepth + 1) },
        { "block over the size limit", oversized },
    };

    VantorSynthProcessor processor;
    makeDistinctive (processor);
    // All cases run on the same processor in turn, so any partial load would also show in every
    // later case.
    const auto before = saveState (processor);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        loadState (processor, c.bytes);
        EXPECT_EQ (saveState (processor), before);
        EXPECT_TRUE (processor.isB);
    }

    // Null data and a negative size are turned away without touching the state.
    processor.setStateInformation (nullptr, 0);
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation (before.getData(), -1);
    EXPECT_EQ (saveState (processor), before);
}

// Bytes after a complete save are ignored: the result matches the clean save.
TEST (SavedState, AValidSaveFollowedByStrayBytesStillLoads)
{
    VantorSynthProcessor source;
    makeDistinctive (source);
    auto saved = saveState (source);
    const auto expected = saved;
    saved.append ("stray", 5);

    VantorSynthProcessor processor;
    loadState (processor, saved);
    EXPECT_EQ (saveState (processor), expected);
}

// Every truncation of a real save must leave the processor untouched. Bit-flipped saves either
// change nothing, when StateReader rejects them, or load sane values that round-trip and render
// finite audio.
TEST (SavedState, SurvivesEveryTruncationAndAFixedSetOfBitFlipsOfARealSave)
{
    VantorSynthProcessor source;
    makeDistinctive (source);
    setStateProperties (source, 5, "Flipped", 900, 600, 1);
    const auto saved = saveState (source);

    VantorSynthProcessor processor;
    processor.prepareToPlay (44100.0, 64);
    setParameter (processor, "gain", -1.0f);
    processor.copyToOther();
    // The baseline has both slots equal, from copyToOther, and differs from the source in gain, so
    // any accepted prefix would show.
    const auto baseline = saveState (processor);

    // Every strict prefix is an incomplete tree: nothing of it may be loaded.
    for (size_t length = 0; length < saved.getSize(); ++length)
    {
        processor.setStateInformation (saved.getData(), static_cast<int> (length));
        if (saveState (processor) != baseline)
        {
            ADD_FAILURE() << "a save cut to " << length << " of " << saved.getSize() << " bytes changed the state";
            // Restores the baseline so one bad prefix does not cause failures for every later
            // length.
            loadState (processor, baseline);
        }
    }

    // A fixed seed makes the thousand flips the same on every run.
    juce::Random random (0x5eed);
    juce::AudioBuffer<float> buffer (2, 64);

    for (int flip = 0; flip < 1000; ++flip)
    {
        auto damaged = saved;
        // nextInt gives 0 to size - 1, so each flip lands inside the save.
        const auto byte = random.nextInt (static_cast<int> (damaged.getSize()));
        const auto bit = random.nextInt (8);
        static_cast<juce::uint8*> (damaged.getData())[byte] ^= static_cast<juce::uint8> (1 << bit);
        SCOPED_TRACE ("byte " + std::to_string (byte) + " bit " + std::to_string (bit));

        // Each damaged load starts from the baseline, so a rejected load can be recognised by an
        // unchanged save.
        loadState (processor, baseline);
        loadState (processor, damaged);

        // A flip can still leave a well-formed tree with other values. Only an unreadable one must
        // leave everything at the baseline.
        if (! StateReader::isWellFormed (damaged.getData(), damaged.getSize()))
        {
            EXPECT_EQ (saveState (processor), baseline);
        }

        expectSaneParameters (processor);

        // Whatever was loaded saves and loads back unchanged.
        const auto resaved = saveState (processor);
        loadState (processor, resaved);
        EXPECT_EQ (saveState (processor), resaved);

        juce::MidiBuffer midi;
        // Notes cycle over 48 to 71, so whatever parameters were loaded are played at different
        // pitches.
        midi.addEvent (juce::MidiMessage::noteOn (1, 48 + flip % 24, 0.8f), 0);
        processor.processBlock (buffer, midi);
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
    }
}
