#pragma once

#include <juce_graphics/juce_graphics.h>

// The one set of colours that every piece of the editor draws with.
// juce::Colour is not constexpr in JUCE 7, so the entries are inline constants.
namespace ThemePalette
{
    inline const juce::Colour background { 0xFF0A0708 };
    inline const juce::Colour panel      { 0xFF0E0A0B };
    inline const juce::Colour control    { 0xFF181012 };
    inline const juce::Colour text       { 0xFFF2EAEA };
    inline const juce::Colour dim        { 0xFF8A7A7C };
    inline const juce::Colour accent     { 0xFFFF3B30 };
    inline const juce::Colour red        { 0xFFD6152E };
    inline const juce::Colour darkRed    { 0xFF8C0F26 };
    inline const juce::Colour orange     { 0xFFFF6A45 };
    inline const juce::Colour line10     { 0x1AFFFFFF };
    inline const juce::Colour line5      { 0x0DFFFFFF };
}
