#!/usr/bin/env bash
# Writes a PNG of the plug-in's window at the given size, with a chord playing:
#     tools/snapshot-editor.sh WIDTH HEIGHT OUT.png [--page 0..4] [--view 0..3] [--preset N] [--seconds S] [--menu] [--still]
# Builds the snapshot tool in build/ first; runs it under Xvfb when there is no display.
set -euo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 WIDTH HEIGHT OUT.png [--page 0..4] [--view 0..3] [--preset N] [--seconds S] [--menu] [--still]" >&2
    exit 2
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "$3")"

if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$root/build" --target VantorEditorSnapshot --parallel "$(nproc)" >/dev/null

tool="$root/build/tools/VantorEditorSnapshot"
args=("$1" "$2" "$out" "${@:4}")

if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 2560x1700x24" "$tool" "${args[@]}"
else
    "$tool" "${args[@]}"
fi
