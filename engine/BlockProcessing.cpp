#include "engine/VantorSynthProcessor.h"

#include "engine/dsp/MasterChain.h"

namespace
{
    // Without a play head or a position the last reported transport stands. A tempo or beat
    // position that is not a finite number is treated as not reported: it would otherwise
    // reach the delay line's read index and the voices' tempo sync.
    void readTransport (const juce::AudioPlayHead* playHead, ParameterTelemetry& telemetry) noexcept
    {
        if (playHead == nullptr)
            return;

        const auto position = playHead->getPosition();

        if (! position.hasValue())
            return;

        if (const auto bpm = position->getBpm(); bpm.hasValue() && std::isfinite (*bpm))
            publish (telemetry.hostBpm, static_cast<float> (*bpm));

        const auto ppq = position->getPpqPosition();
        telemetry.hostPpq.store (ppq.hasValue() && std::isfinite (*ppq) ? *ppq : -1.0, std::memory_order_relaxed);
        telemetry.hostPlaying.store (position->getIsPlaying(), std::memory_order_relaxed);
    }

    // Controller 1 on any channel is the mod wheel; the last one of the block wins.
    void readModWheel (const juce::MidiBuffer& midi, ParameterTelemetry& telemetry) noexcept
    {
        for (const auto metadata : midi)
        {
            const auto message = metadata.getMessage();

            if (message.isControllerOfType (1))
                publish (telemetry.modWheel, static_cast<float> (message.getControllerValue()) / 127.0f);
        }
    }
}

void VantorSynthProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();

    // Only the audio thread writes the count, so a load and a store do without a locked add.
    blocksProcessed.store (blocksProcessed.load (std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    buffer.clear();

    // Every layout this processor accepts has an output channel; an empty buffer has
    // nowhere to render to.
    if (buffer.getNumChannels() == 0)
        return;

    readTransport (getPlayHead(), telemetry);
    telemetry.positionsWritten = false;

    keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);
    readModWheel (midi, telemetry);

    // The only allocation on the audio thread: the voice set follows the mono switch.
    if (const auto mono = load (monoParameter) > 0.5f; mono != monoMode)
        rebuildVoices (mono);

    synth.renderNextBlock (buffer, midi, 0, numSamples);

    gainSmoother.setTargetValue (decibelsToGain (load (gainParameter)));
    gritSmoother.setTargetValue (load (gritParameter) * 0.01f);
    widthSmoother.setTargetValue (load (widthParameter));
    feedbackSmoother.setTargetValue (load (delayFeedbackParameter));
    mixSmoother.setTargetValue (load (delayMixParameter));

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getNumChannels() > 1 ? buffer.getWritePointer (1) : nullptr;

    MasterChain::applyGrit (left, right, numSamples, gritSmoother);
    // Any steady offset goes here, where the saturators have made it and before the
    // chorus, delay and reverb would carry it on.
    dcBlocker.process (left, right, numSamples);
    MasterChain::applyChorus (chorus, left, right, numSamples, load (chorusParameter), currentBlockSize);

    const auto tempo = static_cast<double> (telemetry.hostBpm.load (std::memory_order_relaxed));
    delayTimeSmoother.setTargetValue (static_cast<float> (
        MasterChain::delayTimeInSamples (tempo, load (delayDivisionParameter), getSampleRate())));
    MasterChain::applyPingPongDelay (left, right, numSamples, delayL, delayR,
                                     delayTimeSmoother, feedbackSmoother, mixSmoother);

    MasterChain::applyReverb (reverb, left, right, numSamples, load (reverbSizeParameter), load (reverbMixParameter));
    MasterChain::applyWidthGainAndClip (left, right, numSamples, widthSmoother, gainSmoother);
    outputDcBlocker.process (left, right, numSamples);
    MasterChain::limitToFullScale (left, right, numSamples);

    writeScopeRing (scopeRingL, scopeWriteL, left, numSamples);
    writeScopeRing (scopeRingR, scopeWriteR, right != nullptr ? right : left, numSamples);

    const auto meters = measureOutput (buffer, numSamples);
    publish (outputLevel, meters.level);
    publish (peakL, meters.peakL);
    publish (peakR, meters.peakR);

    // With no voice rendering, the position display follows the knobs.
    if (! telemetry.positionsWritten)
        for (int oscillator = 0; oscillator < 2; ++oscillator)
            publish (telemetry.livePosition[oscillator], load (telemetry.oscPos[oscillator]) * 0.01f);
}
