#include "engine/dsp/VantorVoice.h"

#include "engine/dsp/VoiceControl.h"

VantorVoice::VantorVoice (ParameterTelemetry& telemetryToUse)
    : telemetry (&telemetryToUse)
{
}

void VantorVoice::prepareVoice (double sampleRate, int blockSize)
{
    // A sub-block always fits, even when the host announces blocks shorter than one and
    // then sends longer ones.
    const auto samples = juce::jmax (blockSize, subBlockLength);

    if (scratch.getNumChannels() != 2 || scratch.getNumSamples() != samples)
        scratch.setSize (2, samples);

    filter.prepare ({ sampleRate, static_cast<juce::uint32> (juce::jmax (blockSize, 1)), 2 });
    filter.setEnabled (true);
}

bool VantorVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    return dynamic_cast<VantorSound*> (sound) != nullptr;
}

void VantorVoice::startNote (int midiNoteNumber, float noteVelocity, juce::SynthesiserSound*, int currentPitchWheelPosition)
{
    auto& t = *telemetry;

    // A voice still sounding, or cut off without a tail, carries on into the new note.
    const auto legato = killed || ampEnv.isActive();
    killed = false;

    note = midiNoteNumber;
    bend = pitchBendSemitones (currentPitchWheelPosition);
    targetFrequency = noteFrequencyHz (note, bend);

    // Glide starts from the last note started by any voice.
    currentFrequency = load (t.glide) > 1.0f ? static_cast<double> (t.lastNoteHz.load (std::memory_order_relaxed))
                                             : targetFrequency;
    t.lastNoteHz.exchange (static_cast<float> (targetFrequency), std::memory_order_seq_cst);

    velocity = noteVelocity;
    velocityGainTarget = velocityGainFor (load (t.velAmp), velocity);

    if (getSampleRate() > 0.0)
    {
        ampEnv.setSampleRate (getSampleRate());
        modEnv.setSampleRate (getSampleRate());
    }

    // The attack starts again from the current level before the new parameters arrive:
    // setting them first on a release without sustain would end it and drop the level to 0.
    ampEnv.noteOn();
    modEnv.noteOn();
    ampReleasing = modReleasing = false;
    applyEnvelopeParameters();

    noteRandom = 2.0f * random.nextFloat() - 1.0f;

    if (legato)
        return;

    velocityGain = velocityGainTarget;
    lfoPhase[0] = lfoPhase[1] = 0.0;

    for (auto& hold : lfoHold)
        hold = 2.0f * random.nextFloat() - 1.0f;

    for (auto& oscillatorPhases : unisonPhases)
        for (auto& phase : oscillatorPhases)
            phase = random.nextDouble();

    filter.reset();
}

void VantorVoice::stopNote (float, bool allowTailOff)
{
    // A release already under way keeps its course: noteOff again would stretch it.
    if (! ampReleasing)
        ampEnv.noteOff();
    if (! modReleasing)
        modEnv.noteOff();

    ampReleasing = modReleasing = true;

    // The release still sounds; rendering ends the voice when the envelope is done.
    if (! allowTailOff)
    {
        clearCurrentNote();
        killed = true;
    }
}

void VantorVoice::pitchWheelMoved (int newPitchWheelValue)
{
    // The glide of the next sub-block carries the sounding frequency to the new target.
    bend = pitchBendSemitones (newPitchWheelValue);
    targetFrequency = noteFrequencyHz (note, bend);
}

void VantorVoice::applyEnvelopeParameters()
{
    // juce::ADSR works its release rate out again as sustain / release time whenever it is
    // given parameters, overwriting the rate that noteOff took from the level at key-up: a
    // note would end at once without sustain, or ring on for ages when released above a
    // small one. A released envelope therefore keeps the parameters it had at key-up and
    // falls from that level to silence in the release time, whatever the knobs do.
    auto& t = *telemetry;

    if (! ampReleasing)
        ampEnv.setParameters ({ load (t.aAtk) * 0.001f, load (t.aDec) * 0.001f, load (t.aSus) * 0.01f, load (t.aRel) * 0.001f });

    if (! modReleasing)
        modEnv.setParameters ({ load (t.mAtk) * 0.001f, load (t.mDec) * 0.001f, load (t.mSus) * 0.01f, load (t.mRel) * 0.001f });
}

void VantorVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    if (! ampEnv.isActive())
        return;

    const auto& bank = getWavetableBank();
    const auto sampleRate = getSampleRate();

    // Before the synthesiser has a playback rate there is nothing sensible to render.
    if (numSamples < 1 || sampleRate <= 0.0)
        return;

    for (int done = 0; done < numSamples;)
    {
        const auto n = juce::jmin (numSamples - done, subBlockLength);
        renderSubBlock (output, startSample + done, n, bank, sampleRate);
        done += n;

        if (! ampEnv.isActive())
        {
            clearCurrentNote();
            filter.reset();
            return;
        }
    }
}

void VantorVoice::renderSubBlock (juce::AudioBuffer<float>& output, int start, int n,
                                  const WavetableBank& bank, double sampleRate)
{
    auto& t = *telemetry;

    currentFrequency = glideFrequency (currentFrequency, targetFrequency, n, load (t.glide), sampleRate);
    velocityGain += (velocityGainTarget - velocityGain) * 0.35f;
    applyEnvelopeParameters();

    float modEnvelope = 0.0f;
    for (int i = 0; i < n; ++i)
        modEnvelope = modEnv.getNextSample();

    const HostTransport transport { t.hostBpm.load (std::memory_order_relaxed),
                                    t.hostPpq.load (std::memory_order_relaxed),
                                    t.hostPlaying.load (std::memory_order_relaxed) };

    // LFO 1 runs at the rate factor that the matrix set in the previous sub-block.
    const auto lfo1 = advanceLfo (lfoPhase[0], lfoHold[0], lfoSettings (0), lfo1RateScale, transport, start, n, sampleRate, random);
    const auto lfo2 = advanceLfo (lfoPhase[1], lfoHold[1], lfoSettings (1), 1.0f, transport, start, n, sampleRate, random);

    const auto sources = gatherModulationSources (modEnvelope, lfo1, lfo2, velocity,
                                                  t.modWheel.load (std::memory_order_relaxed), note, noteRandom);
    MatrixSlots slots;
    for (int slot = 0; slot < numMatrixSlots; ++slot)
        slots[static_cast<size_t> (slot)] = { load (t.matrixSource[slot]), load (t.matrixDestination[slot]), load (t.matrixAmount[slot]) };

    const auto offsets = evaluateMatrix (slots, sources, lfo1RateScale);
    const auto& stack = currentUnison();

    auto* left = scratch.getWritePointer (0);
    auto* right = scratch.getWritePointer (1);
    std::fill_n (left, n, 0.0f);
    std::fill_n (right, n, 0.0f);
    t.positionsWritten = true;

    for (int oscillator = 0; oscillator < 2; ++oscillator)
        renderOscillator (oscillatorInput (oscillator, modEnvelope, lfo1, offsets, sampleRate), stack, bank,
                          unisonPhases[oscillator], left, right, n, t.livePosition[oscillator]);

    addSub (left, right, n, sampleRate);
    addNoise (left, right, n);
    filterScratch (n, modEnvelope, lfo1, offsets);
    const auto ampEnvelope = addToOutput (output, start, n, offsets.pan);

    publish (t.ampEnvLevel, ampEnvelope);
    publish (t.modEnvLevel, modEnvelope);
    publish (t.lfo1Value, lfo1);
    publish (t.lfo2Value, lfo2);
}

LfoSettings VantorVoice::lfoSettings (int index) const noexcept
{
    const auto& parameters = telemetry->lfo[index];
    return { load (parameters.rate), load (parameters.shape), load (parameters.sync), load (parameters.div) };
}

const UnisonSettings& VantorVoice::currentUnison() noexcept
{
    auto& t = *telemetry;
    const auto voices = load (t.uniN);
    const auto detune = load (t.uniDet);
    const auto width = load (t.uniW);

    if (juce::jlimit (1, maxUnisonCopies, static_cast<int> (voices)) != unison.count
        || detune != unison.detune || width * 0.01f != unison.width)
        unison = UnisonSettings::fromParameters (voices, detune, width);

    return unison;
}

OscillatorInput VantorVoice::oscillatorInput (int oscillator, float modEnvelope, float lfo1,
                                              const ModulationOffsets& offsets, double sampleRate) const noexcept
{
    const auto& t = *telemetry;

    OscillatorInput input;
    input.parameters = { load (t.oscOn[oscillator]), load (t.oscTable[oscillator]), load (t.oscPos[oscillator]),
                         load (t.oscSemi[oscillator]), load (t.oscFine[oscillator]), load (t.oscLevel[oscillator]),
                         load (t.oscWarpMode[oscillator]), load (t.oscWarp[oscillator]) };
    input.offsets = offsets.oscillator[oscillator];
    input.modEnvelope = modEnvelope;
    input.lfo1 = lfo1;
    input.envelopeToPosition = load (t.mdEnvPosition);
    input.lfoToPosition = load (t.mdLfoPosition);
    input.noteFrequency = currentFrequency;
    input.sampleRate = sampleRate;
    return input;
}

void VantorVoice::addSub (float* left, float* right, int n, double sampleRate) noexcept
{
    const auto level = load (telemetry->sub) * 0.01f;

    if (level <= 0.001f)
        return;

    // A sine an octave below the glided note, untouched by tuning, pitch modulation or pan.
    const auto step = phaseIncrement (currentFrequency * 0.5, sampleRate);
    auto phase = subPhase;

    for (int i = 0; i < n; ++i)
    {
        const auto v = std::sin (juce::MathConstants<float>::twoPi * static_cast<float> (phase)) * level;
        left[i] += v;
        right[i] += v;

        phase += step;
        if (phase >= 1.0)
            phase -= 1.0;
    }

    subPhase = phase;
}

void VantorVoice::addNoise (float* left, float* right, int n) noexcept
{
    const auto level = load (telemetry->noise) * 0.01f * 0.5f;

    if (level <= 0.001f)
        return;

    for (int i = 0; i < n; ++i)
    {
        left[i] += (2.0f * random.nextFloat() - 1.0f) * level;
        right[i] += (2.0f * random.nextFloat() - 1.0f) * level;
    }
}

void VantorVoice::filterScratch (int n, float modEnvelope, float lfo1, const ModulationOffsets& offsets) noexcept
{
    const auto& t = *telemetry;
    const FilterParameters parameters { load (t.fType), load (t.fCut), load (t.fRes), load (t.fDrive),
                                        load (t.fKey), load (t.velCut), load (t.mdEnvCutoff), load (t.mdLfoCutoff) };
    const auto control = filterControlFor (parameters, velocity, note, modEnvelope, lfo1, offsets);

    filter.setMode (control.mode);
    filter.setCutoffFrequencyHz (control.cutoffHz);
    filter.setResonance (control.resonance);

    // Setting the drive costs two powers, so it is only passed on when it moves.
    if (control.drive != filterDrive)
    {
        filter.setDrive (control.drive);
        filterDrive = control.drive;
    }

    juce::dsp::AudioBlock<float> block (scratch.getArrayOfWritePointers(), 2, 0, static_cast<size_t> (n));
    filter.process (juce::dsp::ProcessContextReplacing<float> (block));
}

float VantorVoice::addToOutput (juce::AudioBuffer<float>& output, int start, int n, float panOffset) noexcept
{
    const auto* left = scratch.getReadPointer (0);
    const auto* right = scratch.getReadPointer (1);
    const auto gain = velocityGain;
    float envelope = 0.0f;

    if (output.getNumChannels() >= 2)
    {
        const auto pan = outputPanFor (panOffset);
        auto* outLeft = output.getWritePointer (0, start);
        auto* outRight = output.getWritePointer (1, start);

        for (int i = 0; i < n; ++i)
        {
            envelope = ampEnv.getNextSample();
            const auto a = envelope * gain;
            outLeft[i] += a * left[i] * pan.left;
            outRight[i] += a * right[i] * pan.right;
        }
    }
    else if (output.getNumChannels() == 1)
    {
        // A mono output takes both sides at half level; the pan has nothing to act on.
        auto* out = output.getWritePointer (0, start);

        for (int i = 0; i < n; ++i)
        {
            envelope = ampEnv.getNextSample();
            out[i] += (left[i] + right[i]) * 0.5f * (envelope * gain);
        }
    }
    else
    {
        for (int i = 0; i < n; ++i)
            envelope = ampEnv.getNextSample();
    }

    return envelope;
}
