#!/usr/bin/env bash
# Configures and builds into ./build (the run directory is ./build/run).
# With target names, builds only those (and what they need); without, every target.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -gt 0 ]; then
    cmake --build build -j "$(nproc)" --target "$@"
else
    cmake --build build -j "$(nproc)"
fi
