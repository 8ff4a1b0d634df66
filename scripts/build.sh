#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (incrementally).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
[ -x scripts/sources.sh ] && scripts/sources.sh build
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
