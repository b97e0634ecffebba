#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and UBSan) and runs every
# test: the C++ suites through CTest; then builds the Release package with the tests, runs them
# and checks the package (install, desktop entry, AppStream, manual, lintian, the unpacked
# program); then the browser build's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "Configuring build/test (AddressSanitizer and UBSan, warnings as errors)"
# -O1, the sanitizers' recommended level: a fifth less compile time than -O2, tests as fast.
cmake -S . -B build/test -G Ninja -DUPMERGE_SANITIZE=ON -DUPMERGE_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" >/dev/null
cmake --build build/test -j "$(scripts/build-jobs.sh)"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
scripts/package.sh -DUPMERGE_TESTS=ON -DUPMERGE_WERROR=ON
ctest --test-dir build/package --output-on-failure -j "$(nproc)"
scripts/check-package.sh
scripts/test-web.sh
