#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The names of a choice parameter's choices, in order. A selector bound to the parameter
// lists exactly these with ids from 1, so that id - 1 is the choice index; read-outs that
// name a choice take it from here too.
inline const juce::StringArray& parameterChoices (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID)
{
    auto* choice = dynamic_cast<juce::AudioParameterChoice*> (apvts.getParameter (parameterID));
    jassert (choice != nullptr);
    return choice->choices;
}
