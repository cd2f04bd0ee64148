#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "BareXServer.h"

// JUCE's parameter trees, plug-in hosting and editors need a message manager on the
// thread that runs the tests.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    internWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
