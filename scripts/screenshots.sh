#!/usr/bin/env bash
# Regenerates the README's screenshots in docs/ by playing short scripts through the headless
# driver, which draws with the same renderer as the window. Needs no display.
# UPMERGE_BUILD_DIR picks the build folder (default build/release, as scripts/play.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${UPMERGE_BUILD_DIR:-build/release}"
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DUPMERGE_TESTS=OFF \
  -DUPMERGE_BENCH=OFF >/dev/null
cmake --build "$build" --target upmerge
mkdir -p docs

# A fixed seed and clock, a fresh store and the phone's reference size: the same pictures on
# every machine.
shoot() {
  local language=$1 scene=$2
  shift 2
  "$build/app/upmerge" --headless --seed 7 --now 1767261600 --system-language "$language" \
    --window 750x1334 --scene "$scene"
}

shoot en MainScene <<'SCRIPT'
wait 1
screenshot docs/menu.png
SCRIPT

shoot en GameScene <<'SCRIPT'
pref set int diamondCnt 350
pref board 8,4,2 16,64 - 32,8,4 128,2
wait 1
tap Road2
wait 1
screenshot docs/game.png
SCRIPT

shoot zh-CN GameScene <<'SCRIPT'
pref board 1024,256,32 2048,64 512 4096,128,8 16384,2
wait 1
screenshot docs/game-zh.png
SCRIPT

echo "Wrote docs/menu.png, docs/game.png and docs/game-zh.png"
