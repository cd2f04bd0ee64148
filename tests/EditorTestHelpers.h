#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "engine/VantorSynthProcessor.h"

#include <map>
#include <vector>

// What editor tests do to widgets as a user or a host would.

// A mouse event on a component, in its own coordinates, for a press that began at downAt.
inline juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position,
                                      juce::Point<float> downAt, int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position,
                             juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &component, &component, now, downAt, now, clicks, position != downAt);
}

// Press at from, drag to each point in turn, release at the last.
inline void dragThrough (juce::Component& component, juce::Point<float> from, std::initializer_list<juce::Point<float>> path)
{
    component.mouseDown (mouseEventAt (component, from, from));
    auto last = from;

    for (auto point : path)
    {
        component.mouseDrag (mouseEventAt (component, point, from));
        last = point;
    }

    component.mouseUp (mouseEventAt (component, last, from));
}

// Records what the host would see of every parameter: gestures in order ("+a_dec" begins,
// "-a_dec" ends) and the number of value changes per ID.
class ParameterEventLog : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterEventLog (VantorSynthProcessor& processorToWatch) : processor (processorToWatch)
    {
        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    ~ParameterEventLog() override
    {
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);
    }

    std::vector<juce::String> gestures;
    std::map<juce::String, int> valueChanges;

    int changesOf (const juce::String& id) const
    {
        const auto found = valueChanges.find (id);
        return found == valueChanges.end() ? 0 : found->second;
    }

    void clear()
    {
        gestures.clear();
        valueChanges.clear();
    }

private:
    juce::String idOf (int index) const
    {
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (processor.getParameters()[index]))
            return withId->paramID;

        return {};
    }

    void parameterValueChanged (int index, float) override { ++valueChanges[idOf (index)]; }
    void parameterGestureChanged (int index, bool starting) override { gestures.push_back ((starting ? "+" : "-") + idOf (index)); }

    VantorSynthProcessor& processor;
};

inline float rawValue (VantorSynthProcessor& processor, const juce::String& id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}

// Renders a few silent blocks, as a host that is running but playing nothing.
inline void renderBlocks (VantorSynthProcessor& processor, int blocks, juce::MidiBuffer midi = {})
{
    juce::AudioBuffer<float> buffer (2, 256);

    for (int i = 0; i < blocks; ++i)
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        midi.clear();
    }
}

inline juce::Image paintToImage (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, std::max (component.getWidth(), 1), std::max (component.getHeight(), 1), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

inline bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
