#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/ScopeCanvas.h"
#include "editor/ScopeRecords.h"
#include "engine/dsp/WavetableBank.h"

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

    // What the oscillator page of the current page shows, as numbers and texts.
    struct OscillatorReadout
    {
        int table = 0;               // as the table parameter holds it, truncated
        float knobPosition = 0.0f;   // 0..1
        float livePosition = 0.0f;   // 0..1
        bool showsLiveTrace = false;
        juce::String title;          // the table's name in capitals
        juce::String positionLine;   // "POS 66 %", with "   LIVE 40 %" while the live trace shows
    };
    OscillatorReadout readOscillator() const;

    // True while the audio thread has delivered a block within the last second of paints
    // (thirty paints at the editor's rate).
    bool isAudioRunning() const noexcept { return paintsSinceAudio < audioTimeoutPaints; }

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
    juce::Path scopeStrokePath, scopeShapePath;
    juce::Point<float> scopeTrace[scopePoints], scopeShape[scopePoints];

    // RINGS and WAVES draw their strokes straight into this frame's pixels; it holds the
    // background too, so that the display's own background is not drawn under it.
    ScopeCanvas scopeCanvas;
    RadialGradientTable scopeGradient;
    bool scopeViewDrawsBackground() const noexcept { return scopeMode != cymaticMode && scopeMode != nebulaMode; }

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
    void makeMatrixControls();
    void noteAudioProgress();
    void drawBackground (juce::Graphics& g);
    void drawOscillatorBackground (juce::Graphics& g, int table, float knobPosition);
    void paintWaterfallFrames (juce::Graphics& g, int table, float knobPosition);
    void renderCachedImage (juce::Image& image, float scale, int table, float knobPosition, bool withWaterfall);

    // The background is a fixed gradient and the waterfall changes only with the table, the
    // position and the size: both are painted once into an image and reused until then.
    struct CacheKey
    {
        int width = -1, height = -1;
        float scale = 0.0f;
        int table = -1;
        float knobPosition = -1.0f;

        bool operator== (const CacheKey& other) const noexcept
        {
            return width == other.width && height == other.height && scale == other.scale
                && table == other.table && knobPosition == other.knobPosition;
        }
    };
    juce::Image backgroundImage;
    CacheKey backgroundKey;
    juce::Image waterfallImage;
    CacheKey waterfallKey;

    // The sixteen frames of one table at one size, reused while neither changes.
    juce::Path framePaths[16];
    int framePathsTable = -1, framePathsWidth = -1, framePathsHeight = -1;
    juce::Path knobTrace, liveTrace;

    // The live positions mean something only while blocks arrive; the processor's block
    // count tells whether they do.
    static constexpr int audioTimeoutPaints = 30;
    std::uint32_t lastBlockCount = 0;
    int paintsSinceAudio = audioTimeoutPaints;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WavetableView)
};

// The waveform of table t at position p (0..1), morphed between its two nearest frames, as
// 161 points from (x0, y0) across the width w with amplitude a.
juce::Path makeFramePath (const WavetableBank& bank, int table, float position, float x0, float y0, float width, float amplitude);
void buildFramePath (juce::Path& path, const WavetableBank& bank, int table, float position, float x0, float y0, float width, float amplitude);
