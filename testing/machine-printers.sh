#!/usr/bin/env bash
# The machine's print system as the test suite found it and left it: whether
# its scheduler runs, its default printer and its printers, as lpstat tells
# them in the environment the suite runs in (the tests' private schedulers are
# known only inside the test processes).
#   machine-printers.sh save FILE      before the first test
#   machine-printers.sh compare FILE   after the last: fails when anything changed
set -uo pipefail
export PATH="$PATH:/usr/sbin:/sbin"

state() {
    if ! command -v lpstat >/dev/null 2>&1; then
        echo "lpstat is not installed"
        return
    fi
    # Sorted, since printers may come in any order.
    LC_ALL=C lpstat -r -d -v 2>&1 | LC_ALL=C sort
    echo "exit code ${PIPESTATUS[0]}"
}

case "${1:-}" in
save)
    state >"$2"
    cat "$2"
    ;;
compare)
    [ -f "$2" ] || { echo "no record of the machine's printers before the suite: $2"; exit 1; }
    if ! diff -u "$2" <(state); then
        echo "The machine's print system changed while the tests ran (- before, + after)."
        exit 1
    fi
    echo "The machine's print system is as the tests found it:"
    cat "$2"
    ;;
*)
    echo "usage: machine-printers.sh save|compare FILE" >&2
    exit 2
    ;;
esac
