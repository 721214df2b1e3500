#!/usr/bin/env bash
# Tests the Debian package of VANTORA without installing it:
#   check-package.sh <build-folder> <version>
# The package is $VANTORA_PACKAGE_FILE when that is set, otherwise one that
# CPack makes from the build folder into a temporary folder. The tests: the
# package's contents and metadata, desktop-file-validate on each desktop entry,
# appstreamcli on the metainfo, lintian, and a start of the packaged VANTORA,
# extracted with dpkg-deb into a temporary root, on the packaged sample.
# Everything happens in a temporary folder, which is removed at the end.
set -uo pipefail

build=${1:?usage: check-package.sh <build-folder> <version>}
version=${2:?usage: check-package.sh <build-folder> <version>}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# A part of the checks passed when it added no failure since the last one.
mark=0
pass() {
    [ "$failures" -eq "$mark" ] && echo "ok: $*"
    mark=$failures
}

missing=()
for tool in dpkg-deb dpkg-parsechangelog dpkg-shlibdeps lintian desktop-file-validate appstreamcli cpack; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing ${missing[*]} (install them with scripts/install-deps.sh test)"
    exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantora-package-test.XXXXXX")
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# --- The package --------------------------------------------------------------
deb=${VANTORA_PACKAGE_FILE:-}
if [ -z "$deb" ]; then
    if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1; then
        cat "$scratch/cpack.log"
        echo "FAIL: CPack could not make the package"
        exit 1
    fi
    deb=$(ls "$scratch"/cpack/*.deb 2>/dev/null | head -n 1)
fi
if [ ! -f "$deb" ]; then
    echo "FAIL: no package found (${deb:-none})"
    exit 1
fi
arch=$(dpkg --print-architecture)
echo "package: $deb"
[ "$(basename "$deb")" = "vantora_${version}_${arch}.deb" ] ||
    fail "the package file is named $(basename "$deb"), not vantora_${version}_${arch}.deb"

# --- Metadata ----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vantora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's version is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = misc ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ "$(field Maintainer)" = "VANTORA INC. <dealer.support@vantora-inc.com>" ] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "selection guide and quotation tool for dealers" ] ||
    fail "the description's first line: $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "the description has no long text"
depends=$(field Depends)
# dpkg-shlibdeps names the libraries the programs link; the fonts and Qt's
# translations are named by hand.
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for wanted in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libyaml-cpp0.7 libcsv3 \
    libqpdf29 fonts-liberation2 qt6-translations-l10n; do
    grep -qxF "$wanted" <<<"$depends_names" || fail "Depends lacks $wanted: $depends"
done
pass "metadata"

# --- Contents ----------------------------------------------------------------
dpkg-deb -c "$deb" >"$scratch/contents" || fail "dpkg-deb -c"
# Every entry is root's, and every path lies under /usr.
awk '$2 != "root/root" { print "owner " $2 ": " $6; bad = 1 } END { exit bad }' "$scratch/contents" ||
    fail "entries not owned by root"
awk '$6 !~ /^\.\/(usr\/.*)?$/ { print "outside /usr: " $6; bad = 1 } END { exit bad }' "$scratch/contents" ||
    fail "entries outside /usr"
mode_of() { awk -v p="./$1" '$6 == p { print $1 }' "$scratch/contents"; }
for program in VANTORA SGDERD sgdecat; do
    [ "$(mode_of "usr/bin/$program")" = "-rwxr-xr-x" ] || fail "usr/bin/$program: mode '$(mode_of "usr/bin/$program")'"
done
expected_files=(
    usr/share/applications/com.vantora.SelectionGuide.desktop
    usr/share/applications/com.vantora.ReadMe.desktop
    usr/share/metainfo/com.vantora.SelectionGuide.metainfo.xml
    usr/share/mime/packages/com.vantora.SelectionGuide.xml
    usr/share/man/man1/VANTORA.1.gz
    usr/share/man/man1/SGDERD.1.gz
    usr/share/man/man1/sgdecat.1.gz
    usr/share/doc/vantora/copyright
    usr/share/doc/vantora/changelog.gz
)
for size in 48 128 256; do
    expected_files+=(usr/share/icons/hicolor/${size}x${size}/apps/com.vantora.SelectionGuide.png
        usr/share/icons/hicolor/${size}x${size}/apps/com.vantora.ReadMe.png)
done
for file in "${expected_files[@]}"; do
    [ "$(mode_of "$file")" = "-rw-r--r--" ] || fail "$file: mode '$(mode_of "$file")'"
done
# The sample: every file of the build's sample catalogue, and nothing else.
(cd "$build/sample-data" && find . -type f | sed 's|^\./||' | sort) >"$scratch/sample.built"
awk '$1 ~ /^-/ && $6 ~ /^\.\/usr\/share\/vantora\/sample\// { sub("^\\./usr/share/vantora/sample/", "", $6); print $6 }' \
    "$scratch/contents" | sort >"$scratch/sample.packaged"
[ -s "$scratch/sample.built" ] || fail "the build has no sample catalogue"
diff -u "$scratch/sample.built" "$scratch/sample.packaged" || fail "the packaged sample differs from the build's"
pass "contents"

# --- The files themselves ----------------------------------------------------
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
for entry in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
done
grep -qx 'Exec=VANTORA %f' "$root/usr/share/applications/com.vantora.SelectionGuide.desktop" ||
    fail "the selection guide's entry does not open a quote file"
grep -qx 'MimeType=application/x-vantora-quote;' "$root/usr/share/applications/com.vantora.SelectionGuide.desktop" ||
    fail "the selection guide's entry does not name the quote files' type"
grep -q '<glob pattern="\*\.vqt"/>' "$root/usr/share/mime/packages/com.vantora.SelectionGuide.xml" ||
    fail "the MIME type does not name *.vqt"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.vantora.SelectionGuide.metainfo.xml" ||
    fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/com.vantora.SelectionGuide.metainfo.xml" ||
    fail "the metainfo does not name release $version"
# Each icon is a PNG of the size its folder names.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'; }
for icon in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    [ "$(png_size "$icon")" = "$folder" ] || fail "$icon is $(png_size "$icon"), not $folder"
done
for page in VANTORA SGDERD sgdecat; do
    zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH $page 1 .*\"VANTORA $version\"" ||
        fail "the manual page of $page does not name version $version"
done
# The changelog, made from CHANGELOG.md, is one Debian can read, newest entry first.
zcat "$root/usr/share/doc/vantora/changelog.gz" >"$scratch/changelog" || fail "the changelog is not gzip"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>&1)" = "$version" ] ||
    fail "the changelog's newest entry is not version $version: $(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>&1)"
pass "desktop entries, metainfo, icons, manual pages and changelog"

# --- lintian -----------------------------------------------------------------
# Errors fail; warnings are shown. (Run as root, lintian says it would rather not.)
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1
grep -v 'running with root privileges' "$scratch/lintian.log"
if grep -q '^E: ' "$scratch/lintian.log"; then
    fail "lintian reports errors"
else
    pass "lintian: no errors"
fi

# --- The packaged program ----------------------------------------------------
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
out=$("$root/usr/bin/VANTORA" --version 2>&1)
[ "$out" = "VANTORA $version" ] || fail "VANTORA --version: $out"
out=$("$root/usr/bin/SGDERD" --version 2>&1)
[ "$out" = "SGDERD $version" ] || fail "SGDERD --version: $out"

# A start on a copy of the packaged sample, from an empty folder, with a home
# folder and settings of its own. Once the main window is up, VANTORA remembers
# its data folder in the settings; then it is stopped.
home="$scratch/home"
empty="$scratch/empty"
data="$scratch/data"
mkdir -p "$home" "$empty"
cp -R "$root/usr/share/vantora/sample" "$data"
chmod -R u+w "$data"
settings="$home/.config/VANTORA/settings.ini"
(cd "$empty" && HOME="$home" VANTORA_SETTINGS="$settings" exec "$root/usr/bin/VANTORA" --data "$data") \
    >"$scratch/program.log" 2>&1 &
program_pid=$!
started=no
for _ in $(seq 1 600); do
    if grep -qx "Catalogue\\\\DataFolder=$data" "$settings" 2>/dev/null; then
        started=yes
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if [ "$started" = yes ] && kill -0 "$program_pid" 2>/dev/null; then
    pass "the packaged VANTORA started on the packaged sample"
else
    cat "$scratch/program.log"
    fail "the packaged VANTORA did not start on the packaged sample"
fi
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
program_pid=""
diff -r "$root/usr/share/vantora/sample" "$data" >/dev/null || fail "the start changed the catalogue"
[ -z "$(ls -A "$empty")" ] || fail "the start wrote into the folder it was started in: $(ls -A "$empty")"
[ "$(cd "$home" && find . -type f)" = "./.config/VANTORA/settings.ini" ] ||
    fail "the start wrote more than its settings into the home folder: $(cd "$home" && find . -type f)"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) of the package failed"
    exit 1
fi
echo "the package passed every check"
