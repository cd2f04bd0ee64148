// Opens the plug-in's window without a host, plays a chord through the processor for a
// moment so that the meters, the header and the scope move, and writes the window as a PNG.
//
//     VantorEditorSnapshot WIDTH HEIGHT OUT.png [--page 0..4] [--view 0..3] [--preset N]
//                          [--seconds S] [--menu] [--still]
//
// --page shows OSC 1, OSC 2, SCOPE, MOD or MATRIX on the central display (SCOPE when
// absent). --preset, when given and not negative, applies that factory preset first.
// --menu opens the PRESETS menu at the bank of the current preset and draws it over the
// window. --still makes the picture reproducible, so that two builds can be compared pixel
// by pixel: the audio is rendered on the message thread, a timer tick's worth between two
// paints of the central display, the display's random source starts from a fixed seed, and
// a host's transport plays at 120 bpm, so that the scope's beat rings show too.
// Needs an X display: tools/snapshot-editor.sh runs it under Xvfb.

#include "BareXServer.h"
#include "editor/VantorSynthEditor.h"
#include "engine/VantorSynthProcessor.h"
#include "presets/PresetBank.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

namespace
{
    // Renders blocks at about real-time pace, as a host's audio thread would.
    class AudioThread
    {
    public:
        explicit AudioThread (VantorSynthProcessor& processorToRun)
            : processor (processorToRun), thread ([this] { run(); })
        {
        }

        ~AudioThread()
        {
            running = false;
            thread.join();
        }

    private:
        void run()
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            auto next = std::chrono::steady_clock::now();

            while (running)
            {
                buffer.clear();
                midi.clear();
                processor.processBlock (buffer, midi);
                next += std::chrono::microseconds (1000000 * blockSize / (int) sampleRate);
                std::this_thread::sleep_until (next);
            }
        }

    public:
        static constexpr double sampleRate = 48000.0;
        static constexpr int blockSize = 512;

    private:
        VantorSynthProcessor& processor;
        std::atomic<bool> running { true };
        std::thread thread;
    };

    // A host's transport that plays from the start at 120 bpm, following the samples rendered.
    class PlayingTransport : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo position;
            position.setIsPlaying (true);
            position.setBpm (120.0);
            position.setTimeInSamples (samplesPlayed);
            position.setPpqPosition ((double) samplesPlayed / AudioThread::sampleRate * 2.0);
            return position;
        }

        juce::int64 samplesPlayed = 0;
    };

    // The editor's 30 Hz timer, without a clock: a tick's worth of audio, then a paint of the
    // central display, which is what advances the scope. The last tick's paint is the
    // snapshot of the whole window that follows.
    void renderTicks (VantorSynthProcessor& processor, WavetableView& display, double seconds)
    {
        constexpr int samplesPerTick = (int) AudioThread::sampleRate / 30;
        juce::AudioBuffer<float> buffer (2, AudioThread::blockSize);
        juce::MidiBuffer midi;
        PlayingTransport transport;
        processor.setPlayHead (&transport);
        juce::Image scratch (juce::Image::ARGB, juce::jmax (1, display.getWidth()), juce::jmax (1, display.getHeight()), false);
        const int ticks = juce::jmax (1, juce::roundToInt (seconds * 30.0));

        for (int tick = 0; tick < ticks; ++tick)
        {
            for (int done = 0; done < samplesPerTick; done += AudioThread::blockSize)
            {
                const int length = juce::jmin (AudioThread::blockSize, samplesPerTick - done);
                juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, length);
                block.clear();
                processor.processBlock (block, midi);
                transport.samplesPlayed += length;
            }

            if (tick + 1 < ticks)
            {
                juce::Graphics g (scratch);
                display.paintEntireComponent (g, false);
            }
        }

        processor.setPlayHead (nullptr);
    }

    // Opens the PRESETS menu, steps into the bank that holds the current preset with the
    // keys a user would press, and draws the menu windows over the window's image where
    // they stand on screen. No message loop runs while it is open: under Xvfb no window has
    // the focus, and a menu closes itself when its process seems to be in the background.
    juce::Image withPresetMenuOpen (VantorSynthEditor& editor, const juce::Image& window)
    {
        editor.showPresetMenu();

        int bank = 0;
        for (int end = 0; bank < (int) getPresetBanks().size(); ++bank)
            if (editor.currentPreset < (end += getPresetBanks()[(size_t) bank].count))
                break;

        auto press = [] (int keyCode)
        {
            if (auto* menu = juce::Component::getCurrentlyModalComponent())
                menu->keyPressed (juce::KeyPress (keyCode));
        };

        for (int i = 0; i <= bank; ++i)
            press (juce::KeyPress::downKey);

        press (juce::KeyPress::rightKey);

        const auto origin = editor.getScreenPosition();
        auto area = editor.getScreenBounds();
        juce::Array<juce::Component*> menus;

        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* component = juce::Desktop::getInstance().getComponent (i); component != &editor && component->isVisible())
            {
                menus.add (component);
                area = area.getUnion (component->getScreenBounds());
            }

        juce::Image composite (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        juce::Graphics g (composite);
        g.fillAll (juce::Colours::black);
        g.drawImageAt (window, origin.x - area.getX(), origin.y - area.getY());

        for (auto* menu : menus)
            g.drawImageAt (menu->createComponentSnapshot (menu->getLocalBounds(), true, 1.0f),
                           menu->getScreenX() - area.getX(), menu->getScreenY() - area.getY());

        juce::PopupMenu::dismissAllActiveMenus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        return composite;
    }
}

int main (int argc, char** argv)
{
    const juce::String usage ("usage: VantorEditorSnapshot WIDTH HEIGHT OUT.png [--page 0..4] [--view 0..3]"
                              " [--preset N] [--seconds S] [--menu] [--still]\n");

    if (argc < 4)
    {
        std::cerr << usage;
        return 2;
    }

    const auto width = juce::String (argv[1]).getIntValue();
    const auto height = juce::String (argv[2]).getIntValue();
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[3]);
    auto page = (int) WavetableView::scopePage;
    auto scopeView = -1;
    auto preset = -1;
    auto seconds = 1.5;
    auto withMenu = false;
    auto still = false;

    for (int i = 4; i < argc; ++i)
    {
        const juce::String option (argv[i]);
        const auto hasValue = i + 1 < argc;

        if (option == "--menu")
            withMenu = true;
        else if (option == "--still")
            still = true;
        else if (option == "--page" && hasValue)
            page = juce::String (argv[++i]).getIntValue();
        else if (option == "--view" && hasValue)
            scopeView = juce::jlimit (0, 3, juce::String (argv[++i]).getIntValue());
        else if (option == "--preset" && hasValue)
            preset = juce::String (argv[++i]).getIntValue();
        else if (option == "--seconds" && hasValue)
            seconds = juce::String (argv[++i]).getDoubleValue();
        else
        {
            std::cerr << usage;
            return 2;
        }
    }

    if (width <= 0 || height <= 0)
    {
        std::cerr << "WIDTH and HEIGHT must be positive\n";
        return 2;
    }

    internWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI juce;
    int result = 0;

    {
        VantorSynthProcessor processor;
        processor.setPlayConfigDetails (0, 2, AudioThread::sampleRate, AudioThread::blockSize);
        processor.prepareToPlay (AudioThread::sampleRate, AudioThread::blockSize);

        std::unique_ptr<juce::AudioProcessorEditor> window (processor.createEditorIfNeeded());
        auto& editor = dynamic_cast<VantorSynthEditor&> (*window);
        editor.setSize (width, height);
        editor.display.selectPage (page);

        if (scopeView >= 0)
            editor.display.scopeModeButtons[scopeView].onClick();

        if (preset >= 0)
            editor.applyPreset (preset);

        // Played on the on-screen keyboard's state, so the keys show as held too.
        for (const auto note : { 48, 60, 63, 67 })
            processor.keyboardState.noteOn (1, note, 0.85f);

        if (still)
        {
            // No window on the desktop and no message loop: nothing paints but the ticks here.
            editor.setVisible (true);
            editor.display.random.setSeed (20240917);
            renderTicks (processor, editor.display, seconds);
        }
        else
        {
            editor.addToDesktop (0);
            editor.setVisible (true);
            AudioThread audio (processor);
            juce::MessageManager::getInstance()->runDispatchLoopUntil ((int) (seconds * 1000.0));
        }

        auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);

        if (withMenu)
            image = withPresetMenuOpen (editor, image);

        output.deleteFile();
        juce::FileOutputStream stream (output);
        juce::PNGImageFormat png;

        if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
        {
            std::cerr << "could not write " << output.getFullPathName() << "\n";
            result = 1;
        }
        else
        {
            const auto display = editor.display.getBoundsInParent();
            std::cout << output.getFullPathName() << " (" << image.getWidth() << "x" << image.getHeight() << ", display "
                      << display.getWidth() << "x" << display.getHeight() << "+" << display.getX() << "+" << display.getY() << ")\n";
        }

        processor.keyboardState.allNotesOff (1);
        window.reset();
    }

    return result;
}
