#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the desktop game need (Xvfb,
# xdotool and the X server's fonts for the window's tests), if any is missing. (The browser build's packages are installed
# by scripts/test-web.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/install-missing.sh cmake g++ ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev \
  libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev libsqlite3-dev libcli11-dev libgtest-dev \
  libgmock-dev libbenchmark-dev libsystemd-dev fonts-wqy-microhei xvfb xdotool \
  xfonts-base
