#include "engine/VantorSynthProcessor.h"

#include "engine/StateReader.h"

namespace
{
const char* const rootType = "VCRoot";
const char* const parameterStateType = "VantorSynth";
const char* const isBProperty = "isB";

// A parameter value that is not a finite number would pass through the parameters' range
// clamping unchanged (NaN compares false) and reach the voices. It is dropped, so that the
// parameter takes its default, as it does when its value is missing.
juce::ValueTree withFiniteParameterValues (juce::ValueTree parameterState)
{
    static const juce::Identifier valueProperty ("value");

    for (auto parameter : parameterState)
        if (auto* value = parameter.getPropertyPointer (valueProperty))
            if (! std::isfinite (static_cast<double> (*value)))
                parameter.removeProperty (valueProperty, nullptr);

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
            liveState = withFiniteParameterValues (tree);
        }
        else if (tree.hasType (rootType))
        {
            isRoot = true;

            if (tree.getNumChildren() > 0)
                liveState = withFiniteParameterValues (tree.getChild (0).createCopy());

            if (tree.getNumChildren() > 1)
                newOtherSlot = withFiniteParameterValues (tree.getChild (1).createCopy());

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
