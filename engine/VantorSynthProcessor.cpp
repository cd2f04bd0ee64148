/*
 * Sets up the plug-in's processor: it caches every parameter pointer once, builds the voices, and
 * prepares voices, smoothers and master effects for the host's sample rate and block size. The
 * voices read their settings through the pointers held in telemetry, which each voice receives by
 * reference when built, so those pointers must be filled before the first voice exists.
 * prepareToPlay stores the rate and block size that rebuildVoices hands to voices built later,
 * such as on a switch to mono.
 */
#include "engine/VantorSynthProcessor.h"

#include "editor/VantorSynthEditor.h"
#include "engine/dsp/VantorVoice.h"
#include "engine/dsp/WavetableBank.h"

VantorSynthProcessor::VantorSynthProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "VantorSynth", createLayout())
{
    cacheParameterPointers();

    // Until prepareToPlay runs, these voices are prepared with the default 44100 Hz and 512
    // samples.
    synth.addSound (new VantorSound());
    rebuildVoices (false);

    // Built here so that no audio thread ever waits for the shared bank.
    getWavetableBank();
}

void VantorSynthProcessor::cacheParameterPointers()
{
    // getRawParameterValue gives null for an id the layout does not declare, so each id below must
    // match createLayout.
    auto parameter = [this] (const juce::String& id) { return apvts.getRawParameterValue (id); };

    auto& t = telemetry;
    ParameterValue** oscillatorPointers[] = { t.oscOn, t.oscTable, t.oscPos, t.oscSemi,
                                              t.oscFine, t.oscLevel, t.oscWarpMode, t.oscWarp };
    const char* oscillatorSuffixes[] = { "on", "table", "pos", "semi", "fine", "level", "warpm", "warp" };

    // Ids join "o", the oscillator number and a suffix: kind 2 with number 1 gives "o1_pos",
    // stored in oscPos[0].
    for (int kind = 0; kind < 8; ++kind)
        for (int number = 1; number <= 2; ++number)
            oscillatorPointers[kind][number - 1] = parameter ("o" + juce::String (number) + "_" + oscillatorSuffixes[kind]);

    for (int slot = 0; slot < ParameterTelemetry::numMatrixSlots; ++slot)
    {
        // Slots count from zero, so slot 0 reads "mm0_src", "mm0_dst" and "mm0_amt".
        const auto prefix = "mm" + juce::String (slot) + "_";
        t.matrixSource[slot] = parameter (prefix + "src");
        t.matrixDestination[slot] = parameter (prefix + "dst");
        t.matrixAmount[slot] = parameter (prefix + "amt");
    }

    t.sub = parameter ("sub");
    t.noise = parameter ("noise");
    t.velAmp = parameter ("vel_amp");
    t.velCut = parameter ("vel_cut");
    t.uniN = parameter ("uni_n");
    t.uniDet = parameter ("uni_det");
    t.uniW = parameter ("uni_w");
    t.fType = parameter ("f_type");
    t.fCut = parameter ("f_cut");
    t.fRes = parameter ("f_res");
    t.fDrive = parameter ("f_drive");
    t.fKey = parameter ("f_key");
    t.aAtk = parameter ("a_atk");
    t.aDec = parameter ("a_dec");
    t.aSus = parameter ("a_sus");
    t.aRel = parameter ("a_rel");
    t.mAtk = parameter ("m_atk");
    t.mDec = parameter ("m_dec");
    t.mSus = parameter ("m_sus");
    t.mRel = parameter ("m_rel");

    for (int index = 0; index < 2; ++index)
    {
        // LFO 1 has no number in its prefix, so its rate is "lfo_rate" while LFO 2's is
        // "lfo2_rate".
        const juce::String prefix = index == 0 ? "lfo_" : "lfo2_";
        t.lfo[index] = { parameter (prefix + "rate"), parameter (prefix + "shape"),
                         parameter (prefix + "sync"), parameter (prefix + "div") };
    }

    t.mdEnvPosition = parameter ("md_ep");
    t.mdEnvCutoff = parameter ("md_ec");
    t.mdLfoPosition = parameter ("md_lp");
    t.mdLfoCutoff = parameter ("md_lc");
    t.glide = parameter ("glide");

    monoParameter = parameter ("mono");
    gritParameter = parameter ("grit");
    gainParameter = parameter ("gain");
    chorusParameter = parameter ("cho");
    widthParameter = parameter ("width");
    delayDivisionParameter = parameter ("dly_div");
    delayFeedbackParameter = parameter ("dly_fb");
    delayMixParameter = parameter ("dly_mix");
    reverbSizeParameter = parameter ("rev_size");
    reverbMixParameter = parameter ("rev_mix");
}

void VantorSynthProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    currentSampleRate = sampleRate;
    currentBlockSize = maximumExpectedSamplesPerBlock;
    synth.setCurrentPlaybackSampleRate (sampleRate);

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<VantorVoice*> (synth.getVoice (i)))
            voice->prepareVoice (sampleRate, maximumExpectedSamplesPerBlock);

    // Ramp lengths in whole samples, rounded down: 0.03 s at 48000 Hz gives 1440 samples.
    const auto samplesFor = [sampleRate] (double seconds) { return static_cast<int> (std::floor (seconds * sampleRate)); };

    gainSmoother.reset (samplesFor (0.03));
    gritSmoother.reset (samplesFor (0.03));
    // The smoothers start at the current settings so the first block does not ramp from an old
    // value; gain is converted from dB and grit from a percentage.
    gainSmoother.setCurrentAndTargetValue (decibelsToGain (load (gainParameter)));
    gritSmoother.setCurrentAndTargetValue (load (gritParameter) / 100.0f);

    // Block processing feeds the chorus in pieces of this size; a host announcing no block
    // size at all still gets pieces of one sample rather than none.
    chorus.prepare ({ sampleRate, static_cast<juce::uint32> (juce::jmax (1, maximumExpectedSamplesPerBlock)), 2 });
    chorus.setRate (0.55f);
    chorus.setDepth (0.22f);
    chorus.setCentreDelay (7.5f);
    chorus.setFeedback (0.06f);
    chorus.setMix (load (chorusParameter) / 100.0f);

    dcBlocker.prepare (sampleRate);
    outputDcBlocker.prepare (sampleRate);

    // Each side is a single-channel line, cleared so no echo from before the preparation plays on.
    for (auto* line : { &delayL, &delayR })
    {
        line->prepare ({ sampleRate, static_cast<juce::uint32> (maximumExpectedSamplesPerBlock), 1 });
        line->reset();
    }

    reverb.setSampleRate (sampleRate);
    reverb.reset();

    widthSmoother.reset (samplesFor (0.05));
    feedbackSmoother.reset (samplesFor (0.05));
    mixSmoother.reset (samplesFor (0.05));
    delayTimeSmoother.reset (samplesFor (0.25));
    widthSmoother.setCurrentAndTargetValue (load (widthParameter));
    feedbackSmoother.setCurrentAndTargetValue (load (delayFeedbackParameter));
    mixSmoother.setCurrentAndTargetValue (load (delayMixParameter));
    // Only the current value snaps: after the first preparation the echo time glides in
    // from 0, after a later one it stays where the tempo had put it.
    delayTimeSmoother.setCurrentAndTargetValue (delayTimeSmoother.getTargetValue());
}

bool VantorSynthProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Only stereo and mono are accepted; with mono output the right peak meter stays at zero.
    const auto output = layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::stereo() || output == juce::AudioChannelSet::mono();
}

juce::AudioProcessorEditor* VantorSynthProcessor::createEditor()
{
    return new VantorSynthEditor (*this);
}

void VantorSynthProcessor::rebuildVoices (bool mono)
{
    // Every existing voice goes, including any that is sounding a note.
    synth.clearVoices();

    // Mono mode gets one voice, otherwise eight, each prepared with the rate and block size last
    // stored by prepareToPlay.
    for (int i = 0; i < (mono ? 1 : 8); ++i)
    {
        auto voice = std::make_unique<VantorVoice> (telemetry);
        voice->prepareVoice (currentSampleRate, currentBlockSize);
        synth.addVoice (voice.release());
    }

    monoMode = mono;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VantorSynthProcessor();
}
