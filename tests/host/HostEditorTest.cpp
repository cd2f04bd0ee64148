#include "host/HostedPlugin.h"

#include <atomic>
#include <thread>

namespace
{
// Renders blocks on a thread of its own, as a host's audio thread does while its user opens
// and closes the plug-in's window.
class AudioThread
{
public:
    explicit AudioThread (juce::AudioPluginInstance& pluginToRun)
        : plugin (pluginToRun), thread ([this] { run(); })
    {
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
    }

    int blocksRendered() const { return blocks.load(); }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        int step = 0;

        while (running)
        {
            buffer.clear();
            midi.clear();

            if (step % 40 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 48 + (step / 40) % 24, (juce::uint8) 100), 0);
            else if (step % 40 == 20)
                midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);

            plugin.processBlock (buffer, midi);
            ++step;
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    }

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};

// The host's window around the plug-in's view, put on the screen as a host does, so that the
// plug-in's own window is attached into it.
std::unique_ptr<juce::AudioProcessorEditor> openOnScreen (juce::AudioPluginInstance& plugin)
{
    std::unique_ptr<juce::AudioProcessorEditor> window (plugin.createEditorIfNeeded());

    if (window != nullptr)
    {
        window->addToDesktop (0);
        window->setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    return window;
}

// JUCE 7's host-side embedding answers some of the plug-in window's X events with a deferred
// call on itself that nothing cancels: the host window is closed only once those have run,
// as a host's own event loop would have run them long before its user closes a window.
void close (std::unique_ptr<juce::AudioProcessorEditor>& window)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (40);
    window.reset();
}
} // namespace

TEST (HostEditor, OpensAtItsDefaultSizeAndKeepsWithinItsLimits)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 256);

    auto window = openOnScreen (*plugin);
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getWidth(), 1240);
    EXPECT_EQ (window->getHeight(), 830);

    struct Case
    {
        int askedWidth, askedHeight, width, height;
    };

    for (const auto& item : { Case { 3000, 2000, 2400, 1600 }, Case { 800, 600, 1150, 764 },
                              Case { 1500, 900, 1500, 900 }, Case { 1100, 1800, 1150, 1600 } })
    {
        window->setSize (item.askedWidth, item.askedHeight);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        EXPECT_EQ (window->getWidth(), item.width) << item.askedWidth << "x" << item.askedHeight;
        EXPECT_EQ (window->getHeight(), item.height) << item.askedWidth << "x" << item.askedHeight;
    }

    // The last size rides with the saved state into the next window.
    close (window);
    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);

    auto restored = HostedPlugin::load();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (saved.getData(), (int) saved.getSize());
    auto reopened = openOnScreen (*restored);
    ASSERT_NE (reopened, nullptr);
    EXPECT_EQ (reopened->getWidth(), 1150);
    EXPECT_EQ (reopened->getHeight(), 1600);
    close (reopened);
}

TEST (HostEditor, OpensAndClosesFiftyTimesWhileAudioRuns)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 256);

    {
        AudioThread audio (*plugin);

        for (int i = 0; i < 50; ++i)
        {
            auto window = openOnScreen (*plugin);
            ASSERT_NE (window, nullptr) << "opening " << i;
            EXPECT_EQ (plugin->getActiveEditor(), window.get());

            // Let the window's timer run a few ticks against the running audio.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (i % 10 == 0 ? 100 : 0);
            close (window);
        }

        EXPECT_EQ (plugin->getActiveEditor(), nullptr);
        EXPECT_GT (audio.blocksRendered(), 50);
    }

    plugin->releaseResources();
}
