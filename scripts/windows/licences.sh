#!/usr/bin/env bash
# Lays out LICENSES/ for the Windows folder: Hookwright's licence, and for
# every component shipped beside it (Qt, the compiler's runtime DLLs, and
# zlib and libpng built into the desktop) its licence texts and where its
# source is. The texts come from the Debian packages the build uses.
#
#   scripts/windows/licences.sh <folder>/LICENSES <Qt version>
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DEST=$1
QT_VERSION=$2
QT_DEBIAN=$(dpkg-query -W -f '${Version}' qt6-base-dev)
QT_L10N_DEBIAN=$(dpkg-query -W -f '${Version}' qt6-translations-l10n)
GCC_DEBIAN=$(dpkg-query -W -f '${Version}' gcc-mingw-w64-x86-64-posix)
MINGW_DEBIAN=$(dpkg-query -W -f '${Version}' mingw-w64-x86-64-dev)
rm -rf "$DEST" && mkdir -p "$DEST"

copy() {  # source, name in LICENSES/
  [ -s "$1" ] || { echo "licences.sh: $1 is missing" >&2; exit 1; }
  cp "$1" "$DEST/$2"
}
copy "$ROOT/LICENSE" Hookwright.txt
copy /usr/share/common-licenses/LGPL-3 LGPL-3.0.txt
copy /usr/share/common-licenses/GPL-3 GPL-3.0.txt
copy /usr/share/doc/libqt6core6/copyright Qt-copyright.txt
copy "$ROOT/scripts/windows/qtbase-6.4.2-winplugin.patch" qtbase-6.4.2-winplugin.patch
copy /usr/share/doc/gcc-mingw-w64-base/copyright GCC-copyright.txt
copy /usr/share/doc/mingw-w64-common/copyright MinGW-w64-copyright.txt
copy /usr/share/doc/zlib1g/copyright zlib-copyright.txt
copy /usr/share/doc/libpng16-16/copyright libpng-copyright.txt
# The exception on its own, as GCC's runtime library files name it.
sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^presumption that third-party software is unaffected by the copyleft$/p' \
  /usr/share/doc/gcc-mingw-w64-base/copyright > "$DEST/GCC-exception-3.1.txt"
echo "requirements of the license of GCC." >> "$DEST/GCC-exception-3.1.txt"
grep -q '^2\. No Weakening of GCC Copyleft\.$' "$DEST/GCC-exception-3.1.txt" ||
  { echo "licences.sh: the GCC Runtime Library Exception was not found" >&2; exit 1; }

cat > "$DEST/README.txt" <<TEXT
Hookwright and the components shipped with it
=============================================

Hookwright (hookwright.exe, hookwright-cli.exe, hookwright-preview.exe)
  Its licence: Hookwright.txt.

Qt $QT_VERSION (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll,
styles\\qwindowsvistastyle.dll, imageformats\\qico.dll; translations\\qtbase_de.qm
from Debian's qt6-translations source package, version $QT_L10N_DEBIAN)
  Copyright (C) The Qt Company Ltd. and other contributors.
  Used under the GNU Lesser General Public License version 3: LGPL-3.0.txt,
  which adds to the GNU General Public License version 3: GPL-3.0.txt.
  Qt's copyright holders and the licences of the code it contains:
  Qt-copyright.txt.
  Source: Debian's qt6-base source package, version $QT_DEBIAN
  (https://sources.debian.org/src/qt6-base/$QT_DEBIAN/, or
  "apt-get source qt6-base=$QT_DEBIAN" on Debian 12), built with the
  changes in qtbase-6.4.2-winplugin.patch and the options in Hookwright's
  scripts/windows.sh. You may replace these DLLs with your own build of
  the same Qt version.

GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll)
  Copyright (C) Free Software Foundation, Inc.
  GNU General Public License version 3 (GPL-3.0.txt) with the GCC Runtime
  Library Exception, version 3.1 (GCC-exception-3.1.txt); details in
  GCC-copyright.txt. Source: Debian's gcc-mingw-w64 source package,
  version $GCC_DEBIAN.

winpthreads (libwinpthread-1.dll)
  Copyright (C) the mingw-w64 project. MIT (expat) licence: see the
  winpthreads entries of MinGW-w64-copyright.txt. Source: Debian's
  mingw-w64 source package, version $MINGW_DEBIAN.

zlib and libpng (built into hookwright.exe)
  zlib licence: zlib-copyright.txt. libpng licence: libpng-copyright.txt.
TEXT
