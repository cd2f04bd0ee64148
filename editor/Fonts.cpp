#include "editor/Fonts.h"

namespace
{
    bool isInstalled (const juce::String& typefaceName)
    {
        static const auto installed = juce::Font::findAllTypefaceNames();
        return installed.contains (typefaceName);
    }

    // The only place that builds a font from a typeface name, a style and a pixel height:
    // JUCE 7 has no FontOptions, and its (name, style, height) constructor takes the same
    // pixel height. JUCE 7 on Linux draws nothing at all for a family that is not installed
    // (it has no per-font fallback there), so a missing family falls back here to JUCE's own
    // default sans-serif or monospaced face, keeping the weight.
    juce::Font makeFont (const juce::String& typefaceName, bool monospaced, bool bold, float height)
    {
        if (isInstalled (typefaceName))
            return juce::Font (typefaceName, bold ? "Demi Bold" : "Regular", height);

        const auto& fallbackName = monospaced ? juce::Font::getDefaultMonospacedFontName()
                                              : juce::Font::getDefaultSansSerifFontName();
        return juce::Font (fallbackName, bold ? "Bold" : "Regular", height);
    }
}

juce::Font uiFont (float height, bool bold)
{
    return makeFont ("Avenir Next", false, bold, height);
}

juce::Font monoFont (float height)
{
    return makeFont ("Menlo", true, false, height);
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}
