#!/usr/bin/env bash
# Prepares the print queue that the printing tests print through: the CUPS
# scheduler with a PDF printer "VANTORA_PDF" as the default printer. Finished
# jobs land as PDF files in the folder it names. Installs nothing: the packages
# come from "scripts/install-deps.sh test" (cups, cups-client, cups-bsd,
# printer-driver-cups-pdf).
#
# On success it prints, one a line:
#   queue=VANTORA_PDF
#   outdir=<folder where the PDF of a finished job lands, one subfolder per user>
#   refusing=VANTORA_REFUSING   (a printer that refuses every job; absent when
#                                it could not be set up)
# and exits 0. When the queue cannot be had here (no CUPS, no right to start the
# scheduler or to add a printer) it prints the reason on standard output and
# exits 77, so that a test can skip with that reason. Any other failure is a
# fault of this script or of the machine, which the tests report as such.
set -uo pipefail

queue=VANTORA_PDF
refusing=VANTORA_REFUSING
outdir=/var/spool/cups-pdf-vantora
instance=vantora
conf=/etc/cups/cups-pdf-$instance.conf

unavailable() {
    echo "print queue unavailable: $*"
    exit 77
}

for tool in cupsd lpstat lpadmin lpoptions; do
    command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] ||
        unavailable "$tool is not installed (run scripts/install-deps.sh test)"
done
[ -e /usr/lib/cups/backend/cups-pdf ] ||
    unavailable "the CUPS PDF printer is not installed (run scripts/install-deps.sh test)"
export PATH="$PATH:/usr/sbin:/sbin"

# Several tests may prepare the queue at once; one at a time does the work.
exec 8>"${TMPDIR:-/tmp}/vantora-test-printer-$(id -u).lock"
flock 8

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

if ! running; then
    [ "$(id -u)" -eq 0 ] || unavailable "the CUPS scheduler is not running and only root can start it"
    cupsd 8>&- >/dev/null 2>&1 || unavailable "the CUPS scheduler did not start"
    for _ in $(seq 1 100); do
        running && break
        sleep 0.1
    done
    running || unavailable "the CUPS scheduler did not answer within 10 seconds"
fi

if [ "$(id -u)" -eq 0 ]; then
    # The PDF printer of the tests writes into its own folder, set by its own
    # configuration file, so that the machine's other PDF printers stay as they are.
    mkdir -p "$outdir"
    chmod 1777 "$outdir"
    want=$(printf 'Out %s/${USER}\nAnonDirName %s/ANONYMOUS\nLabel 1\nTitlePref 1\n' "$outdir" "$outdir")
    if [ ! -f "$conf" ] || [ "$(cat "$conf")" != "$want" ]; then
        printf '%s\n' "$want" >"$conf"
    fi
fi

ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
if ! lpstat -v "$queue" >/dev/null 2>&1; then
    [ -n "$ppd" ] || unavailable "no description file of the CUPS PDF printer found"
    lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" >/dev/null 2>&1 ||
        unavailable "cannot add the printer $queue (lpadmin needs root or the lpadmin group)"
fi
# The PDF printer takes PostScript; made by poppler's cairo renderer it keeps the
# text of the page readable for pdftotext (the ghostscript route loses it).
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo >/dev/null 2>&1 || true
# Accepting and enabled, whatever an earlier run left.
cupsaccept "$queue" >/dev/null 2>&1 || true
cupsenable "$queue" >/dev/null 2>&1 || true

if [ "$(lpstat -d 2>/dev/null)" != "system default destination: $queue" ]; then
    lpadmin -d "$queue" >/dev/null 2>&1 || unavailable "cannot make $queue the default printer"
fi
# A default in the user's or the machine's lpoptions wins over the server's.
lpoptions -d "$queue" >/dev/null 2>&1 || unavailable "cannot make $queue the default printer with lpoptions"

[ -f "$conf" ] || unavailable "the PDF printer's configuration $conf is missing (run once as root)"

# A second printer that refuses every job, for the tests of a refused printout.
# It is never made the default; a test names it in its own environment.
refusing_ready=no
if lpstat -v "$refusing" >/dev/null 2>&1 ||
    { [ -n "$ppd" ] && lpadmin -p "$refusing" -v "cups-pdf:/$instance" -P "$ppd" >/dev/null 2>&1; }; then
    cupsenable "$refusing" >/dev/null 2>&1 || true
    if cupsreject -r "refuses every job (VANTORA tests)" "$refusing" >/dev/null 2>&1 ||
        lpstat -a "$refusing" 2>/dev/null | grep -q 'not accepting'; then
        refusing_ready=yes
    fi
fi

echo "queue=$queue"
echo "outdir=$outdir"
[ "$refusing_ready" = yes ] && echo "refusing=$refusing"
exit 0
