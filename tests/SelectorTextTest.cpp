#include "EditorFixture.h"
#include "editor/Fonts.h"

#include <functional>

namespace
{
// Every selector in the window, the display's included, whether its page is shown or not.
std::vector<juce::ComboBox*> allSelectors (juce::Component& root)
{
    std::vector<juce::ComboBox*> found;
    std::function<void (juce::Component&)> walk = [&] (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* box = dynamic_cast<juce::ComboBox*> (child))
                found.push_back (box);
            else
                walk (*child);
        }
    };
    walk (root);
    return found;
}

// The label that shows a selector's current item.
juce::Label* textLabelOf (juce::ComboBox& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;

    return nullptr;
}

// The characters JUCE's label draws for `text` in `area`: drawLabel's own call, so an ellipsis
// or a squeeze shows up here exactly as on screen.
juce::String drawnText (const juce::Label& label, const juce::Font& font, juce::Rectangle<int> area,
                        const juce::String& text, float& drawnWidth)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                          (float) area.getHeight(), label.getJustificationType(),
                          juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight())),
                          label.getMinimumHorizontalScale());

    juce::String characters;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        characters += juce::String::charToString (glyphs.getGlyph (i).getCharacter());

    drawnWidth = glyphs.getBoundingBox (0, -1, true).getWidth();
    return characters;
}
} // namespace

using SelectorText = EditorFixture;

TEST_F (SelectorText, EveryItemOfEverySelectorReadsWholeAtTheSmallestAndLargestWindow)
{
    auto selectors = allSelectors (*editor);
    // The window's two table boxes, delay time, filter type, LFO shape and division; the
    // display's warp mode, twelve matrix boxes, and the second LFO's shape and division.
    ASSERT_EQ (selectors.size(), 21u);

    const auto paletteFace = uiFont (11.0f, false).getTypefaceName();

    for (const auto& [width, height] : { std::pair { 1150, 764 }, std::pair { 2400, 1600 } })
    {
        editor->setSize (width, height);

        for (auto* box : selectors)
        {
            SCOPED_TRACE (juce::String (width) + "x" + juce::String (height) + ", box " + box->getBounds().toString());
            ASSERT_GT (box->getNumItems(), 0);

            auto* label = textLabelOf (*box);
            ASSERT_NE (label, nullptr);
            auto& lookAndFeel = label->getLookAndFeel();
            const auto font = lookAndFeel.getLabelFont (*label);
            const auto area = lookAndFeel.getLabelBorderSize (*label).subtractedFrom (label->getLocalBounds());

            EXPECT_EQ (font.getTypefaceName(), paletteFace);
            EXPECT_LE (font.getHeight(), (float) area.getHeight());
            EXPECT_LE (label->getRight(), box->getWidth() - VantorLookAndFeel::comboArrowWidth);

            for (int i = 0; i < box->getNumItems(); ++i)
            {
                const auto item = box->getItemText (i);
                EXPECT_LE (textWidth (font, item), (float) area.getWidth()) << item;

                auto drawnWidth = 0.0f;
                EXPECT_EQ (drawnText (*label, font, area, item, drawnWidth), item);
                EXPECT_NEAR (drawnWidth, textWidth (font, item), 0.01f) << item << " is squeezed";
            }
        }
    }
}
