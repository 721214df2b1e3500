#!/usr/bin/env bash
# Builds the Debian package of VANTORA into dist/ and tests it.
#   package.sh
# The programs are built for the package in build-package/ (VANTORA_PACKAGE_BUILD
# names another folder) with Debian's build flags (optimised, hardened); CPack
# makes the package with dpkg-shlibdeps naming its libraries, and the package's
# own tests (ctest -L package) check it without installing it.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" package

build=${VANTORA_PACKAGE_BUILD:-$top/build-package}
# Debian's flags are read when the build folder is first configured.
if [ ! -e "$build/CMakeCache.txt" ]; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
    export CXXFLAGS LDFLAGS
fi
CMAKE_BUILD_TYPE=None "$top/scripts/build.sh" "$build" -DVANTORA_BUILD_TESTS=OFF -DVANTORA_PACKAGE_TESTS=ON

dist=$top/dist
mkdir -p "$dist"
(cd "$build" && cpack -G DEB -B "$build/cpack")
package=$(ls -t "$build"/cpack/vantora_*.deb | head -n 1)
cp "$package" "$dist/"
package=$dist/$(basename "$package")

(cd "$build" && VANTORA_PACKAGE_FILE="$package" ctest -L package --output-on-failure)
echo "The package: $package"
