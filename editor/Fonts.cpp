#include "editor/Fonts.h"

namespace
{
    // The only place that builds a font from a typeface name, a style and a pixel height:
    // JUCE 7 has no FontOptions, and its (name, style, height) constructor takes the same
    // pixel height. Where the typeface is missing, JUCE's own fallback picks the face.
    juce::Font makeFont (const juce::String& typefaceName, const juce::String& style, float height)
    {
        return juce::Font (typefaceName, style.isEmpty() ? juce::String ("Regular") : style, height);
    }
}

juce::Font uiFont (float height, bool bold)
{
    return makeFont ("Avenir Next", bold ? "Demi Bold" : juce::String(), height);
}

juce::Font monoFont (float height)
{
    return makeFont ("Menlo", {}, height);
}
