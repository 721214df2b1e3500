#!/usr/bin/env bash
# Makes the README's pictures of the windows (docs/screenshots/) from the real
# windows: the main window, the summary page and the maintenance window, each
# as it opens on a first start and maximised. They run on Qt's offscreen
# platform on a screen of 1280 x 800 pixels (VANTORA_SCREEN=WIDTHxHEIGHT for
# another), with a font configuration of their own in which the design's faces
# are found by name as on any Debian machine with fonts-liberation2.
#   screenshots.sh [folder for the pictures]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/screenshots}
build=${VANTORA_SCREENSHOTS_BUILD:-$top/build}
screen=${VANTORA_SCREEN:-1280x800}

"$top/scripts/install-deps.sh" run
VANTORA_BUILD_TARGETS="vantora-screenshots sample_catalogue" CMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-None} \
    "$top/scripts/build.sh" "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
printf '{ "screens": [ { "name": "screenshots", "width": %d, "height": %d, "logicalDpi": 96 } ] }\n' \
    "${screen%x*}" "${screen#*x}" >"$work/screens.json"

mkdir -p "$out"
LC_ALL=C.UTF-8 LANG=C.UTF-8 FONTCONFIG_FILE="$work/fonts.conf" VANTORA_SETTINGS="$work/settings.ini" \
    QT_QPA_PLATFORM="offscreen:configfile=$work/screens.json" \
    "$build/bin/vantora-screenshots" "$build/sample-data" "$out"
du -ch "$out"/*.png | tail -1
