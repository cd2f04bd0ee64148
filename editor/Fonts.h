#pragma once

#include <juce_graphics/juce_graphics.h>

// Labels and titles. Height in pixels; bold asks for the "Demi Bold" style.
juce::Font uiFont (float height, bool bold);

// Numbers and value read-outs.
juce::Font monoFont (float height);

// The width of a text laid out as one line of glyphs, whitespace and kerning included.
float textWidth (const juce::Font& font, const juce::String& text);
