#!/usr/bin/env bash
# Installs what is missing, builds VANTORA, prepares the sample catalogue in a
# working folder and starts the program there.
#   run.sh            start VANTORA on the sample catalogue
#   run.sh SGDERD     start the read-me viewer instead
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-VANTORA}
"$top/scripts/install-deps.sh" run

build=${VANTORA_RUN_BUILD:-$top/build-run}
"$top/scripts/build.sh" "$build" -DVANTORA_BUILD_TESTS=OFF

# The working folder keeps what the dealer changes (languages, prices, dealer
# lines) from one start to the next; it is made from the sample only once.
work=${VANTORA_WORK:-$top/work/sample}
if [ ! -e "$work/SGDEC1.DAT" ] && [ ! -e "$work/sgdec1.dat" ]; then
    mkdir -p "$work"
    cp -R "$build/sample-data/." "$work/"
fi

# Without a desktop the program runs on Qt's offscreen platform.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
    echo "No desktop found: $program runs on the offscreen platform (stop it with Ctrl+C)."
fi

cd "$work"
exec "$build/bin/$program"
