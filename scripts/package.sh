#!/usr/bin/env bash
# Builds the game's Debian package, build/package/upmerge_VERSION_ARCH.deb, installing what is
# missing first: a Release build laid out the Debian way (the program in /usr/games, its data
# in /usr/share/upmerge), packed by cpack with its library dependencies found by dpkg-shlibdeps.
# Install it with: sudo apt install ./build/package/upmerge_*.deb
# Extra arguments go to CMake (the test command adds the tests and warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/install-missing.sh dpkg-dev file
# Debian's own build flags, with every hardening (stack protector, fortified functions,
# read-only relocations); source paths kept as they are, where the tests find their files.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath"
echo "Configuring build/package (Release, installed under /usr)"
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DUPMERGE_TESTS=OFF -DUPMERGE_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build build/package -j "$(scripts/build-jobs.sh)"
echo "Packing the Debian package"
rm -f build/package/upmerge_*.deb
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/upmerge_*.deb
