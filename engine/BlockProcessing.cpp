#include "engine/VantorSynthProcessor.h"

void VantorSynthProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();
    buffer.clear();

    synth.renderNextBlock (buffer, midi, 0, numSamples);
}
