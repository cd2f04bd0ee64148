#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/ScopeRecords.h"

#include <array>
#include <memory>
#include <vector>

class VantorSynthProcessor;
class EnvLane;
class LfoLane;

// The central display: five pages (OSC 1, OSC 2, SCOPE, MOD, MATRIX) chosen by the buttons in
// its top right corner. The editor repaints it on every timer tick; each page reads the live
// data and the parameters directly. Members are public so that the editor's tests can see the
// page, the mode and the scope state as numbers.
class WavetableView : public juce::Component
{
public:
    enum Page { osc1Page = 0, osc2Page, scopePage, modPage, matrixPage };
    enum ScopeMode { ringsMode = 0, cymaticMode, wavesMode, nebulaMode };

    static constexpr int scopePoints = 288;
    static constexpr int historyFrames = 14;

    explicit WavetableView (VantorSynthProcessor& processor);
    ~WavetableView() override;

    void selectPage (int page);
    void showPage();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Scope capture and views, painted only while the SCOPE page is shown.
    void captureScope();
    void paintRings (juce::Graphics& g);
    void paintCymatic (juce::Graphics& g);
    void paintWaves (juce::Graphics& g);
    void paintNebula (juce::Graphics& g);

    // Page painters.
    void paintOscillatorPage (juce::Graphics& g);
    void paintModHeader (juce::Graphics& g);
    void paintMatrixPage (juce::Graphics& g);

    // Scope state.
    float scopeHistory[historyFrames][scopePoints] {};
    float scopeLeft[scopePoints] {};
    float scopeRight[scopePoints] {};
    int historyIndex = 0;
    float scopePhase = 0.0f;
    juce::int64 lastBeat = -1;
    float beatPulses[3] { 2.0f, 2.0f, 2.0f };
    Spark sparks[48] {};
    juce::Random random;

    VantorSynthProcessor& processor;

    juce::TextButton pageButtons[5];
    int currentPage = scopePage;

    std::unique_ptr<EnvLane> ampLane;
    std::unique_ptr<EnvLane> modLane;
    std::unique_ptr<LfoLane> lfo1Lane;
    std::unique_ptr<LfoLane> lfo2Lane;

    juce::TextButton scopeModeButtons[4];
    int scopeMode = ringsMode;

    // More scope state, for the particle views.
    PlateDot plateDots[620] {};
    bool plateSeeded = false;
    float plateM = 2.3f;
    float plateN = 3.1f;
    Ember embers[360] {};

    // Scratch geometry of the scope painters, kept between paints so that a circle, dot,
    // streak or stroke reuses this storage instead of building a Path of its own.
    juce::Path scopeLeftPath, scopeTracePath, scopeStrokePath, scopeShapePath;

    juce::ComboBox warpMode;
    juce::Slider warpAmount;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> warpModeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> warpAmountAttachment;

    juce::ComboBox matrixSource[6];
    juce::ComboBox matrixTarget[6];
    juce::Slider matrixAmount[6];

    juce::Slider lfo2Rate;
    juce::ComboBox lfo2Shape;
    juce::ComboBox lfo2Division;
    juce::TextButton lfo2Sync { "SYNC" };

    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> matrixSliderAttachments;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>> matrixComboAttachments;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> lfo2SyncAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WavetableView)
};
