#include "engine/VantorSynthProcessor.h"

void VantorSynthProcessor::getStateInformation (juce::MemoryBlock&) {}

void VantorSynthProcessor::setStateInformation (const void*, int) {}

void VantorSynthProcessor::toggleAB() {}

void VantorSynthProcessor::copyToOther() {}
