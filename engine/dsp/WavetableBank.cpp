#include "engine/dsp/WavetableBank.h"

#include <algorithm>

// Placeholder: silent rows until the generators land.
void generateWavetableFrame (int, int, float* out)
{
    std::fill (out, out + Wavetables::cycleLength, 0.0f);
}

WavetableBank buildWavetableBank()
{
    return WavetableBank (Wavetables::bankSize, 0.0f);
}

const WavetableBank& getWavetableBank()
{
    static const WavetableBank bank = buildWavetableBank();
    return bank;
}
