#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and UBSan) and runs every
# test: the C++ suites through CTest, then the browser build's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DUPMERGE_SANITIZE=ON -DUPMERGE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# At most eight compilers at once: the machine is shared and the sanitizer builds are large.
cmake --build build/test -j 8
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
scripts/test-web.sh
