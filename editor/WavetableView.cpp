#include "editor/WavetableView.h"

#include "editor/EnvLane.h"
#include "editor/LfoLane.h"
#include "editor/ThemePalette.h"
#include "engine/VantorSynthProcessor.h"

// A first display: the page buttons over the background. The pages come next.
WavetableView::WavetableView (VantorSynthProcessor& processorToShow)
    : processor (processorToShow)
{
    setOpaque (true);

    static const char* const pageNames[] { "OSC 1", "OSC 2", "SCOPE", "MOD", "MATRIX" };

    for (int i = 0; i < 5; ++i)
    {
        pageButtons[i].setButtonText (pageNames[i]);
        pageButtons[i].setClickingTogglesState (false);
        pageButtons[i].onClick = [this, i] { selectPage (i); };
        addAndMakeVisible (pageButtons[i]);
    }
}

WavetableView::~WavetableView() = default;

void WavetableView::selectPage (int page)
{
    page = juce::jlimit (0, 4, page);

    if (page == currentPage)
        return;

    currentPage = page;
    showPage();
    repaint();
}

void WavetableView::showPage() {}

void WavetableView::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    g.setGradientFill (juce::ColourGradient (ThemePalette::panel.brighter (0.05f), width / 2, 0.0f,
                                             ThemePalette::background, width / 2, height, false));
    g.fillAll();

    for (int i = 0; i < 5; ++i)
        pageButtons[i].setToggleState (i == currentPage, juce::dontSendNotification);
}

void WavetableView::resized()
{
    const auto width = getWidth();

    for (int i = 0; i < 5; ++i)
        pageButtons[i].setBounds (width - 322 + 64 * i, 8, 58, 20);
}

void WavetableView::paintOscillatorPage (juce::Graphics&) {}
void WavetableView::paintModHeader (juce::Graphics&) {}
void WavetableView::paintMatrixPage (juce::Graphics&) {}
