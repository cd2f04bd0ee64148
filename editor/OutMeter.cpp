/*
 * Paints a stereo meter. Each side gets a dark track, a gradient fill up to its peak and a thin
 * line at its hold level. barFraction maps both levels onto a 60 dB scale.
 */
#include "editor/OutMeter.h"

#include "editor/ThemePalette.h"

float OutMeter::barFraction (float amplitude) noexcept
{
    // Zero, negative and very quiet inputs become -60 dB, an empty bar. For example, 0.1 is -20 dB
    // and fills 40 / 60 ≈ 0.667, while 2.0 is about +6 dB and is capped at 1.
    const auto decibels = amplitude > 0.0f ? juce::jmax (20.0f * std::log10 (amplitude), -60.0f) : -60.0f;
    return juce::jmin ((decibels + 60.0f) / 60.0f, 1.0f);
}

void OutMeter::paint (juce::Graphics& g)
{
    const auto r = getLocalBounds().toFloat().reduced (0.0f, 2.0f);

    const auto drawMeterBar = [&g, &r] (float x, float barWidth, float peak, float hold)
    {
        g.setColour (ThemePalette::control);
        g.fillRoundedRectangle (x, r.getY(), barWidth, r.getHeight(), 2.0f);

        const auto level = barFraction (peak);

        // Fractions at or below 0.004, about -59.8 dB, draw no fill.
        if (level > 0.004f)
        {
            // The gradient spans the whole track, so a height always has the same colour.
            g.setGradientFill (juce::ColourGradient (ThemePalette::darkRed, x, r.getBottom(),
                                                     ThemePalette::accent, x, r.getY(), false));
            g.fillRoundedRectangle (x, r.getBottom() - r.getHeight() * level, barWidth, r.getHeight() * level, 2.0f);
        }

        const auto held = barFraction (hold);

        if (held > 0.004f)
        {
            g.setColour (ThemePalette::text.withAlpha (0.65f));
            // The 1.2 px line spans from 1 px above the hold height to 0.2 px below it.
            g.fillRect (x, r.getBottom() - r.getHeight() * held - 1.0f, barWidth, 1.2f);
        }
    };

    // Two bars with a 3 px gap between them split the width: 21 px gives two 9 px bars.
    const auto barWidth = (r.getWidth() - 3.0f) * 0.5f;
    drawMeterBar (r.getX(), barWidth, peakL, holdL);
    drawMeterBar (r.getX() + barWidth + 3.0f, barWidth, peakR, holdR);
}
