#include "engine/VantorSynthProcessor.h"

#include "engine/StateReader.h"

#include <cmath>
#include <limits>

namespace
{
const char* const rootType = "VCRoot";
const char* const parameterStateType = "VantorSynth";
const char* const isBProperty = "isB";

bool fitsFloat (double value) noexcept
{
    return std::abs (value) <= static_cast<double> (std::numeric_limits<float>::max()); // false for NaN
}

bool fitsInt (double value) noexcept
{
    return value >= static_cast<double> (std::numeric_limits<int>::min())
        && value < -static_cast<double> (std::numeric_limits<int>::min()); // false for NaN
}

// A host's copy of the state may hold values that the parameters and the editor cannot take in.
// A parameter value that is not a number passes the parameters' range clamping (NaN compares
// false) and would reach the voices, and one beyond float's range does not convert to float:
// such a value is dropped, so the parameter takes its default, as when its value is missing.
// An integer state property is kept only as a number that converts to int: a double outside
// int's range does not, and a text such as "-2147483648" overflows JUCE's parser. Anything
// else is dropped too, and the editor uses its default, as for a fresh state.
juce::ValueTree withoutUnusableValues (juce::ValueTree parameterState)
{
    static const juce::Identifier valueProperty ("value");
    static const juce::Identifier integerProperties[] = { "presetIdx", "uiW", "uiH", "scopeMode" };

    for (auto parameter : parameterState)
        if (auto* value = parameter.getPropertyPointer (valueProperty))
            if (! fitsFloat (static_cast<double> (*value)))
                parameter.removeProperty (valueProperty, nullptr);

    for (const auto& name : integerProperties)
        if (auto* value = parameterState.getPropertyPointer (name))
            if (! (value->isInt() || value->isInt64() || value->isBool()
                   || (value->isDouble() && fitsInt (static_cast<double> (*value)))))
                parameterState.removeProperty (name, nullptr);

    return parameterState;
}
} // namespace

void VantorSynthProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::ValueTree root (rootType);
    root.setProperty (isBProperty, isB, nullptr);
    root.appendChild (apvts.copyState(), nullptr);

    if (otherSlot.isValid())
        root.appendChild (otherSlot.createCopy(), nullptr);

    juce::MemoryOutputStream stream (destData, true);
    root.writeToStream (stream);
}

void VantorSynthProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Everything that can fail is built before anything is replaced, and nothing may escape
    // into the host: a state that cannot be read leaves the current one as it is.
    juce::ValueTree liveState, newOtherSlot;
    bool isRoot = false, newIsB = false;

    try
    {
        const auto tree = StateReader::read (data, sizeInBytes);

        if (tree.hasType (parameterStateType))
        {
            liveState = withoutUnusableValues (tree);
        }
        else if (tree.hasType (rootType))
        {
            isRoot = true;

            if (tree.getNumChildren() > 0)
                liveState = withoutUnusableValues (tree.getChild (0).createCopy());

            if (tree.getNumChildren() > 1)
                newOtherSlot = withoutUnusableValues (tree.getChild (1).createCopy());

            newIsB = tree.getProperty (isBProperty, false);
        }
    }
    catch (...)
    {
        return;
    }

    if (liveState.isValid())
        apvts.replaceState (liveState);

    if (isRoot)
    {
        otherSlot = newOtherSlot;
        isB = newIsB;
    }
}

void VantorSynthProcessor::toggleAB()
{
    auto current = apvts.copyState();

    if (otherSlot.isValid())
        apvts.replaceState (otherSlot);

    otherSlot = current;
    isB = ! isB;
}

void VantorSynthProcessor::copyToOther()
{
    otherSlot = apvts.copyState();
}
