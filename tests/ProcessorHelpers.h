#pragma once

#include "engine/VantorSynthProcessor.h"

// What tests, tools and the fuzzer do to a processor as a host or the editor would.

// Sets a parameter in its own units (hertz, milliseconds, percent, item index), telling the
// host as an edit in the editor does.
inline void setParameter (VantorSynthProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    jassert (parameter != nullptr);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline juce::MemoryBlock saveState (VantorSynthProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

inline void loadState (VantorSynthProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
}
