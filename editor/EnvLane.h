#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

class VantorSynthProcessor;

// An editable picture of one ADSR envelope on a logarithmic time scale. Three nodes and the
// sustain segment drag attack, decay, sustain and release; every drag is one change gesture
// per parameter it moves, so a host records one undo step for it. The lane holds nothing
// but the mouse interaction: each paint and drag step reads the parameters afresh.
class EnvLane : public juce::Component
{
public:
    enum Node { noNode = -1, attackNode = 0, decayNode = 1, releaseNode = 2, sustainSegment = 3 };

    // Where the nodes sit for the lane's size and the current values.
    struct Geometry
    {
        float x0 = 0, top = 0, bottom = 0, span = 0;
        float x1 = 0, x2 = 0, x3 = 0, x4 = 0;
        float sustainY = 0;
    };

    EnvLane (VantorSynthProcessor& processor, const juce::String& prefix, const juce::String& title,
             juce::Colour colour, const std::atomic<float>* liveLevel);
    ~EnvLane() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    Geometry getGeometry() const;
    int findNode (juce::Point<float> position) const;

    // "3ms / 1.50s / 80% / 120ms" for the current values.
    juce::String getValuesText() const;

    // A time as the lane writes it: seconds with two decimals from 1000 ms, else whole
    // milliseconds, truncated.
    static juce::String timeText (float milliseconds);

    int getDragNode() const noexcept { return dragNode; }
    int getHoverNode() const noexcept { return hoverNode; }

private:
    enum Stage { attack = 0, decay, sustain, release, numStages };

    float read (Stage stage) const;
    float readSnapped (Stage stage) const;
    void write (Stage stage, float value);
    void resetToDefault (Stage stage);
    void beginGestures (int node);
    void endGestures (int node);

    VantorSynthProcessor& processor;
    juce::String prefix;
    juce::String title;
    juce::Colour colour;
    const std::atomic<float>* liveLevel = nullptr;
    int dragNode = noNode;
    int hoverNode = noNode;

    // Looked up once: paint and every drag step need them.
    std::atomic<float>* rawValues[numStages] {};
    juce::RangedAudioParameter* parameters[numStages] {};
    juce::Path curve, fill;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvLane)
};
