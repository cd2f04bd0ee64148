#include "editor/WavetableView.h"

#include "editor/ScopeDrawing.h"
#include "engine/VantorSynthProcessor.h"

#include <cmath>

namespace
{
constexpr int ringMask = scopeRingSize - 1;

// The search starts this far behind the write position and tries this many candidates;
// the window then spans 2041 samples, so its newest sample lies at least 61 positions
// behind the writer and a block being written cannot tear it in the usual case.
constexpr int searchStart = 3200;
constexpr int searchLength = 1100;
constexpr int windowSpan = 2048;

// The rings are read without a lock while the audio thread writes ahead of the window.
inline float ringSample (const ScopeSample* ring, int index) noexcept
{
    return ScopeDrawing::finiteOrZero (ring[index & ringMask].load (std::memory_order_relaxed));
}

inline float clampSample (float sample) noexcept
{
    return juce::jlimit (-1.0f, 1.0f, sample);
}
} // namespace

void WavetableView::captureScope()
{
    const ScopeSample* ringL = processor.scopeRingL;
    const ScopeSample* ringR = processor.scopeRingR;
    const int writePosition = processor.scopeWriteL.load (std::memory_order_acquire) & ringMask;

    int trigger = writePosition - searchStart;
    float previous = ringSample (ringL, writePosition - searchStart - 1);

    for (int i = 0; i < searchLength; ++i)
    {
        const int index = writePosition - searchStart + i;
        const float current = ringSample (ringL, index);

        if (previous <= 0.0f && current > 0.0f)
        {
            trigger = index;
            break;
        }

        previous = current;
    }

    auto& frame = scopeHistory[juce::jlimit (0, historyFrames - 1, historyIndex)];

    for (int j = 0; j < scopePoints; ++j)
    {
        const int index = trigger + j * windowSpan / scopePoints;
        const float left = clampSample (ringSample (ringL, index));
        const float right = clampSample (ringSample (ringR, index));
        scopeLeft[j] = left;
        scopeRight[j] = right;
        frame[j] = (left + right) * 0.5f;
    }

    historyIndex = (juce::jlimit (0, historyFrames - 1, historyIndex) + 1) % historyFrames;

    // Every use of the phase is an angle, so wrapping it keeps the picture and keeps a
    // float that would otherwise stop turning after some hours open.
    const float level = ScopeDrawing::readLevel (processor.outputLevel);
    scopePhase += 0.05f * level + 0.006f;
    scopePhase = std::fmod (scopePhase, juce::MathConstants<float>::twoPi);

    if (processor.telemetry.hostPlaying.load())
    {
        const double ppq = processor.telemetry.hostPpq.load();

        // A position beyond what a 64-bit beat can hold (or not a number) is no position.
        if (ppq >= 0.0 && ppq < 9.0e18)
        {
            const auto beat = static_cast<juce::int64> (std::floor (ppq));

            if (beat != lastBeat)
            {
                lastBeat = beat;

                for (auto& pulse : beatPulses)
                {
                    if (pulse >= 1.0f)
                    {
                        pulse = 0.0f;
                        break;
                    }
                }
            }
        }
    }

    for (auto& pulse : beatPulses)
        if (pulse < 1.0f)
            pulse += 0.055f;

    int budget = level > 0.25f ? 2 : (level > 0.06f ? 1 : 0);
    const float ringRadius = 0.27f * (float) juce::jmin (getWidth(), getHeight());

    for (auto& spark : sparks)
    {
        if (spark.life > 0.0f)
        {
            spark.life -= 0.022f;
            spark.angle += 0.004f;
            spark.radius += spark.speed;
        }
        else if (budget > 0)
        {
            --budget;
            spark.angle = juce::MathConstants<float>::twoPi * random.nextFloat();
            spark.radius = (0.25f * random.nextFloat() + 0.95f) * ringRadius;
            spark.speed = 1.3f * random.nextFloat() + 0.5f;
            spark.tint = random.nextFloat();
            spark.life = 0.3f * random.nextFloat() + 0.7f;
        }
    }
}
