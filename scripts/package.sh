#!/usr/bin/env bash
# Builds the Debian package build/hookwright_<version>_<arch>.deb: installs
# the Debian packages it needs (when missing), makes a Release build of the
# two programs in build-package/ and packs it with CPack. Safe to run
# again; a second run only builds what changed.
#
#   scripts/package.sh
#   sudo apt install ./build/hookwright_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

# The build needs what scripts/setup.sh installs for the programs; packing
# needs dpkg-dev (dpkg-shlibdeps works out the Depends line) and file
# (CPack asks it which files are programs); lintian checks the result.
PACKAGES=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libpng-dev dpkg-dev file xz-utils lintian)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's hardening flags (stack protector, fortified functions, full
# RELRO, bind now), without its -g and -O2: the Release build type gives
# the optimisation and the programs are stripped anyway.
flags() {
  local f out=()
  for f in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); do
    case $f in -g | -O2) ;; *) out+=("$f") ;; esac
  done
  echo "${out[*]}"
}
cxxflags="$(flags CPPFLAGS) $(flags CXXFLAGS)"
ldflags=$(flags LDFLAGS)

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DHOOKWRIGHT_BUILD_TESTS=OFF -DHOOKWRIGHT_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build build-package -j"$(nproc)"

# CPack names the package hookwright_<version>_<arch>.deb; an older one in
# build/ goes, so that build/hookwright_*.deb is always one file.
rm -f build-package/hookwright_*.deb
(cd build-package && cpack -G DEB >/dev/null)
debs=(build-package/hookwright_*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: CPack made no package" >&2; exit 1; }
mkdir -p build
rm -f build/hookwright_*.deb
cp "${debs[0]}" build/
echo "Package: build/${debs[0]##*/}"
