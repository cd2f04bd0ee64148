/*
 * Drives `WavetableView`, the editor's five-page display, against a real `VantorSynthProcessor`.
 * Pages 0 and 1 show the oscillators with their warp pair, page 2 the scope with its mode buttons,
 * page 3 the four lanes, and page 4 the modulation matrix with the second LFO. The cases check
 * which children each page shows, how the warp controls rebind to the shown oscillator without
 * writing parameters, and the layout at the default size. They also cover the readout text and the
 * timing of the live trace, that cached pictures match a freshly built view, the geometry of frame
 * paths, the matrix attachments, and that scope history freezes off the scope page.
 */
#include <gtest/gtest.h>

#include "EditorTestHelpers.h"
#include "ProcessorHelpers.h"
#include "editor/EnvLane.h"
#include "editor/LfoLane.h"
#include "editor/WavetableView.h"

#include <cmath>

namespace
{
// The display's size in the editor window at its default size.
constexpr int displayWidth = 544;
constexpr int displayHeight = 429;

std::vector<juce::Component*> visibleChildren (WavetableView& view)
{
    // Children are collected in the view's own child order, so comparing the result with an
    // expected vector also checks that order.
    std::vector<juce::Component*> visible;
    for (auto* child : view.getChildren())
        if (child->isVisible())
            visible.push_back (child);
    return visible;
}

std::vector<juce::Component*> matrixPageControls (WavetableView& view)
{
    std::vector<juce::Component*> controls;
    // Six matrix slots of three controls each, plus four second-LFO controls: 22 controls that
    // only the matrix page should show.
    for (int k = 0; k < 6; ++k)
        controls.insert (controls.end(), { &view.matrixSource[k], &view.matrixTarget[k], &view.matrixAmount[k] });
    controls.insert (controls.end(), { &view.lfo2Rate, &view.lfo2Shape, &view.lfo2Sync, &view.lfo2Division });
    return controls;
}

class WavetableViewTest : public testing::Test
{
protected:
    WavetableViewTest()
    {
        // The processor is prepared before the view is built, and the view is sized to the
        // display's default size, so bounds checks match the editor layout.
        processor.prepareToPlay (48000.0, 256);
        view = std::make_unique<WavetableView> (processor);
        view->setSize (displayWidth, displayHeight);
    }

    VantorSynthProcessor processor;
    std::unique_ptr<WavetableView> view;
};

TEST (WavetableViewOpening, OpensOnScopeWithTheSavedModeClamped)
{
    struct Case { juce::var saved; int mode; };
    // A saved `scopeMode` is clamped to 0 to 3: nothing gives 0, 7 gives 3 and -2 gives 0. The
    // string "1" converts to mode 1.
    const Case cases[] { { juce::var(), 0 }, { juce::var (7), 3 }, { juce::var (-2), 0 }, { juce::var (2), 2 }, { juce::var ("1"), 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.saved.toString().toStdString());
        VantorSynthProcessor processor;
        if (! c.saved.isVoid())
            processor.apvts.state.setProperty ("scopeMode", c.saved, nullptr);

        WavetableView view (processor);
        view.setSize (displayWidth, displayHeight);
        EXPECT_EQ (view.currentPage, WavetableView::scopePage);
        EXPECT_EQ (view.scopeMode, c.mode);
        // The view opens on the scope page, so neither warp control is bound to an oscillator yet.
        EXPECT_EQ (view.warpModeAttachment, nullptr);
        EXPECT_EQ (view.warpAmountAttachment, nullptr);

        std::vector<juce::Component*> expected;
        for (auto& button : view.pageButtons)
            expected.push_back (&button);
        for (auto& button : view.scopeModeButtons)
            expected.push_back (&button);
        EXPECT_EQ (visibleChildren (view), expected);

        // The toggle states are checked after a paint.
        paintToImage (view);
        EXPECT_TRUE (view.pageButtons[2].getToggleState());
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ (view.scopeModeButtons[j].getToggleState(), j == c.mode);
    }
}

TEST_F (WavetableViewTest, ModeClickWritesTheStateEvenWhenAlreadyChosen)
{
    // The button's handler is called directly. The property is written even though the view's mode
    // is already 3.
    view->scopeModeButtons[3].onClick();
    EXPECT_EQ (view->scopeMode, 3);
    EXPECT_EQ ((int) processor.apvts.state.getProperty ("scopeMode"), 3);

    // A restored state changes the property, not the view; the next click writes it back.
    processor.apvts.state.setProperty ("scopeMode", 1, nullptr);
    // The view does not follow external changes to the property, so the next click on an already
    // chosen mode is what restores the property to 3.
    EXPECT_EQ (view->scopeMode, 3);
    view->scopeModeButtons[3].onClick();
    EXPECT_EQ ((int) processor.apvts.state.getProperty ("scopeMode"), 3);
}

TEST_F (WavetableViewTest, EachPageShowsOnlyItsOwnChildren)
{
    const auto controls = matrixPageControls (*view);
    std::vector<juce::Component*> lanes { view->ampLane.get(), view->modLane.get(), view->lfo1Lane.get(), view->lfo2Lane.get() };

    // The pages are visited out of order, so each switch has to hide the children of a different
    // previous page.
    for (int page : { 3, 0, 4, 1, 2 })
    {
        SCOPED_TRACE (page);
        view->selectPage (page);
        EXPECT_EQ (view->warpMode.isVisible(), page <= 1);
        EXPECT_EQ (view->warpAmount.isVisible(), page <= 1);
        for (auto& button : view->scopeModeButtons)
            EXPECT_EQ (button.isVisible(), page == 2);
        for (auto* lane : lanes)
            EXPECT_EQ (lane->isVisible(), page == 3);
        for (auto* control : controls)
            EXPECT_EQ (control->isVisible(), page == 4);
        for (auto& button : view->pageButtons)
            EXPECT_TRUE (button.isVisible());

        paintToImage (*view);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ (view->pageButtons[i].getToggleState(), i == page);
    }

    // Indices out of range are clamped: -3 gives the first oscillator page and 9 gives the matrix
    // page.
    view->selectPage (-3);
    EXPECT_EQ (view->currentPage, WavetableView::osc1Page);
    view->selectPage (9);
    EXPECT_EQ (view->currentPage, WavetableView::matrixPage);
}

TEST_F (WavetableViewTest, WarpPairFollowsTheShownOscillatorWithoutWritingTheOther)
{
    setParameter (processor, "o1_warpm", 2.0f);
    setParameter (processor, "o1_warp", 30.0f);
    setParameter (processor, "o2_warpm", 4.0f);
    setParameter (processor, "o2_warp", 70.0f);

    view->selectPage (WavetableView::osc1Page);
    // Warp mode item IDs are the mode value plus one, so mode 2 shows as ID 3.
    EXPECT_EQ (view->warpMode.getSelectedId(), 3);
    EXPECT_NEAR (view->warpAmount.getValue(), 30.0, 1e-3);

    // The log starts after the first oscillator is bound. Switching to the second oscillator must
    // then produce no parameter writes at all, not even echoes of the first oscillator's values.
    ParameterEventLog log (processor);
    view->selectPage (WavetableView::osc2Page);
    EXPECT_EQ (view->warpMode.getSelectedId(), 5);
    EXPECT_NEAR (view->warpAmount.getValue(), 70.0, 1e-3);
    EXPECT_EQ (log.changesOf ("o1_warpm"), 0);
    EXPECT_EQ (log.changesOf ("o1_warp"), 0);
    EXPECT_TRUE (log.valueChanges.empty());
    EXPECT_NEAR (rawValue (processor, "o1_warp"), 30.0f, 1e-3f);
    EXPECT_EQ ((int) rawValue (processor, "o1_warpm"), 2);

    // Edits reach the shown oscillator only.
    view->warpAmount.setValue (55.0, juce::sendNotificationSync);
    EXPECT_NEAR (rawValue (processor, "o2_warp"), 55.0f, 1e-3f);
    EXPECT_NEAR (rawValue (processor, "o1_warp"), 30.0f, 1e-3f);

    // Leaving for MATRIX keeps the binding; coming back to OSC 1 binds anew.
    view->selectPage (WavetableView::matrixPage);
    setParameter (processor, "o2_warp", 60.0f);
    EXPECT_NEAR (view->warpAmount.getValue(), 60.0, 1e-3);
    view->selectPage (WavetableView::osc1Page);
    EXPECT_NEAR (view->warpAmount.getValue(), 30.0, 1e-3);
    EXPECT_NEAR (rawValue (processor, "o2_warp"), 60.0f, 1e-3f);
}

TEST_F (WavetableViewTest, ClickOnTheShownPageDoesNothing)
{
    view->selectPage (WavetableView::osc1Page);

    // Put the knob out of step with its parameter: binding anew would pull it back.
    view->warpAmount.setValue (42.0, juce::dontSendNotification);
    ParameterEventLog log (processor);
    view->pageButtons[0].onClick();
    EXPECT_EQ (view->currentPage, WavetableView::osc1Page);
    EXPECT_DOUBLE_EQ (view->warpAmount.getValue(), 42.0);
    EXPECT_TRUE (log.valueChanges.empty());
}

TEST_F (WavetableViewTest, ChildrenTakeTheirPlaces)
{
    // The page buttons are 58 wide and start 64 apart, so the fifth starts at 222 + 4 × 64 = 478.
    EXPECT_EQ (view->pageButtons[0].getBounds(), juce::Rectangle<int> (222, 8, 58, 20));
    EXPECT_EQ (view->pageButtons[4].getBounds(), juce::Rectangle<int> (478, 8, 58, 20));

    // Lane area 385 high: lanes of 91 with gaps of 6.
    EXPECT_EQ (view->ampLane->getBounds(), juce::Rectangle<int> (10, 36, 524, 91));
    EXPECT_EQ (view->modLane->getBounds(), juce::Rectangle<int> (10, 133, 524, 91));
    EXPECT_EQ (view->lfo2Lane->getBounds(), juce::Rectangle<int> (10, 36 + 3 * 97, 524, 91));

    EXPECT_EQ (view->scopeModeButtons[0].getBounds(), juce::Rectangle<int> (131, 401, 66, 20));
    EXPECT_EQ (view->warpMode.getBounds(), juce::Rectangle<int> (14, 399, 96, 20));
    EXPECT_EQ (view->warpAmount.getBounds(), juce::Rectangle<int> (116, 333, 72, 88));
    EXPECT_EQ (view->matrixAmount[5].getBounds(), juce::Rectangle<int> (272, 262, 248, 24));
    EXPECT_EQ (view->lfo2Division.getBounds(), juce::Rectangle<int> (384, 322, 58, 22));

    // At 200 × 60 the matrix and lane sizes fall to 0 instead of going negative.
    view->setSize (200, 60);
    EXPECT_EQ (view->matrixAmount[0].getWidth(), 0);
    EXPECT_EQ (view->ampLane->getHeight(), 0);
    EXPECT_EQ (view->lfo2Lane->getHeight(), 0);

    // Every page paints at any size, however small.
    for (auto size : { juce::Point<int> (0, 0), juce::Point<int> (30, 12), juce::Point<int> (200, 60), juce::Point<int> (1704, 1006) })
    {
        // Sizes from 0 × 0 upwards are painted on every page; the only check is that painting
        // completes.
        view->setSize (size.x, size.y);
        for (int page = 0; page < 5; ++page)
        {
            view->selectPage (page);
            paintToImage (*view);
        }
    }
}

TEST_F (WavetableViewTest, OscillatorPageNamesTheTableAndTheKnobPosition)
{
    view->selectPage (WavetableView::osc1Page);
    auto readout = view->readOscillator();
    // Defaults: the first oscillator shows table "ANALOG" at 66 %, and the second shows "GROWL" at
    // 30 %.
    EXPECT_EQ (readout.title, "ANALOG");
    EXPECT_EQ (readout.positionLine, "POS 66 %");

    struct Case { float position; const char* text; };
    // Halves round up, so 66.5 gives 67 and 2.5 gives 3. The readout must also match the
    // parameter's own text, as the knob shows it.
    for (const auto c : { Case { 66.4f, "POS 66 %" }, Case { 66.5f, "POS 67 %" }, Case { 2.5f, "POS 3 %" },
                          Case { 0.0f, "POS 0 %" }, Case { 100.0f, "POS 100 %" } })
    {
        setParameter (processor, "o1_pos", c.position);
        EXPECT_EQ (view->readOscillator().positionLine, c.text);
        EXPECT_EQ (view->readOscillator().positionLine.fromFirstOccurrenceOf ("POS ", false, false),
                   processor.apvts.getParameter ("o1_pos")->getCurrentValueAsText()); // as the knob reads
    }

    setParameter (processor, "o1_table", 11.0f);
    EXPECT_EQ (view->readOscillator().title, "GLASS");

    view->selectPage (WavetableView::osc2Page);
    readout = view->readOscillator();
    EXPECT_EQ (readout.title, "GROWL");
    EXPECT_EQ (readout.positionLine, "POS 30 %");
}

TEST_F (WavetableViewTest, LiveTraceShowsOnlyForFreshPositionsFarFromTheKnob)
{
    view->selectPage (WavetableView::osc1Page);

    // A new processor's live positions are 0 while the knob stands at 66: not modulation.
    EXPECT_FLOAT_EQ (processor.telemetry.livePosition[0].load(), 0.0f);
    paintToImage (*view);
    EXPECT_FALSE (view->readOscillator().showsLiveTrace);

    // Running without voices, the live position is the knob's own.
    renderBlocks (processor, 2);
    paintToImage (*view);
    EXPECT_FALSE (view->readOscillator().showsLiveTrace);

    const auto knob = view->readOscillator().knobPosition;
    struct Case { float offset; bool shown; };
    // The trace shows only when the live position differs from the knob by more than 0.02: 0.02 is
    // hidden and 0.021 is shown.
    for (const auto c : { Case { 0.02f, false }, Case { -0.02f, false }, Case { 0.021f, true }, Case { -0.3f, true } })
    {
        SCOPED_TRACE (c.offset);
        processor.telemetry.livePosition[0] = knob + c.offset;
        EXPECT_EQ (view->readOscillator().showsLiveTrace, c.shown);
    }

    processor.telemetry.livePosition[0] = 0.404f;
    // A live position of 0.404 reads as 40 % after the knob's position.
    EXPECT_EQ (view->readOscillator().positionLine, "POS 66 %   LIVE 40 %");

    // Once the host stops processing, the trace goes after a second of paints.
    for (int i = 0; i < 29; ++i)
        paintToImage (*view);
    EXPECT_TRUE (view->readOscillator().showsLiveTrace);
    paintToImage (*view);
    EXPECT_FALSE (view->readOscillator().showsLiveTrace);
    EXPECT_EQ (view->readOscillator().positionLine, "POS 66 %");

    // A new block makes the live position fresh again, so the trace returns on the next paint.
    renderBlocks (processor, 1);
    processor.telemetry.livePosition[0] = 0.404f;
    paintToImage (*view);
    EXPECT_TRUE (view->readOscillator().showsLiveTrace);
}

// Blocks of a multiple of the scope ring's length bring its write position back to where it
// was; the trace must still show while such blocks arrive, and go a second after they stop.
// The display's size plays no part here; a small one keeps the many paints quick.
TEST (WavetableViewLiveTrace, ShowsWhileBlocksOfAnyLengthArriveAndGoesWhenTheyStop)
{
    for (const int blockSize : { 4096, 8192 })
    {
        SCOPED_TRACE (blockSize);
        VantorSynthProcessor processor;
        processor.prepareToPlay (48000.0, blockSize);
        WavetableView view (processor);
        view.setSize (200, 150);
        view.selectPage (WavetableView::osc1Page);

        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        // Counts the paints where the trace shows. A block runs before each paint, so all 40 must
        // show it, even though these block lengths bring the ring's write position back where it
        // started.
        int paintsShowingIt = 0;

        for (int paint = 0; paint < 40; ++paint)
        {
            processor.processBlock (buffer, midi);
            processor.telemetry.livePosition[0] = 0.404f;
            paintToImage (view);
            paintsShowingIt += view.readOscillator().showsLiveTrace ? 1 : 0;
        }

        EXPECT_EQ (paintsShowingIt, 40);
        EXPECT_EQ (view.readOscillator().positionLine, "POS 66 %   LIVE 40 %");

        for (int paint = 0; paint < 30; ++paint)
            paintToImage (view);

        EXPECT_FALSE (view.readOscillator().showsLiveTrace);
    }
}

TEST_F (WavetableViewTest, CachedPicturesFollowTableAndPositionOnTheNextPaint)
{
    view->selectPage (WavetableView::osc1Page);
    paintToImage (*view);

    // Each change to table, position or warp mode must repaint the cached view exactly as a view
    // built from scratch paints it.
    for (auto [id, value] : { std::pair<const char*, float> { "o1_table", 5.0f }, { "o1_pos", 12.5f }, { "o1_warpm", 3.0f } })
    {
        SCOPED_TRACE (id);
        setParameter (processor, id, value);
        const auto cached = paintToImage (*view);

        WavetableView fresh (processor);
        fresh.setSize (displayWidth, displayHeight);
        fresh.selectPage (WavetableView::osc1Page);
        EXPECT_TRUE (samePixels (cached, paintToImage (fresh)));
    }

    // Resizing must also refresh the cached pictures, not just scale old ones.
    view->setSize (700, 500);
    const auto resized = paintToImage (*view);
    WavetableView fresh (processor);
    fresh.setSize (700, 500);
    fresh.selectPage (WavetableView::osc1Page);
    EXPECT_TRUE (samePixels (resized, paintToImage (fresh)));
}

TEST (FramePath, MorphsBetweenTheTwoNearestFrames)
{
    const auto& bank = getWavetableBank();
    // Collects each path element's first point, which for the lines of these paths are the plotted
    // points.
    const auto points = [] (const juce::Path& path)
    {
        std::vector<juce::Point<float>> result;
        for (juce::Path::Iterator it (path); it.next();)
            result.emplace_back (it.x1, it.y1);
        return result;
    };

    // Position 0: frame 0 itself, read at i x 12.8 samples.
    const auto* frame0 = Wavetables::row (bank, 4, 0, 0);
    // The arguments are placed at x 46 and centre y 200, over 300 pixels wide and scaled 50 in
    // height. The 161 points span 160 steps of 2048 / 160 = 12.8 samples, so point 10 reads sample
    // 128 exactly and the last x is 46 + 300.
    auto path = points (makeFramePath (bank, 4, 0.0f, 46.0f, 200.0f, 300.0f, 50.0f));
    ASSERT_EQ (path.size(), 161u);
    EXPECT_FLOAT_EQ (path[0].x, 46.0f);
    EXPECT_FLOAT_EQ (path[0].y, 200.0f - frame0[0] * 50.0f);
    EXPECT_FLOAT_EQ (path[10].y, 200.0f - (frame0[128]) * 50.0f);
    EXPECT_FLOAT_EQ (path[160].x, 346.0f);

    // Position 100 %: 99.85 % of the way from frame 14 to frame 15; the last point reads
    // between sample 2047 and the guard sample.
    const auto* frame14 = Wavetables::row (bank, 4, 14, 0);
    const auto* frame15 = Wavetables::row (bank, 4, 15, 0);
    // With a centre of 0 and a scale of 1, each y is just the negated morphed sample.
    path = points (makeFramePath (bank, 4, 1.0f, 0.0f, 0.0f, 160.0f, 1.0f));
    const auto morph = 0.9999f * 15.0f - 14.0f;
    const auto expectedAt = [&] (int i)
    {
        // The read position is held at 0.99995 of the row, so the last point reads at sample
        // 2047.8976, between sample 2047 and the guard sample.
        const auto u = std::min (i / 160.0, 0.99995);
        const auto s = u * 2048.0;
        const auto j = (int) s;
        const auto r = (float) (s - j);
        const auto g0 = frame14[j] + (frame14[j + 1] - frame14[j]) * r;
        const auto g1 = frame15[j] + (frame15[j + 1] - frame15[j]) * r;
        return -(g0 + (g1 - g0) * morph);
    };
    for (int i : { 0, 1, 80, 159, 160 })
        EXPECT_NEAR (path[(size_t) i].y, expectedAt (i), 1e-6f) << i;
}

TEST_F (WavetableViewTest, MatrixSelectorsSetTheirChoicesAndFollowTheParameters)
{
    view->selectPage (WavetableView::matrixPage);
    // Seven slider attachments are the six amounts plus the LFO rate. Fourteen combo attachments
    // are six sources, six targets, the LFO shape and the LFO division.
    EXPECT_EQ (view->matrixSliderAttachments.size(), 7u);
    EXPECT_EQ (view->matrixComboAttachments.size(), 14u);
    EXPECT_EQ (view->matrixTarget[0].getNumItems(), 13);
    EXPECT_EQ (view->matrixSource[0].getNumItems(), 8);

    // Every selector's item ID is the parameter value plus one, so ID 13 writes 12.
    view->matrixTarget[2].setSelectedId (13, juce::sendNotificationSync);
    EXPECT_EQ ((int) rawValue (processor, "mm2_dst"), 12);
    view->matrixSource[5].setSelectedId (8, juce::sendNotificationSync);
    EXPECT_EQ ((int) rawValue (processor, "mm5_src"), 7);

    setParameter (processor, "mm3_dst", 9.0f);
    EXPECT_EQ (view->matrixTarget[3].getText(), "Pan");
    setParameter (processor, "mm4_amt", -40.0f);
    EXPECT_DOUBLE_EQ (view->matrixAmount[4].getValue(), -40.0);
    EXPECT_EQ (view->matrixAmount[4].getTextFromValue (view->matrixAmount[4].getValue()), "-40 %");

    view->lfo2Rate.setValue (4.0, juce::sendNotificationSync);
    EXPECT_NEAR (rawValue (processor, "lfo2_rate"), 4.0f, 1e-3f);
    view->lfo2Division.setSelectedId (7, juce::sendNotificationSync);
    EXPECT_EQ ((int) rawValue (processor, "lfo2_div"), 6);
    view->lfo2Shape.setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ ((int) rawValue (processor, "lfo2_shape"), 4);

    // One click switches sync; automation shows on the button, also while the page is hidden.
    view->lfo2Sync.triggerClick();
    // The message loop runs briefly before the parameter is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (rawValue (processor, "lfo2_sync"), 1.0f);
    view->selectPage (WavetableView::osc1Page);
    // The attachments keep working while the matrix page is hidden, so automation still reaches
    // the sync button and the source selectors.
    setParameter (processor, "lfo2_sync", 0.0f);
    EXPECT_FALSE (view->lfo2Sync.getToggleState());
    setParameter (processor, "mm0_src", 2.0f);
    EXPECT_EQ (view->matrixSource[0].getSelectedId(), 3);
}

TEST_F (WavetableViewTest, ScopeHistoryStandsStillOffTheScopePage)
{
    juce::MidiBuffer midi;
    // A held note gives the scope real audio, so a history that moved would show different
    // samples.
    midi.addEvent (juce::MidiMessage::noteOn (1, 57, 0.9f), 0);
    renderBlocks (processor, 8, midi);

    for (int page : { 0, 1, 3, 4 })
    {
        view->selectPage (page);
        // On every page but the scope page, the history index and a stored sample must stay the
        // same through rendered blocks and a paint.
        const auto index = view->historyIndex;
        const auto first = view->scopeLeft[100];
        renderBlocks (processor, 2);
        paintToImage (*view);
        EXPECT_EQ (view->historyIndex, index);
        EXPECT_EQ (view->scopeLeft[100], first);
    }
}
} // namespace
