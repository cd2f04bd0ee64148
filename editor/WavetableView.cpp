/*
 * Builds and drives the synth's central display. The constructor creates the page buttons, the
 * four lanes, the scope-mode buttons, the warp controls and the matrix controls, all hidden, and
 * then lets showPage decide which children the current page shows. selectPage clamps and switches
 * pages, and showPage rebinds the shared warp controls to the oscillator being shown. Each paint
 * first counts paints since the last audio block. It then draws a background that is cached in an
 * image, keyed by size and scale and, on the oscillator pages, by table and knob position. Last,
 * it hands over to the page's painter.
 */
#include "editor/WavetableView.h"

#include "editor/EnvLane.h"
#include "editor/LfoLane.h"
#include "editor/ParameterChoices.h"
#include "editor/ScopeCanvas.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>

WavetableView::WavetableView (VantorSynthProcessor& processorToShow)
    : processor (processorToShow)
{
    setOpaque (true);

    // Index i names page i of the Page enum, so the button at index i selects page i.
    static const char* const pageNames[] { "OSC 1", "OSC 2", "SCOPE", "MOD", "MATRIX" };

    for (int i = 0; i < 5; ++i)
    {
        pageButtons[i].setButtonText (pageNames[i]);
        // The buttons do not toggle themselves; paint sets every toggle state from currentPage and
        // scopeMode.
        pageButtons[i].setClickingTogglesState (false);
        pageButtons[i].onClick = [this, i] { selectPage (i); };
        addAndMakeVisible (pageButtons[i]);
    }

    auto& telemetry = processor.telemetry;
    ampLane = std::make_unique<EnvLane> (processor, "a", "Amp Envelope", ThemePalette::accent, &telemetry.ampEnvLevel);
    modLane = std::make_unique<EnvLane> (processor, "m", "Mod Envelope", ThemePalette::red, &telemetry.modEnvLevel);
    lfo1Lane = std::make_unique<LfoLane> (processor, "lfo", "LFO 1", ThemePalette::accent, &telemetry.lfo1Value);
    lfo2Lane = std::make_unique<LfoLane> (processor, "lfo2", "LFO 2", ThemePalette::red, &telemetry.lfo2Value);
    // Added hidden; showPage makes them visible only on the MOD page.
    addChildComponent (*ampLane);
    addChildComponent (*modLane);
    addChildComponent (*lfo1Lane);
    addChildComponent (*lfo2Lane);

    // The stored property may be missing, which reads as 0, or may be out of range, so it is
    // clamped to 0..3; a stored 7 becomes nebulaMode.
    scopeMode = juce::jlimit ((int) ringsMode, (int) nebulaMode,
                              (int) processor.apvts.state.getProperty ("scopeMode", juce::var (0)));

    static const char* const modeNames[] { "RINGS", "CYMATIC", "WAVES", "NEBULA" };

    for (int j = 0; j < 4; ++j)
    {
        scopeModeButtons[j].setButtonText (modeNames[j]);
        scopeModeButtons[j].setClickingTogglesState (false);
        scopeModeButtons[j].onClick = [this, j]
        {
            scopeMode = j;
            // Written into the state tree as well as the member, so the mode is saved and restored
            // with the plugin state and read back by the constructor.
            processor.apvts.state.setProperty ("scopeMode", juce::var (j), nullptr);
            repaint();
        };
        addChildComponent (scopeModeButtons[j]);
    }

    // Both oscillators' warp modes have the same choices.
    warpMode.addItemList (parameterChoices (processor.apvts, "o1_warpm"), 1);
    addChildComponent (warpMode);
    warpAmount.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    warpAmount.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 64, 14);
    warpAmount.setColour (juce::Slider::thumbColourId, ThemePalette::orange);
    addChildComponent (warpAmount);

    makeMatrixControls();

    // Together with paintsSinceAudio starting at the timeout, isAudioRunning stays false until a
    // block arrives after construction.
    lastBlockCount = processor.blocksProcessed.load (std::memory_order_relaxed);
    // currentPage starts as scopePage, so no warp attachment exists until an oscillator page is
    // first shown.
    showPage();
}

WavetableView::~WavetableView() = default;

void WavetableView::selectPage (int page)
{
    // Out-of-range pages are clamped to 0..4. Choosing the shown page again returns early, so its
    // attachments are not rebuilt.
    page = juce::jlimit ((int) osc1Page, (int) matrixPage, page);

    if (page == currentPage)
        return;

    currentPage = page;
    showPage();
    repaint();
}

void WavetableView::showPage()
{
    const auto onOscillatorPage = currentPage == osc1Page || currentPage == osc2Page;

    if (onOscillatorPage)
    {
        // Both old attachments go before either new one exists: a new attachment pushes its
        // parameter's value into the control, which an old one would carry into the other
        // oscillator's parameters.
        warpModeAttachment.reset();
        warpAmountAttachment.reset();

        // osc1Page (0) gives "o1_" and osc2Page (1) gives "o2_".
        const auto prefix = "o" + juce::String (currentPage + 1) + "_";
        warpModeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (processor.apvts, prefix + "warpm", warpMode);
        warpAmountAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processor.apvts, prefix + "warp", warpAmount);
    }

    // On the other pages the last attachments stay in place; only the controls are hidden.
    warpMode.setVisible (onOscillatorPage);
    warpAmount.setVisible (onOscillatorPage);

    for (auto& button : scopeModeButtons)
        button.setVisible (currentPage == scopePage);

    // The casts let one initializer list hold both lane classes.
    for (juce::Component* lane : { (juce::Component*) ampLane.get(), (juce::Component*) modLane.get(),
                                   (juce::Component*) lfo1Lane.get(), (juce::Component*) lfo2Lane.get() })
        lane->setVisible (currentPage == modPage);

    const auto onMatrixPage = currentPage == matrixPage;

    for (int k = 0; k < 6; ++k)
    {
        matrixSource[k].setVisible (onMatrixPage);
        matrixTarget[k].setVisible (onMatrixPage);
        matrixAmount[k].setVisible (onMatrixPage);
    }

    lfo2Rate.setVisible (onMatrixPage);
    lfo2Shape.setVisible (onMatrixPage);
    lfo2Sync.setVisible (onMatrixPage);
    lfo2Division.setVisible (onMatrixPage);
}

void WavetableView::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // Five 58-pixel buttons 64 pixels apart: the last starts at width - 322 + 256 = width - 66 and
    // ends 8 pixels from the right edge.
    for (int i = 0; i < 5; ++i)
        pageButtons[i].setBounds (width - 322 + 64 * i, 8, 58, 20);

    // The lanes share the area below the header; each takes what remains when it is short.
    const auto areaWidth = std::max (width - 20, 0);
    const auto areaHeight = std::max (std::max (height - 36, 0) - 8, 0);
    // The 18 pixels are the three 6-pixel gaps between four lanes; a height of 400 gives an area
    // of 356 and lanes of (356 - 18) / 4 = 84.
    const auto laneHeight = (areaHeight - 18) / 4;
    auto remaining = areaHeight;
    auto y = 36;

    for (juce::Component* lane : { (juce::Component*) ampLane.get(), (juce::Component*) modLane.get(),
                                   (juce::Component*) lfo1Lane.get(), (juce::Component*) lfo2Lane.get() })
    {
        // In a small area laneHeight can be zero or negative, and the max calls below keep y and
        // remaining from moving backwards.
        const auto taken = std::min (laneHeight, remaining);
        lane->setBounds (10, y, areaWidth, taken);
        y += std::max (taken, 0);
        remaining -= std::max (taken, 0);

        // The gap is clipped to what is left, so y never passes the bottom of the area.
        const auto gap = std::min (6, remaining);
        y += gap;
        remaining -= gap;
    }

    for (int j = 0; j < 4; ++j)
        scopeModeButtons[j].setBounds ((width - 282) / 2 + 72 * j, height - 28, 66, 20);

    warpMode.setBounds (14, height - 30, 96, 20);
    warpAmount.setBounds (116, height - 96, 72, 88);

    for (int k = 0; k < 6; ++k)
    {
        const auto rowY = 62 + 40 * k;
        matrixSource[k].setBounds (24, rowY, 118, 22);
        matrixTarget[k].setBounds (148, rowY, 118, 22);
        // The amount slider ends 24 pixels from the right edge: 272 + (width - 296).
        matrixAmount[k].setBounds (272, rowY, width - 296, 24);
    }

    lfo2Rate.setBounds (74, 322, 172, 22);
    lfo2Shape.setBounds (252, 322, 78, 22);
    lfo2Sync.setBounds (336, 322, 44, 22);
    lfo2Division.setBounds (384, 322, 58, 22);
}

// Counts paints since the audio thread last processed a block.
void WavetableView::noteAudioProgress()
{
    const auto blockCount = processor.blocksProcessed.load (std::memory_order_relaxed);

    // Any change in the count means at least one block ran since the last paint.
    if (blockCount != lastBlockCount)
    {
        lastBlockCount = blockCount;
        paintsSinceAudio = 0;
    }
    else if (paintsSinceAudio < audioTimeoutPaints)
    {
        ++paintsSinceAudio;
    }
}

void WavetableView::paint (juce::Graphics& g)
{
    noteAudioProgress();

    const auto onOscillatorPage = currentPage == osc1Page || currentPage == osc2Page;

    if (onOscillatorPage)
    {
        const auto readout = readOscillator();
        drawOscillatorBackground (g, readout.table, readout.knobPosition);
    }
    else if (! (currentPage == scopePage && scopeViewDrawsBackground()))
    {
        drawBackground (g);
    }

    for (int i = 0; i < 5; ++i)
        pageButtons[i].setToggleState (i == currentPage, juce::dontSendNotification);

    for (int j = 0; j < 4; ++j)
        scopeModeButtons[j].setToggleState (j == scopeMode, juce::dontSendNotification);

    switch (currentPage)
    {
        case scopePage:
            // The capture comes before the mode painter so that the view draws this paint's data.
            captureScope();

            switch (scopeMode)
            {
                case cymaticMode: paintCymatic (g); break;
                case wavesMode:   paintWaves (g); break;
                case nebulaMode:  paintNebula (g); break;
                // The default covers ringsMode.
                default:          paintRings (g); break;
            }
            break;

        case modPage:    paintModHeader (g); break;
        case matrixPage: paintMatrixPage (g); break;
        // The default covers both oscillator pages.
        default:         paintOscillatorPage (g); break;
    }
}

void WavetableView::renderCachedImage (juce::Image& image, float scale, int table, float knobPosition, bool withWaterfall)
{
    // The size is in physical pixels and never below 1; 400 logical pixels at scale 1.5 give 600.
    const auto pixelWidth = std::max (1, juce::roundToInt ((float) getWidth() * scale));
    const auto pixelHeight = std::max (1, juce::roundToInt ((float) getHeight() * scale));

    // A new image is made only when the pixel size changes; otherwise the old one is painted over.
    if (! image.isValid() || image.getWidth() != pixelWidth || image.getHeight() != pixelHeight)
        image = juce::Image (juce::Image::RGB, pixelWidth, pixelHeight, false);

    juce::Graphics imageGraphics (image);
    // With the scale transform the painters keep working in logical coordinates.
    imageGraphics.addTransform (juce::AffineTransform::scale (scale));

    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    imageGraphics.setGradientFill (juce::ColourGradient (ThemePalette::panel.brighter (0.05f), width / 2, 0.0f,
                                                         ThemePalette::background, width / 2, height, false));
    imageGraphics.fillAll();

    if (withWaterfall)
        paintWaterfallFrames (imageGraphics, table, knobPosition);
}

void WavetableView::drawBackground (juce::Graphics& g)
{
    const auto scale = physicalScale (g);
    // A table and knob position of -1 mark the plain background, which depends only on size and
    // scale.
    const CacheKey key { getWidth(), getHeight(), scale, -1, -1.0f };

    if (! (key == backgroundKey) || ! backgroundImage.isValid())
    {
        renderCachedImage (backgroundImage, scale, -1, 0.0f, false);
        backgroundKey = key;
    }

    drawCached (g, backgroundImage, scale);
}

void WavetableView::drawOscillatorBackground (juce::Graphics& g, int table, float knobPosition)
{
    const auto scale = physicalScale (g);
    // Floats compare exactly in the key, so any move of the knob renders the waterfall again.
    const CacheKey key { getWidth(), getHeight(), scale, table, knobPosition };

    if (! (key == waterfallKey) || ! waterfallImage.isValid())
    {
        renderCachedImage (waterfallImage, scale, table, knobPosition, true);
        waterfallKey = key;
    }

    drawCached (g, waterfallImage, scale);
}
