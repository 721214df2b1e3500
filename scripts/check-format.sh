#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted as .clang-format says.
#   check-format.sh          lists the files that differ and fails if there are any
#   check-format.sh --fix    formats them in place
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
    echo "check-format: $format not found (Debian package clang-format)" >&2
    exit 1
fi

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -r "$format" -i
    exit 0
fi

differ=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    if ! "$format" "$f" | cmp -s - "$f"; then
        differ+=("$f")
    fi
done
if [ ${#differ[@]} -ne 0 ]; then
    echo "These files are not formatted as .clang-format says (./scripts/check-format.sh --fix, or cmake --build <build> --target format):"
    printf '  %s\n' "${differ[@]}"
    exit 1
fi
echo "check-format: every source is formatted"
