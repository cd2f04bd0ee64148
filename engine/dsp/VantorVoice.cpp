#include "engine/dsp/VantorVoice.h"

void VantorVoice::prepareVoice (double, int blockSize)
{
    if (scratch.getNumChannels() != 2 || scratch.getNumSamples() != blockSize)
        scratch.setSize (2, blockSize);
}
