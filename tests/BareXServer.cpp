// JUCE exposes its X11 declarations only on request, and X11's macros (None, Bool...) clash
// with the rest of JUCE, so this file includes nothing else.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "BareXServer.h"

void internWindowManagerAtoms()
{
   #if JUCE_LINUX || JUCE_BSD
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return;

    // Through a connection of its own, made before JUCE opens the display: JUCE looks its
    // atoms up once and keeps what it found. The connection stays open for the life of the
    // process, because Xvfb forgets its atoms whenever its last client leaves.
    auto* x11 = juce::X11Symbols::getInstance();

    if (! x11->loadAllSymbols())
        return;

    static auto* const display = x11->xOpenDisplay (nullptr);

    if (display != nullptr)
        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                  "WM_CHANGE_STATE", "WM_STATE" })
            x11->xInternAtom (display, name, False);
   #endif
}
