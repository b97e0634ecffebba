#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and UBSan) and runs every
# test: the C++ suites through CTest, then the browser build's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DUPMERGE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
scripts/test-web.sh
