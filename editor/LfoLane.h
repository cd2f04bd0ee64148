#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

class VantorSynthProcessor;

// One LFO: two cycles of its waveform scrolling at its speed, its live output as a dot, and
// a horizontal drag for the speed (a division per 40 px while synced, twice the rate per
// 90 px while free). The scrolling phase is the lane's own animation, one step per paint.
class LfoLane : public juce::Component
{
public:
    LfoLane (VantorSynthProcessor& processor, const juce::String& prefix, const juce::String& title,
             juce::Colour colour, const std::atomic<float>* liveValue);
    ~LfoLane() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    // "2.00 Hz - SINE  (drag = rate)" for the current values.
    juce::String getReadout() const;

    // Cycles per second that the picture scrolls at.
    double getSpeed() const;

    double getPhase() const noexcept { return phase; }

    // The picture's curve for a shape index and a phase in [0, 1); unknown shapes draw S&H.
    static float waveform (int shape, float phase);

private:
    enum Role { rate = 0, shape, sync, division, numRoles };

    float read (Role role) const;
    bool isSynced() const;
    void write (Role role, float value);
    int lastDivision() const { return divisionNames->size() - 1; }

    VantorSynthProcessor& processor;
    juce::String prefix;
    juce::String title;
    juce::Colour colour;
    const std::atomic<float>* liveValue = nullptr;
    double phase = 0.0;
    float startRate = 1.0f;
    int startDivision = 3;

    // Looked up once: paint and every drag step need them.
    std::atomic<float>* rawValues[numRoles] {};
    juce::RangedAudioParameter* parameters[numRoles] {};
    const juce::StringArray* divisionNames = nullptr;
    const std::atomic<float>* hostBpm = nullptr;

    // The drag keeps to what it began on: a sync switch flipped mid-drag must not move the
    // other parameter or end a gesture that was never begun.
    juce::RangedAudioParameter* gestureParameter = nullptr;
    bool dragSynced = false;

    juce::Path wave;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoLane)
};
