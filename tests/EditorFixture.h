#pragma once

#include <gtest/gtest.h>

#include "ProcessorHelpers.h"
#include "editor/VantorSynthEditor.h"

#include <memory>

// A processor with its window open, as a host shows it. The window is not on screen unless
// a test puts it there; the timer is stopped so that each test ticks it by hand.
struct EditorFixture : public ::testing::Test
{
    void SetUp() override
    {
        processor.prepareToPlay (48000.0, 512);
        openEditor();
    }

    void TearDown() override
    {
        editor.reset();
    }

    void openEditor()
    {
        editor.reset();
        editor.reset (dynamic_cast<VantorSynthEditor*> (processor.createEditor()));
        ASSERT_NE (editor, nullptr);
        editor->stopTimer();
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            editor->timerCallback();
    }

    // Mouse events go through the window's peer, as the system's would, so that mouse
    // listeners and child components see them exactly as in use.
    void putOnScreen()
    {
        editor->addToDesktop (0);
        editor->setVisible (true);
        ASSERT_NE (editor->getPeer(), nullptr);
    }

    void mouse (juce::Point<int> positionInEditor, juce::ModifierKeys buttons)
    {
        eventTime += 50;
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, positionInEditor.toFloat(),
                                             buttons, juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, eventTime);
    }

    void pressAt (juce::Point<int> positionInEditor)
    {
        mouse (positionInEditor, {});
        mouse (positionInEditor, juce::ModifierKeys::leftButtonModifier);
    }

    void releaseAt (juce::Point<int> positionInEditor)
    {
        mouse (positionInEditor, {});
    }

    static juce::Point<int> centreOf (const juce::Component& component)
    {
        return component.getScreenBounds().getCentre() - component.getTopLevelComponent()->getScreenPosition();
    }

    float parameterValue (const juce::String& id)
    {
        return processor.apvts.getRawParameterValue (id)->load();
    }

    VantorSynthProcessor processor;
    std::unique_ptr<VantorSynthEditor> editor;
    juce::int64 eventTime = 1000;
};
