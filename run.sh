#!/usr/bin/env bash
# Installs what is missing, builds the program (its languages, event files and run directory come
# with it; tests and benchmarks are left to test.sh), and starts it in its run directory.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
bash scripts/build.sh qor_taru_emulator
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No desktop display found (DISPLAY is not set): start the emulator from a desktop session," >&2
    echo "or under a virtual one: xvfb-run ./run.sh" >&2
    exit 1
fi
cd build/run
exec ./qor_taru_emulator
