#include "editor/WavetableView.h"

// Placeholders until the CYMATIC and NEBULA views are built.
void WavetableView::paintCymatic (juce::Graphics&) {}
void WavetableView::paintNebula (juce::Graphics&) {}
