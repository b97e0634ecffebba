#!/usr/bin/env bash
# Regenerates the README's screenshots in docs/ by playing short scripts through the headless
# driver, which draws with the same renderer as the window. Needs no display.
# UPMERGE_BUILD_DIR picks the build folder (default build/release, as scripts/play.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${UPMERGE_BUILD_DIR:-build/release}"
scripts/install-deps.sh
echo "Configuring $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DUPMERGE_TESTS=OFF \
  -DUPMERGE_BENCH=OFF >/dev/null
cmake --build "$build" --target upmerge -j "$(scripts/build-jobs.sh)"
mkdir -p docs

# A fixed seed and clock, a fresh store and the phone's reference size: the same pictures on
# every machine. `window` may ask for another size.
shoot() {
  local language=$1
  shift
  "$build/app/upmerge" --headless --seed 7 --now 1767261600 --system-language "$language" \
    --window "${window:-750x1334}" "$@"
}

# The main menu and the settings dialog, in English, then both again in another language.
shoot en --scene MainScene <<'SCRIPT'
pref set float highestScore 48230
pref set float curHighBlockNumber 16384
wait 0.5
screenshot docs/menu.png
tap OnSettingBtn
frames 1
screenshot docs/settings.png
tap OnShowLanguageBoxBtn
tap OnLanguageBtn1
wait 0.2
screenshot docs/settings-zh.png
tap OnShowLanguageBoxBtn
tap OnLanguageBtn2
tap settingBox/Panel/OnExitBtn
wait 0.2
screenshot docs/menu-ja.png
tap OnDailySignUpBtn
frames 1
screenshot docs/daily-ja.png
SCRIPT

# A game in play, and a full board that takes no more blocks (the game-over dialog offers an
# item).
busy_board='pref set int diamondCnt 1260
pref set float highestScore 48230
pref set float curGameHighestNumber 16384
pref set int baseNumber 2
pref board 1024,256,32,8,64,2 2048,128,16,4,8,32 512,64,32,16 4096,256,8,128,4 16384,64,4,2,16,8
pref set float curScore 25000
pref set float curBlockNumber 16
pref set float nextBlockNumber 8
load GameScene
wait 1'
dead_board='pref set float curGameHighestNumber 1024
pref set int baseNumber 1
pref board 256,32,8,64,2,16,4 64,8,128,4,32,2,8 512,16,2,32,8,64,2 128,64,4,16,128,4,32 1024,8,32,2,16,8,4
pref set float curScore 2734
pref set float curBlockNumber 16
pref set float nextBlockNumber 8
load GameScene
wait 1'

# One send sets off a six-pass chain, caught with its combo banner up.
shoot en --scene GameScene <<SCRIPT
$busy_board
tap Road2
wait 3.45
screenshot docs/game.png
SCRIPT

shoot en --scene GameScene <<SCRIPT
pref set int diamondCnt 420
pref set float highestScore 5120
$dead_board
screenshot docs/game-over.png
SCRIPT

# A player short of diamonds in the start-from chooser, with its advert button; the busy board
# on a 3:4 tablet; the no-advert and the no-network notices in Japanese.
shoot en --scene GameScene <<'SCRIPT'
pref set int diamondCnt 100
wait 0.5
screenshot docs/start-from.png
SCRIPT

window=768x1024 shoot en --scene GameScene <<SCRIPT
$busy_board
screenshot docs/tablet.png
SCRIPT

# The best road lit on the busy board, by Day, and by Night with the colour-vision-safe blocks.
window=360x640 shoot en --scene GameScene <<SCRIPT
pref set int bestRoadHint 1
$busy_board
screenshot docs/best-road.png
pref set int theme 1
pref set int blockPalette 1
load GameScene
wait 1
screenshot docs/best-road-night.png
SCRIPT

shoot ja --scene MainScene <<'SCRIPT'
wait 0.5
reward fail
tap OnAddDiamond
tap watchAdBox/Panel/WatchAdBtn
wait 0.3
screenshot docs/notice-ja.png
SCRIPT

shoot ja --scene MainScene <<'SCRIPT'
network none
wait 11
screenshot docs/network-ja.png
SCRIPT

# Night with the colour-vision-safe blocks, in each language: the menu, a busy board and the
# game-over dialog, smaller.
for language in en zh ja; do
  window=360x640 shoot "$language" --scene MainScene <<SCRIPT
pref set int theme 1
pref set int blockPalette 1
pref set float highestScore 48230
pref set float curHighBlockNumber 16384
load MainScene
wait 0.5
screenshot docs/night-menu-$language.png
$busy_board
screenshot docs/night-board-$language.png
$dead_board
screenshot docs/night-game-over-$language.png
SCRIPT
done

# The records: two dozen games, by Day in English and Chinese and by Night in Japanese; the
# item bar with its three items and the game-over dialog's summary after one bad tap; the first
# game's tip on a fresh store.
records='pref set int tipsSeen 7
pref set int recordsGamesPlayed 24
pref set float recordsBestScore 5120
pref set float recordsHighestBlock 1024
pref set int recordsSends 1630
pref set int recordsMerges 1212
pref set int recordsLongestCombo 7
pref set float recordsSecondsPlayed 5460'
for k in 0 1 2 3 4 5 6 7 8 9; do
  games=(0 0 0 0 1 3 6 8 4 2)
  records+=$'\n'"pref set int recordsHighestBlockGamesIntList$k ${games[$k]}"
done
records+=$'\n'"pref set int recordsHighestBlockGamesIntList 10"
scores=(900 2600 2100 180 1500 3300 2600 180 3300 180 1200 1500 180 3300 600 5120 2600 3300 3300 2100 1200 600 180 420)
for i in "${!scores[@]}"; do
  records+=$'\n'"pref set float recordsLastScoresFloatList$i ${scores[$i]}"
done
records+=$'\n'"pref set int recordsLastScoresFloatList ${#scores[@]}"
for shot in en:records-en zh:records-zh ja:records-ja-night; do
  theme=0
  [ "${shot#*:}" = records-ja-night ] && theme=1
  shoot "${shot%%:*}" --scene MainScene <<SCRIPT
$records
pref set int theme $theme
load MainScene
wait 0.5
tap OnRecordsBtn
frames 1
screenshot docs/${shot#*:}.png
SCRIPT
done
shoot en --scene GameScene <<SCRIPT
pref set int tipsSeen 7
pref board 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2
pref set float curScore 100
pref set float curBlockNumber 8
pref set float nextBlockNumber 16
load GameScene
wait 0.5
screenshot docs/item-bar.png
tap Road4
wait 2
screenshot docs/game-over-summary.png
SCRIPT
shoot en --scene GameScene <<'SCRIPT'
wait 0.5
tap startFromBox/Panel/OnPlayBtn
wait 0.3
screenshot docs/coach.png
SCRIPT

echo "Wrote the screenshots in docs/"
