#pragma once

// A bare X server such as Xvfb, with no window manager, has not interned the window-manager
// protocol atoms yet. JUCE 7 sets a new window's WM_PROTOCOLS property with whatever atom it
// looked up, 0 on such a server, and Xlib's default error handler then ends the process.
// Every desktop session has these atoms, so interning them only makes Xvfb look like one.
// Call before JUCE's GUI is initialised; does nothing without a display.
void internWindowManagerAtoms();
