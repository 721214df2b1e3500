#!/usr/bin/env bash
# Installs the Debian packages VANTORA needs, and only those that are missing.
#   install-deps.sh run    what building and running the programs needs
#   install-deps.sh test   that, plus what the test suite needs (print queue, the PDF tools of
#                          poppler-utils and qpdf, fuzzing, the package and its validation tools)
#   install-deps.sh package  what building and validating the Debian package needs
set -euo pipefail

profile=${1:-run}

run_packages=(
    cmake make g++ pkg-config
    qt6-base-dev libyaml-cpp-dev libcups2-dev libcsv-dev libqpdf-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core
)
# CPack's Debian package takes its library dependencies from dpkg-shlibdeps;
# the package tests validate it with lintian, desktop-file-validate and appstreamcli.
package_packages=(
    dpkg-dev lintian desktop-file-utils appstream
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils qpdf xvfb
    cups-daemon cups-client cups-filters-core-drivers
    clang libclang-rt-14-dev clang-format
    locales libc-l10n
)

wanted=("${run_packages[@]}")
if [ "$profile" = test ]; then
    wanted+=("${test_packages[@]}" "${package_packages[@]}")
elif [ "$profile" = package ]; then
    wanted+=("${package_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# The package lists may be stale on a fresh machine; refresh them once if an install fails.
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
