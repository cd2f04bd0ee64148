/*
 * Styles the editor's stock JUCE widgets from ThemePalette and replaces how knobs, selectors and
 * the window's corner resizer are drawn. The constructor fills the colour table once. Drawing code
 * reads those colours back through findColour, so a component that sets its own colour overrides
 * them. Three methods share the selector layout: comboLabelBounds and comboTextBorder fix the text
 * area, getComboBoxFont sizes a font to that area, and positionComboBoxText applies both to the
 * box's label. drawRotarySlider relies on zeroAngle to decide where each knob's value arc starts.
 */
#include "editor/VantorLookAndFeel.h"

#include "editor/Fonts.h"
#include "editor/ThemePalette.h"

VantorLookAndFeel::VantorLookAndFeel()
{
    using namespace ThemePalette;

    // Slider text boxes get no fill and no outline, so a knob's value reads as bare dim text.
    setColour (juce::Slider::textBoxTextColourId, dim);
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::TextButton::buttonColourId, control);
    // A toggled-on button is tinted with the accent at 22% opacity rather than filled solid, and
    // its text turns the full accent colour.
    setColour (juce::TextButton::buttonOnColourId, accent.withAlpha (0.22f));
    setColour (juce::TextButton::textColourOffId, dim);
    setColour (juce::TextButton::textColourOnId, accent);
    setColour (juce::PopupMenu::backgroundColourId, control);
    setColour (juce::PopupMenu::textColourId, text);
    // Hovered menu rows use the red at 35% opacity; the same tint is reused below for selected
    // text in editors and slider text boxes.
    setColour (juce::PopupMenu::highlightedBackgroundColourId, red.withAlpha (0.35f));
    setColour (juce::PopupMenu::highlightedTextColourId, text);
    setColour (juce::Label::textColourId, text);
    setColour (juce::TooltipWindow::backgroundColourId, control);
    setColour (juce::ComboBox::backgroundColourId, control);
    setColour (juce::ComboBox::textColourId, text);
    setColour (juce::ComboBox::outlineColourId, line5);
    setColour (juce::ComboBox::arrowColourId, dim);
    setColour (juce::ComboBox::focusedOutlineColourId, accent.withAlpha (0.5f));

    // Typing a value into a knob (or any other text field) edits on the selectors' surface.
    // A slider's text box copies its own highlight colour into its editor, and a label's
    // editing colours override what the label copies from itself.
    setColour (juce::TextEditor::backgroundColourId, control);
    setColour (juce::TextEditor::textColourId, text);
    setColour (juce::TextEditor::highlightColourId, red.withAlpha (0.35f));
    setColour (juce::TextEditor::highlightedTextColourId, text);
    setColour (juce::TextEditor::outlineColourId, line10);
    setColour (juce::TextEditor::focusedOutlineColourId, accent.withAlpha (0.5f));
    setColour (juce::CaretComponent::caretColourId, accent);
    setColour (juce::Slider::textBoxHighlightColourId, red.withAlpha (0.35f));
    setColour (juce::Label::textWhenEditingColourId, text);
    setColour (juce::Label::backgroundWhenEditingColourId, control);
    setColour (juce::Label::outlineWhenEditingColourId, accent.withAlpha (0.5f));
}

VantorLookAndFeel::~VantorLookAndFeel() = default;

namespace
{
    // Where a selector's text label sits: inside the outline, left of the arrow strip.
    juce::Rectangle<int> comboLabelBounds (const juce::ComboBox& box)
    {
        // Leaves a 1 px inset for the outline on the left, top and bottom, and the arrow strip
        // plus 1 px on the right; jmax keeps a tiny box from going negative. For a 58 x 18 box
        // this gives { 1, 1, 43, 16 }.
        return { 1, 1, juce::jmax (0, box.getWidth() - 1 - VantorLookAndFeel::comboArrowWidth), juce::jmax (0, box.getHeight() - 2) };
    }

    // The label's text keeps 4 px from the box's left edge and 1 px from the arrow strip.
    const juce::BorderSize<int> comboTextBorder { 0, 3, 0, 1 };

    // Measures each item's trimmed text in font and returns the widest, or 0 for an empty box,
    // which lets getComboBoxFont keep its starting height.
    float widestItem (const juce::ComboBox& box, const juce::Font& font)
    {
        auto widest = 0.0f;

        for (int i = 0; i < box.getNumItems(); ++i)
            widest = juce::jmax (widest, textWidth (font, box.getItemText (i).trim()));

        return widest;
    }
}

// The pressed state and button position arguments are ignored: the arrow always sits in the
// rightmost comboArrowWidth pixels.
void VantorLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                      juce::ComboBox& box)
{
    // The outline is inset half a pixel so that its 1 px stroke lands on whole pixels inside the
    // filled shape.
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (bounds, 3.0f);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), 3.0f, 1.0f);

    // A chevron 7 px wide and 3.5 px tall, centred in the arrow strip.
    const auto centreX = (float) width - (float) comboArrowWidth * 0.5f - 1.0f;
    // For a 58 px wide box, centreX is 58 - 7 - 1 = 50, near the middle of the strip that
    // comboLabelBounds leaves from x = 44 to the outline.
    const auto centreY = (float) height * 0.5f;
    juce::Path arrow;
    // The points run left-high, centre-low, right-high, a downward-pointing V.
    arrow.startNewSubPath (centreX - 3.5f, centreY - 1.75f);
    arrow.lineTo (centreX, centreY + 1.75f);
    arrow.lineTo (centreX + 3.5f, centreY - 1.75f);
    // A disabled box's arrow fades to 20% opacity instead of the usual 90%.
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.strokePath (arrow, juce::PathStrokeType (1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::Font VantorLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // Sizes the font from the same text area that positionComboBoxText gives the label, so the fit
    // test matches what is drawn. For a 58 x 18 box the area is 39 x 16, and 16 * 0.75 = 12 is
    // clamped to 11.5.
    const auto textArea = comboTextBorder.subtractedFrom (comboLabelBounds (box));
    auto height = juce::jlimit (smallestComboFontHeight, largestComboFontHeight, (float) textArea.getHeight() * 0.75f);
    auto font = uiFont (height, false);

    // Shrinks half a pixel at a time while the widest item is still wider than the area and the
    // height is above the smallest; once that limit is reached the font is returned even if an
    // item still does not fit.
    while (height > smallestComboFontHeight && widestItem (box, font) > (float) textArea.getWidth())
    {
        height -= 0.5f;
        font = uiFont (height, false);
    }

    return font;
}

void VantorLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Bounds and border come from the same helpers getComboBoxFont uses; changing one without the
    // other would size the font for a different area than the label has.
    label.setBounds (comboLabelBounds (box));
    label.setBorderSize (comboTextBorder);
    // Never squeezed sideways: the font above is chosen so that every item fits as it is.
    label.setMinimumHorizontalScale (1.0f);
    label.setFont (getComboBoxFont (box));
}

void VantorLookAndFeel::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool isMouseDragging)
{
    // Three short strokes across the corner, in the secondary text colour, brighter in use.
    const auto size = (float) juce::jmin (w, h);
    // The strokes end 2 px in from the right and bottom edges.
    const auto right = (float) w - 2.0f;
    const auto bottom = (float) h - 2.0f;
    g.setColour (ThemePalette::dim.withAlpha (isMouseOver || isMouseDragging ? 0.9f : 0.5f));

    for (int i = 1; i <= 3; ++i)
    {
        // Each stroke runs at 45 degrees from the bottom edge to the right edge; in an 18 px
        // square the reaches are about 4, 7.9 and 11.9 px.
        const auto reach = size * 0.22f * (float) i;
        g.drawLine (right - reach, bottom, right, bottom - reach, 1.0f);
    }
}

// Every text button gets the same 11 px font, whatever its height.
juce::Font VantorLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return uiFont (11.0f, true);
}

float VantorLookAndFeel::zeroAngle (const juce::Slider& slider, float rotaryStartAngle, float rotaryEndAngle) noexcept
{
    // Both limits must lie strictly on either side of zero: a 0 to 1 range grows from the start
    // angle, while -1 to 1 grows from the midpoint of the two angles.
    const auto spansZero = slider.getMinimum() < 0.0 && slider.getMaximum() > 0.0;
    return spansZero ? (rotaryStartAngle + rotaryEndAngle) * 0.5f : rotaryStartAngle;
}

void VantorLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPosProportional, float rotaryStartAngle,
                                          float rotaryEndAngle, juce::Slider& slider)
{
    // The arc colour comes from the slider's own thumb colour, without looking at parent
    // components.
    const auto valueColour = slider.findColour (juce::Slider::thumbColourId, false);

    // Within the 6 px margin, the 6.5 px glow stroke centred 2 px inside the radius reaches only
    // 1.25 px past it.
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat().reduced (6.0f);
    const auto radius = juce::jmin (area.getWidth(), area.getHeight()) * 0.5f;
    const auto centreX = area.getCentreX();
    const auto centreY = area.getCentreY();
    const auto arcRadius = radius - 2.0f;
    const juce::PathStrokeType::JointStyle joints = juce::PathStrokeType::curved;
    const juce::PathStrokeType::EndCapStyle ends = juce::PathStrokeType::rounded;

    juce::Path track;
    track.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f, rotaryStartAngle, rotaryEndAngle, true);
    g.setColour (ThemePalette::control.brighter (0.15f));
    g.strokePath (track, juce::PathStrokeType (3.0f, joints, ends));

    // Maps the normalised position linearly between the two rotary angles.
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const auto zero = zeroAngle (slider, rotaryStartAngle, rotaryEndAngle);

    // Within 0.01 rad of the zero angle no value arc is drawn, so a knob at its zero shows only
    // the track.
    if (std::abs (angle - zero) > 0.01f)
    {
        juce::Path value;
        value.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f,
                             juce::jmin (angle, zero), juce::jmax (angle, zero), true);
        // A wide faint stroke under a thin solid one gives the arc its glow; the jmin and jmax
        // above let it run either way from the zero angle.
        g.setColour (valueColour.withAlpha (0.28f));
        g.strokePath (value, juce::PathStrokeType (6.5f, joints, ends));
        g.setColour (valueColour);
        g.strokePath (value, juce::PathStrokeType (2.6f, joints, ends));
    }

    // Angles run clockwise from twelve o'clock, so x moves with the sine and y with minus the
    // cosine.
    const auto sine = std::sin (angle);
    const auto cosine = std::cos (angle);
    g.setColour (ThemePalette::text.withAlpha (0.92f));
    // The pointer runs from 35% of the radius out to 7.5 px short of it, leaving the hub empty and
    // stopping inside the arc.
    g.drawLine (centreX + sine * 0.35f * radius, centreY - cosine * 0.35f * radius,
                centreX + sine * (radius - 7.5f), centreY - cosine * (radius - 7.5f), 2.0f);
}
