#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (incrementally).
# Usage: scripts/build.sh [cmake options...]   e.g. scripts/build.sh -DQURANVELUN_WERROR=ON
# With options, build/ is configured again with them (they stay in its cache); without, it is
# configured only when it has never been.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
[ -x scripts/sources.sh ] && scripts/sources.sh build
if [ $# -gt 0 ] || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build build -j"$(nproc)"
