#include <gtest/gtest.h>

#include "ProcessorHelpers.h"
#include "editor/PlateModes.h"
#include "editor/WavetableView.h"

#include <cmath>
#include <limits>

// The four SCOPE views painted as the display paints them, capture first: they must draw,
// keep their particles finite and on their ground, and follow the note and the level as
// the views say. The look itself is judged from snapshots by eye.
namespace
{
using PainterMember = void (WavetableView::*) (juce::Graphics&);

struct View
{
    const char* name;
    PainterMember paint;
};

const View allViews[] {
    { "RINGS", &WavetableView::paintRings },
    { "CYMATIC", &WavetableView::paintCymatic },
    { "WAVES", &WavetableView::paintWaves },
    { "NEBULA", &WavetableView::paintNebula },
};

double noteToHz (int note)
{
    return 440.0 * std::pow (2.0, (note - 69) / 12.0);
}

class ScopeViewsTest : public testing::Test
{
protected:
    // A chord through the whole processor, so that the rings and the level are real output.
    void playChord()
    {
        processor.prepareToPlay (48000.0, 400);
        for (const int note : { 48, 52, 55, 60 })
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        renderTick();
    }

    void renderTick()
    {
        for (int block = 0; block < 4; ++block)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
            midi.clear();
        }
    }

    // One SCOPE paint: the background the display fills, then capture and painter.
    static void paintTick (WavetableView& view, juce::Graphics& g, const View& painter)
    {
        g.fillAll (juce::Colours::black);
        view.captureScope();
        (view.*painter.paint) (g);
    }

    static bool particlesAreFinite (const WavetableView& view)
    {
        for (const auto& spark : view.sparks)
            if (! std::isfinite (spark.angle + spark.radius + spark.speed + spark.tint + spark.life))
                return false;
        for (const auto& dot : view.plateDots)
            if (! std::isfinite (dot.x + dot.y))
                return false;
        for (const auto& ember : view.embers)
            if (! std::isfinite (ember.x + ember.y + ember.prevX + ember.prevY + ember.vx + ember.vy + ember.life + ember.heat))
                return false;
        return std::isfinite (view.scopePhase + view.plateM + view.plateN);
    }

    static int litPixels (const juce::Image& image)
    {
        int lit = 0;
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                lit += pixels.getPixelColour (x, y).getBrightness() > 0.1f ? 1 : 0;
        return lit;
    }

    VantorSynthProcessor processor;
    juce::AudioBuffer<float> buffer { 2, 400 };
    juce::MidiBuffer midi;
};
} // namespace

// Every view at the display's smallest, default and largest sizes, and at sizes no window
// gives it, with a chord sounding: it draws something besides the background, and after
// a few dozen paints every particle and the phase are finite. Right after opening, the
// history holds one frame: the painters read frames "before" it, which must wrap.
TEST_F (ScopeViewsTest, EveryViewPaintsAndStaysFiniteAtEverySize)
{
    playChord();

    struct Size { int width, height; };

    for (const auto& size : { Size { 544, 429 }, Size { 454, 363 }, Size { 1704, 1006 }, Size { 1, 1 }, Size { 0, 0 }, Size { 2000, 40 } })
    {
        for (const auto& painter : allViews)
        {
            SCOPED_TRACE (juce::String (painter.name) + " at " + juce::String (size.width) + " x " + juce::String (size.height));
            WavetableView view (processor);
            view.setSize (size.width, size.height);
            juce::Image image (juce::Image::ARGB, juce::jmax (1, size.width), juce::jmax (1, size.height), true);
            juce::Graphics g (image);

            for (int tick = 0; tick < 40; ++tick)
            {
                renderTick();
                paintTick (view, g, painter);
                ASSERT_TRUE (particlesAreFinite (view)) << "tick " << tick;
            }

            if (size.width >= 454)
            {
                EXPECT_GT (litPixels (image), 200);
            }
        }
    }
}

// A NaN or infinite output level or samples must not poison the particles for good.
TEST_F (ScopeViewsTest, NonFiniteOutputLeavesEveryViewFinite)
{
    for (const auto& painter : allViews)
    {
        SCOPED_TRACE (painter.name);
        WavetableView view (processor);
        view.setSize (544, 429);
        juce::Image image (juce::Image::ARGB, 544, 429, true);
        juce::Graphics g (image);
        const float bad[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0e38f, 0.5f };

        for (int tick = 0; tick < 30; ++tick)
        {
            float samples[512];
            for (int i = 0; i < 512; ++i)
                samples[i] = bad[(tick + i) % 4];
            writeScopeRing (processor.scopeRingL, processor.scopeWriteL, samples, 512);
            writeScopeRing (processor.scopeRingR, processor.scopeWriteR, samples, 512);
            processor.outputLevel = bad[tick % 4];
            processor.telemetry.lastNoteHz = bad[(tick + 1) % 4];

            paintTick (view, g, painter);
            ASSERT_TRUE (particlesAreFinite (view)) << "tick " << tick;
        }
    }
}

TEST (PlateNoteNameTest, NamesFollowTheKeyboardsOctaves)
{
    struct Case { double hz; const char* name; };

    const Case cases[] {
        { noteToHz (60), "C3" },
        { noteToHz (0), "C-2" },
        { noteToHz (69), "A3" },
        { 110.0, "A1" },
        { noteToHz (61), "C#3" },
        { noteToHz (71) * 1.02, "B3" },     // a little sharp still rounds to B
        { noteToHz (11), "B-2" },
        { noteToHz (12), "C-1" },
        { noteToHz (135), "D#9" },
        { noteToHz (136), "" },              // beyond the highest named note
        { 8.0, "C-2" },                      // 8 Hz rounds to note 0
        { 7.99, "" },                        // below 8 Hz there is no name
        { 0.0, "" },
        { -440.0, "" },
        { std::numeric_limits<double>::quiet_NaN(), "" },
        { std::numeric_limits<double>::infinity(), "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (plateNoteName ((float) c.hz), juce::String (c.name)) << c.hz << " Hz";
}

TEST (PlateModeTargetsTest, TargetsFollowThePitch)
{
    const auto a1 = plateModeTargets (110.0f);
    EXPECT_NEAR (a1.m, 2.0f, 1e-5f);
    EXPECT_NEAR (a1.n, 4.904f, 1e-3f);

    const auto c3 = plateModeTargets ((float) noteToHz (60));
    EXPECT_NEAR (c3.m, 2.75f, 1e-4f);
    EXPECT_NEAR (c3.n, 4.2207f, 1e-3f);

    // An octave apart: the same m, another n.
    const auto a2 = plateModeTargets (220.0f), a3 = plateModeTargets (440.0f);
    EXPECT_NEAR (a2.m, a3.m, 1e-5f);
    EXPECT_GT (std::abs (a2.n - a3.n), 0.5f);

    // Outside 30 Hz to 4 kHz the plate moves as at the edge.
    EXPECT_EQ (plateModeTargets (12.0f).m, plateModeTargets (30.0f).m);
    EXPECT_EQ (plateModeTargets (12.0f).n, plateModeTargets (30.0f).n);
    EXPECT_EQ (plateModeTargets (9000.0f).m, plateModeTargets (4000.0f).m);
    EXPECT_EQ (plateModeTargets (9000.0f).n, plateModeTargets (4000.0f).n);
}

// Every note keeps both mode numbers within 2..5 and, so that its figure can form, at
// least 0.15 apart: where the formula brings them closer (G1, G#1, D4 to E4 and the top
// notes) n is held 0.3 from m; every other note keeps the formula's values.
TEST (PlateModeTargetsTest, ModeNumbersStayApartForEveryNote)
{
    for (int note = 0; note <= 127; ++note)
    {
        SCOPED_TRACE (note);
        const float hz = (float) noteToHz (note);
        const auto targets = plateModeTargets (hz);

        EXPECT_GE (targets.m, 2.0f);
        EXPECT_LE (targets.m, 5.0f);
        EXPECT_GE (targets.n, 2.0f);
        EXPECT_LE (targets.n, 5.0f);
        EXPECT_GE (std::abs (targets.m - targets.n), 0.15f - 1e-5f);

        const float octaves = std::log2 (juce::jlimit (30.0f, 4000.0f, hz) / 55.0f);
        const float drifted = 0.618f * octaves + 0.35f;
        const float formulaN = 2.0f + 3.0f * (drifted - std::floor (drifted));

        if (std::abs (formulaN - targets.m) >= 0.15f)
        {
            EXPECT_EQ (targets.n, formulaN);
        }
        else
        {
            EXPECT_NEAR (std::abs (targets.n - targets.m), 0.3f, 1e-5f);
        }
    }

    for (const int note : { 43, 44, 74, 75, 76, 106, 107, 108 })
        EXPECT_NEAR (std::abs (plateModeTargets ((float) noteToHz (note)).n - plateModeTargets ((float) noteToHz (note)).m), 0.3f, 1e-5f) << note;
}

TEST_F (ScopeViewsTest, CymaticModesGlideTowardsTheNoteAndDotsStayOnThePlate)
{
    WavetableView view (processor);
    view.setSize (544, 429);
    juce::Image image (juce::Image::ARGB, 544, 429, true);
    juce::Graphics g (image);

    // Before any note: 110 Hz. Each paint closes 5 % of the distance.
    view.paintCymatic (g);
    EXPECT_TRUE (view.plateSeeded);
    EXPECT_NEAR (view.plateM, 2.3f + (2.0f - 2.3f) * 0.05f, 1e-5f);
    EXPECT_NEAR (view.plateN, 3.1f + (plateModeTargets (110.0f).n - 3.1f) * 0.05f, 1e-5f);

    processor.telemetry.lastNoteHz = (float) noteToHz (64);
    processor.outputLevel = 0.4f;

    for (int paint = 0; paint < 200; ++paint)
    {
        view.paintCymatic (g);
        for (const auto& dot : view.plateDots)
        {
            ASSERT_GE (dot.x, -1.0f);
            ASSERT_LE (dot.x, 1.0f);
            ASSERT_GE (dot.y, -1.0f);
            ASSERT_LE (dot.y, 1.0f);
        }
    }

    const auto target = plateModeTargets ((float) noteToHz (64));
    EXPECT_NEAR (view.plateM, target.m, 1e-3f);
    EXPECT_NEAR (view.plateN, target.n, 1e-3f);

    // The dots have gathered where the plate function is near zero.
    const float m = view.plateM, n = view.plateN, pi = juce::MathConstants<float>::pi;
    int nearNodalLines = 0;
    for (const auto& dot : view.plateDots)
    {
        const float f = std::cos (n * pi * dot.y) * std::cos (m * pi * dot.x) - std::cos (m * pi * dot.y) * std::cos (n * pi * dot.x);
        nearNodalLines += std::abs (f) < 0.2f ? 1 : 0;
    }
    EXPECT_GT (nearNodalLines, 620 * 3 / 4);
}

// The dots are scattered once, on the first CYMATIC paint, and keep their places while
// other views paint.
TEST_F (ScopeViewsTest, CymaticDotsAreSeededOnceAndStandStillInOtherViews)
{
    WavetableView view (processor);
    view.setSize (544, 429);
    juce::Image image (juce::Image::ARGB, 544, 429, true);
    juce::Graphics g (image);

    EXPECT_FALSE (view.plateSeeded);
    view.paintRings (g);
    view.paintNebula (g);
    EXPECT_FALSE (view.plateSeeded);

    view.paintCymatic (g);
    const PlateDot first = view.plateDots[0];
    float spreadX = 0.0f;
    for (const auto& dot : view.plateDots)
        spreadX = std::max (spreadX, std::abs (dot.x));
    EXPECT_GT (spreadX, 0.9f) << "the dots are scattered over the whole plate";

    for (int paint = 0; paint < 5; ++paint)
    {
        view.captureScope();
        view.paintWaves (g);
        view.paintNebula (g);
    }
    EXPECT_EQ (view.plateDots[0].x, first.x);
    EXPECT_EQ (view.plateDots[0].y, first.y);
}

TEST_F (ScopeViewsTest, NebulaFiresByLevelFromTheWaveform)
{
    WavetableView view (processor);
    view.setSize (544, 429);
    juce::Image image (juce::Image::ARGB, 544, 429, true);
    juce::Graphics g (image);
    const float halfSize = 0.5f * 429.0f;

    auto alive = [&view]
    {
        int count = 0;
        for (const auto& ember : view.embers)
            count += ember.life > 0.0f ? 1 : 0;
        return count;
    };

    // In silence: two embers a paint, slow and cold, and the phase turns by 0.01.
    view.paintNebula (g);
    EXPECT_EQ (alive(), 2);
    EXPECT_NEAR (view.scopePhase, 0.01f, 1e-6f);
    for (int i = 0; i < 2; ++i)
    {
        const auto& ember = view.embers[i];
        EXPECT_NEAR (std::hypot (ember.x, ember.y), 0.12f * halfSize, 1e-3f);
        EXPECT_NEAR (std::hypot (ember.vx, ember.vy), 0.15f * halfSize * 0.035f, 1e-4f);
        EXPECT_EQ (ember.heat, 0.0f);
        EXPECT_GE (ember.life, 0.65f);
        EXPECT_LE (ember.life, 1.0f);
    }

    // A moving ember steps by its velocity, then feels drag and the pull to the centre.
    const Ember before = view.embers[0];
    view.paintNebula (g);
    const Ember& after = view.embers[0];
    EXPECT_FLOAT_EQ (after.prevX, before.x);
    EXPECT_FLOAT_EQ (after.x, before.x + before.vx);
    EXPECT_FLOAT_EQ (after.vx, 0.986f * before.vx - 0.0006f * after.x);
    EXPECT_FLOAT_EQ (after.life, before.life - 0.016f);
    EXPECT_EQ (alive(), 4);

    // At full level: 13 a paint, fired hot and fast from a full-scale waveform.
    for (auto& sample : view.scopeLeft)
        sample = 1.0f;
    processor.outputLevel = 0.5f;
    view.paintNebula (g);
    EXPECT_EQ (alive(), 17);
    const auto& hot = view.embers[4];
    EXPECT_EQ (hot.heat, 1.0f);
    EXPECT_NEAR (std::hypot (hot.vx, hot.vy), 1.05f * halfSize * 0.035f, 1e-3f);

    // Embers live 41 to 63 paints, so the slots never run out at 13 a paint for long.
    for (int paint = 0; paint < 100; ++paint)
        view.paintNebula (g);
    EXPECT_LE (alive(), 360);
    EXPECT_GT (alive(), 300);
}
