/*
 * Paints a toggle with no text: a tinted rounded fill while it is on, then a faint wash while it
 * is highlighted, and then the icon. The icon is in the button's colour when on and in a dimmer
 * tone otherwise. Only the power kind draws a symbol; any other kind paints the backgrounds alone.
 */
#include "editor/IconButton.h"

#include "editor/ThemePalette.h"

IconButton::IconButton (int iconKind, juce::Colour iconColour)
    : juce::Button (juce::String()), colour (iconColour), kind (iconKind)
{
}

void IconButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto on = getToggleState();
    const auto area = getLocalBounds().toFloat().reduced (2.0f);

    if (on)
    {
        g.setColour (colour.withAlpha (0.16f));
        g.fillRoundedRectangle (area, 5.0f);
    }

    if (highlighted)
    {
        g.setColour (ThemePalette::text.withAlpha (0.06f));
        g.fillRoundedRectangle (area, 5.0f);
    }

    g.setColour (on ? colour : ThemePalette::dim.withAlpha (highlighted ? 0.95f : 0.7f));

    // The icon box is inset by 22% of the width and 28% of the height on each side. For example, a
    // 28 x 28 button gives a 24 x 24 area and a box about 13.4 x 10.6 px.
    const auto icon = area.reduced (area.getWidth() * 0.22f, area.getHeight() * 0.28f);

    if (kind == power)
    {
        g.drawEllipse (icon.reduced (1.0f), 1.6f);
        // The stem starts above the ring and stops at its centre, so it breaks through the top of
        // the circle.
        g.drawLine (icon.getCentreX(), icon.getY() - 2.0f, icon.getCentreX(), icon.getCentreY(), 1.6f);
    }
}
