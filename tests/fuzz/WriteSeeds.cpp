// Writes the fuzzer's seed corpus: real saved states of the processor in its typical shapes.
#include "../ProcessorHelpers.h"
#include "engine/VantorSynthProcessor.h"

#include <cstdio>

namespace
{
// Writes the non-parameter properties into the live state tree; the two-snapshots seed calls it on
// each side of toggleAB with a different preset index and name.
void setStateProperties (VantorSynthProcessor& processor, int presetIndex, const char* presetName)
{
    auto& state = processor.apvts.state;
    state.setProperty ("presetIdx", presetIndex, nullptr);
    state.setProperty ("presetName", presetName, nullptr);
    state.setProperty ("uiW", 1100, nullptr);
    state.setProperty ("uiH", 720, nullptr);
    state.setProperty ("scopeMode", 2, nullptr);
}
} // namespace

int main (int argc, char** argv)
{
    // Takes exactly one argument; a usage error exits with 2, while a failure to create or write
    // exits with 1.
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s <seed directory>\n", argv[0]);
        return 2;
    }

    // Set up before any processor is built and kept until main returns.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto directory = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    // Creating a directory that already exists still succeeds, so running again overwrites the
    // seeds.
    if (! directory.createDirectory())
    {
        std::fprintf (stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    // Counts only the files that were written successfully; replaceWithData replaces any file
    // already there.
    int written = 0;
    auto write = [&] (const char* name, const juce::MemoryBlock& block)
    {
        if (directory.getChildFile (name).replaceWithData (block.getData(), block.getSize()))
            ++written;
    };

    {
        VantorSynthProcessor processor;
        write ("fresh", saveState (processor));
    }

    {
        VantorSynthProcessor processor;
        setParameter (processor, "gain", -12.0f);
        setStateProperties (processor, 3, "Glass Pad");
        processor.toggleAB();
        setParameter (processor, "gain", -3.0f);
        setParameter (processor, "o1_pos", 25.0f);
        setStateProperties (processor, 17, "Growl Bass");
        write ("two-snapshots", saveState (processor));

        // The live parameter tree alone, written straight by ValueTree::writeToStream rather than
        // through saveState, so the corpus also has an input in that form.
        juce::MemoryOutputStream bare;
        processor.apvts.copyState().writeToStream (bare);
        write ("bare-parameters", bare.getMemoryBlock());
    }

    {
        // Every parameter away from its default, then copied to the other snapshot.
        VantorSynthProcessor processor;
        for (auto* parameter : processor.getParameters())
        {
            const auto defaultValue = parameter->getDefaultValue();
            // Moves each value 0.4 towards the other half and keeps it within [0, 1]: a default of
            // 0.1 becomes 0.5, and 0.8 becomes 0.4.
            parameter->setValueNotifyingHost (defaultValue < 0.5f ? defaultValue + 0.4f : defaultValue - 0.4f);
        }
        // The other snapshot gets the same moved values.
        processor.copyToOther();
        write ("every-parameter-moved", saveState (processor));
    }

    std::printf ("wrote %d seed states to %s\n", written, directory.getFullPathName().toRawUTF8());
    // Succeeds only when all four seeds were written: fresh, two-snapshots, bare-parameters and
    // every-parameter-moved.
    return written == 4 ? 0 : 1;
}
