#include "editor/WavetableView.h"

// Placeholder until the scope capture is built.
void WavetableView::captureScope() {}
