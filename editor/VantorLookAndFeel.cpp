#include "editor/VantorLookAndFeel.h"

#include "editor/Fonts.h"
#include "editor/ThemePalette.h"

VantorLookAndFeel::VantorLookAndFeel()
{
    using namespace ThemePalette;

    setColour (juce::Slider::textBoxTextColourId, dim);
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::TextButton::buttonColourId, control);
    setColour (juce::TextButton::buttonOnColourId, accent.withAlpha (0.22f));
    setColour (juce::TextButton::textColourOffId, dim);
    setColour (juce::TextButton::textColourOnId, accent);
    setColour (juce::PopupMenu::backgroundColourId, control);
    setColour (juce::PopupMenu::textColourId, text);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, red.withAlpha (0.35f));
    setColour (juce::PopupMenu::highlightedTextColourId, text);
    setColour (juce::Label::textColourId, text);
    setColour (juce::TooltipWindow::backgroundColourId, control);
    setColour (juce::ComboBox::backgroundColourId, control);
    setColour (juce::ComboBox::textColourId, text);
    setColour (juce::ComboBox::outlineColourId, line5);
    setColour (juce::ComboBox::arrowColourId, dim);
    setColour (juce::ComboBox::focusedOutlineColourId, accent.withAlpha (0.5f));
}

VantorLookAndFeel::~VantorLookAndFeel() = default;

juce::Font VantorLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return uiFont (11.0f, true);
}

float VantorLookAndFeel::zeroAngle (const juce::Slider& slider, float rotaryStartAngle, float rotaryEndAngle) noexcept
{
    const auto spansZero = slider.getMinimum() < 0.0 && slider.getMaximum() > 0.0;
    return spansZero ? (rotaryStartAngle + rotaryEndAngle) * 0.5f : rotaryStartAngle;
}

void VantorLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPosProportional, float rotaryStartAngle,
                                          float rotaryEndAngle, juce::Slider& slider)
{
    const auto valueColour = slider.findColour (juce::Slider::thumbColourId, false);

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

    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const auto zero = zeroAngle (slider, rotaryStartAngle, rotaryEndAngle);

    if (std::abs (angle - zero) > 0.01f)
    {
        juce::Path value;
        value.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f,
                             juce::jmin (angle, zero), juce::jmax (angle, zero), true);
        g.setColour (valueColour.withAlpha (0.28f));
        g.strokePath (value, juce::PathStrokeType (6.5f, joints, ends));
        g.setColour (valueColour);
        g.strokePath (value, juce::PathStrokeType (2.6f, joints, ends));
    }

    const auto sine = std::sin (angle);
    const auto cosine = std::cos (angle);
    g.setColour (ThemePalette::text.withAlpha (0.92f));
    g.drawLine (centreX + sine * 0.35f * radius, centreY - cosine * 0.35f * radius,
                centreX + sine * (radius - 7.5f), centreY - cosine * (radius - 7.5f), 2.0f);
}
