#!/usr/bin/env bash
# Builds the game for the browser (the test page in build/web, the release page in
# build/web-release) and runs its tests in a real headless Chromium, installing what is missing
# first: the Debian packages, then playwright-core in tests/web (no browser download: the tests
# drive the machine's chromium). The last line reads "N passed, N failed". With --measure it
# then also measures the page (load, frames, sizes).
set -euo pipefail
cd "$(dirname "$0")/.."

# A failure before the tests run still ends with the line that CI reads.
trap 'echo "0 passed, 1 failed"' ERR

# The browser and the test packages; the page's build installs its own. Node and npm may come
# from elsewhere than Debian (they need not be its packages).
packages=(chromium fonts-wqy-microhei)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/install-missing.sh "${packages[@]}"
# A stamp older than the lock file (or none) means the install is missing or stale.
stamp=tests/web/node_modules/.installed
if [ ! "$stamp" -nt tests/web/package-lock.json ]; then
  echo "Installing playwright-core in tests/web (npm)"
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
  touch "$stamp"
fi
# Warnings are errors in the tests' build.
scripts/build-web.sh -DUPMERGE_WERROR=ON

trap - ERR
status=0
node tests/web/run.js || status=$?
if [ "${1:-}" = "--measure" ]; then
  node tests/web/measure.js || status=$?
fi
exit $status
