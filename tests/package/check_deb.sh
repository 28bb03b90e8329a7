#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it holds.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
listing=$(dpkg-deb -c "$deb")
for f in ./usr/bin/aproximace ./usr/share/applications/aproximace.desktop \
         ./usr/share/icons/hicolor/scalable/apps/aproximace.svg; do
  grep -q " $f\$" <<<"$listing" || { echo "missing from the package: $f"; echo "$listing"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Depends lacks Qt Widgets: $depends"; exit 1; }
echo "ok: $(basename "$deb"), Depends: $depends"
