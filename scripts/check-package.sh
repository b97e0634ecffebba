#!/usr/bin/env bash
# Checks what scripts/package.sh made, as a packager and a new user would: the staged install
# (desktop entry, AppStream file, icons, manual), the .deb (lintian, no errors) and the program
# unpacked into a scratch root, started from another folder, running a headless game with its
# data and font found. Installs the checking tools that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-missing.sh desktop-file-utils appstream lintian man-db
deb=$(ls build/package/upmerge_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "Checking the staged install"
DESTDIR="$scratch/stage" cmake --install build/package >/dev/null
share="$scratch/stage/usr/share"
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml
for size in 16 22 24 32 48 64 128 256 512; do
  file "$share/icons/hicolor/${size}x${size}/apps/"*.png | grep -q "PNG image data, $size x $size" ||
    fail "no ${size}x${size} icon"
done
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/upmerge.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual has faults: $warnings"

echo "Checking the package with lintian"
lintian --fail-on error "$deb"

echo "Running the unpacked program from another folder"
dpkg-deb -x "$deb" "$scratch/root"
mkdir "$scratch/elsewhere"
out=$(cd "$scratch/elsewhere" && HOME="$scratch/home" "$scratch/root/usr/games/upmerge" \
  --headless --scene GameScene --seed 1 --system-language ja 2>"$scratch/err" <<'SCRIPT'
wait 1
tap Road2
wait 1
dump
screenshot shot.png
SCRIPT
)
[ ! -s "$scratch/err" ] || fail "the program says: $(cat "$scratch/err")"
grep -q '"scene": "GameScene"' <<<"$out" || fail "the game did not reach its game screen: $out"
grep -q '配置表加载完成' <<<"$out" || fail "the game data was not loaded: $out"
grep -q 'no text resource' <<<"$out" && fail "the game data is not found: $out"
[ -s "$scratch/elsewhere/shot.png" ] || fail "no screenshot drawn"
echo "The package is sound: $deb"
