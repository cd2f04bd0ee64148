#pragma once

// Placeholder until the bank lands.
inline void getWavetableBank() {}
