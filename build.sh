#!/usr/bin/env bash
# Builds the VST3 plug-in and the Standalone app in Release and installs both for this user.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --target VantorSynth_VST3 VantorSynth_Standalone --parallel "$jobs"

artefacts=build/VantorSynth_artefacts/Release
bundle="$artefacts/VST3/Vantor Synth.vst3"
standalone="$artefacts/Standalone/Vantor Synth"

mkdir -p "$HOME/.vst3" "$HOME/.local/bin"
rm -rf "$HOME/.vst3/Vantor Synth.vst3"
cp -R "$bundle" "$HOME/.vst3/"
install -m 755 "$standalone" "$HOME/.local/bin/Vantor Synth"

echo
echo "VST3 bundle built:      $(pwd)/$bundle"
echo "VST3 bundle installed:  $HOME/.vst3/Vantor Synth.vst3"
echo "Standalone built:       $(pwd)/$standalone"
echo "Standalone installed:   $HOME/.local/bin/Vantor Synth"
