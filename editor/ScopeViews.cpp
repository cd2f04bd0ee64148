#include "editor/WavetableView.h"

// Placeholders until the RINGS and WAVES views are built.
void WavetableView::paintRings (juce::Graphics&) {}
void WavetableView::paintWaves (juce::Graphics&) {}
