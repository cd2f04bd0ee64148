#pragma once

#include <juce_core/juce_core.h>

// The CYMATIC plate's mode numbers follow the pitch of the last note: m repeats every octave,
// n drifts by a golden-ratio step per octave, so that notes an octave apart still differ.
// Both lie in 2..5.
struct PlateModes
{
    float m = 2.0f;
    float n = 2.0f;
};

PlateModes plateModeTargets (float noteHz) noexcept;

// The note's name in the on-screen keyboard's numbering (note 60 is "C3", note 0 "C-2");
// empty below 8 Hz and above note 135.
juce::String plateNoteName (float noteHz);
