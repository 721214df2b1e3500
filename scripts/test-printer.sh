#!/usr/bin/env bash
# Runs a private print system for the printing tests: a CUPS scheduler of its
# own, with its own configuration, spool, logs, state and socket in a temporary
# folder, and two printers on it. The machine's own scheduler, printers and
# default printer are never asked or changed. Installs nothing: the packages
# come from "scripts/install-deps.sh test" (cups-daemon, cups-client,
# cups-filters-core-drivers).
#
# Started by the tests (testing/PrintQueue.cpp), one private scheduler for each
# test that prints, so tests may run side by side. When the scheduler is ready
# it prints, one a line:
#   server=<the scheduler's socket; CUPS_SERVER for the program under test>
#   clientroot=<a client configuration folder without defaults; CUPS_SERVERROOT>
#   home=<an empty home folder, so that no ~/.cups/lpoptions of the user counts>
#   queue=VANTORA_PDF            (the scheduler's default printer)
#   outdir=<folder where the PDF of each finished job lands as job_<id>-<title>.pdf>
#   refusing=VANTORA_REFUSING    (a printer that refuses every job)
#   ready
# and then runs until its standard input ends: the test closes it when it is
# done, and so does the system when the test ends in any other way. Then the
# scheduler is stopped and the folder removed; PDF files a failed test left to
# be looked at are kept, and where they are is said on standard error. TERM,
# INT and HUP end it the same way at once. A folder left by a run that was
# killed outright (SIGKILL) is removed by the next run.
#
# When the print system cannot be had here (a program missing, no scheduler
# that starts) it prints the reason and exits 77, so that a test can skip with
# that reason outside CI. Any other failure exits 1.
#
# By hand: scripts/test-printer.sh, then print with the CUPS_SERVER it names;
# Ctrl+D stops it.
set -uo pipefail
export PATH="$PATH:/usr/sbin:/sbin"
# The output of lpstat is read below: in the words of the C locale, whatever
# the language of the machine.
export LC_ALL=C

queue=VANTORA_PDF
refusing=VANTORA_REFUSING
dir=
cupsd_pid=
waiting_pid=

cleanup() {
    trap - EXIT TERM INT HUP
    [ -n "$waiting_pid" ] && kill "$waiting_pid" 2>/dev/null
    if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
        kill -TERM "$cupsd_pid" 2>/dev/null
        for _ in $(seq 1 100); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    [ -n "$dir" ] && [ -d "$dir" ] || return 0
    if [ -n "$(find "$dir/out" -name '*.pdf' 2>/dev/null)" ]; then
        find "$dir" -mindepth 1 -maxdepth 1 ! -name out -exec rm -rf {} + 2>/dev/null
        echo "test-printer.sh: the printed PDF files of a failed test are kept in $dir/out" >&2
    else
        rm -rf "$dir"
    fi
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP

unavailable() {
    echo "print queue unavailable: $*"
    exit 77
}

fail() {
    echo "the private print system failed: $*"
    [ -n "$dir" ] && tail -n 30 "$dir/log/error_log" "$dir/log/setup" 2>/dev/null
    exit 1
}

for tool in cupsd lpadmin lpstat cupsreject; do
    command -v "$tool" >/dev/null 2>&1 || unavailable "$tool is not installed (run scripts/install-deps.sh test)"
done
serverbin=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)
[ -x "$serverbin/filter/pdftopdf" ] ||
    unavailable "the CUPS PDF filter $serverbin/filter/pdftopdf is missing (run scripts/install-deps.sh test)"
[ -x "$serverbin/daemon/cups-exec" ] || unavailable "$serverbin/daemon/cups-exec is missing"

# The scheduler never runs as root: as root, it runs as "nobody", and so do the
# filters and the backend it starts. It is stopped should this script end
# without stopping it.
run_as=()
if command -v setpriv >/dev/null 2>&1; then
    run_as=(setpriv --pdeathsig TERM)
fi
if [ "$(id -u)" -eq 0 ]; then
    [ ${#run_as[@]} -gt 0 ] || unavailable "setpriv is not installed (util-linux)"
    run_as+=(--reuid=65534 --regid=65534 --clear-groups)
fi

# A socket path must stay short.
base=${TMPDIR:-/tmp}
[ ${#base} -le 60 ] || base=/tmp

# The folders of earlier runs that were killed outright: each names the
# process that made it, and a folder whose process is gone is removed.
for stale in "$base"/vantora-cups.*; do
    [ -f "$stale/owner" ] || continue
    owner=$(cat "$stale/owner" 2>/dev/null)
    case "$owner" in '' | *[!0-9]*) continue ;; esac
    if ! tr '\0' ' ' <"/proc/$owner/cmdline" 2>/dev/null | grep -q 'test-printer\.sh'; then
        rm -rf "$stale"
    fi
done

dir=$(mktemp -d "$base/vantora-cups.XXXXXX") || unavailable "cannot make a folder in $base"
echo $$ >"$dir/owner"
mkdir -p "$dir"/{conf,state,cache,spool/tmp,log,bin/backend,out,client,home,ssl} || fail "cannot fill $dir"

cat >"$dir/cupsd.conf" <<EOF
# Only this socket; nothing shared, announced or served on the network.
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel info
DefaultPaperSize A4
ErrorPolicy abort-job
PreserveJobHistory Yes
PreserveJobFiles No
# Everyone on the socket may do everything: the scheduler is the tests' own.
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir/conf
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
ServerBin $dir/bin
ServerKeychain $dir/ssl
CreateSelfSignedCerts no
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
EOF

# The backend of the PDF printer: the job, a PDF file after the pdftopdf filter,
# lands in the folder its device URI names, complete or not at all.
cat >"$dir/bin/backend/vantora-pdf" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file vantora-pdf "Unknown" "PDF files of the VANTORA tests"'
    exit 0
fi
[ $# -ge 5 ] || { echo "ERROR: usage: vantora-pdf job user title copies options [file]" >&2; exit 1; }
folder=${DEVICE_URI#vantora-pdf:}
title=$(printf '%s' "$3" | tr -cd 'A-Za-z0-9')
part="$folder/.job_$1.part"
if [ -n "${6:-}" ]; then cat -- "$6" >"$part"; else cat >"$part"; fi || exit 1
mv -- "$part" "$folder/job_$1-$title.pdf" || exit 1
exit 0
EOF
chmod 755 "$dir/bin/backend/vantora-pdf"

# A PostScript printer description that takes PDF as it comes from the filter.
cat >"$dir/vantora-pdf.ppd" <<'EOF'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VANTORA.PPD"
*Manufacturer: "VANTORA"
*Product: "(VANTORA test PDF printer)"
*ModelName: "VANTORA test PDF printer"
*ShortNickName: "VANTORA test PDF printer"
*NickName: "VANTORA test PDF printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*HWMargins: 0 0 0 0
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/US Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
EOF

if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$dir" || fail "cannot hand $dir to the user nobody"
fi
# The system's filters and helpers, reached through the private ServerBin.
ln -s "$serverbin/filter" "$dir/bin/filter" && ln -s "$serverbin/daemon" "$dir/bin/daemon" ||
    fail "cannot link the CUPS filters into $dir/bin"
# The scheduler's user must reach the folder and run the backend in it.
if ! "${run_as[@]}" test -r "$dir/bin/backend/vantora-pdf"; then
    unavailable "the scheduler's user cannot reach $base ($(stat -c '%A, owner %U' "$base")); set TMPDIR to a folder everybody may enter"
fi
if ! backend_error=$("${run_as[@]}" "$dir/bin/backend/vantora-pdf" 2>&1 >/dev/null); then
    if findmnt -n -o OPTIONS --target "$base" 2>/dev/null | tr ',' '\n' | grep -qx noexec; then
        unavailable "$base is mounted noexec, so the scheduler cannot run its backend there; set TMPDIR to another folder"
    fi
    unavailable "the scheduler's user cannot run the backend in $base: $backend_error"
fi

# The client programs below, and the program under test, talk to this scheduler
# only, with no defaults of the machine's or the user's client configuration.
export CUPS_SERVER="$dir/cups.sock" CUPS_SERVERROOT="$dir/client" HOME="$dir/home"
unset PRINTER LPDEST

# The scheduler runs in the foreground as a child of this script and goes when
# the script goes. It reaches no system message bus.
DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/no-bus" "${run_as[@]}" \
    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd" 2>&1 &
cupsd_pid=$!

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }
for _ in $(seq 1 100); do
    running && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
done
if ! running; then
    echo "print queue unavailable: the private CUPS scheduler did not start:"
    tail -n 20 "$dir/log/cupsd" "$dir/log/error_log" 2>/dev/null
    exit 77
fi

{
    lpadmin -p "$queue" -E -v "vantora-pdf:$dir/out" -P "$dir/vantora-pdf.ppd" &&
        lpadmin -d "$queue" &&
        lpadmin -p "$refusing" -E -v "vantora-pdf:$dir/out" -P "$dir/vantora-pdf.ppd" &&
        cupsreject -r "refuses every job (VANTORA tests)" "$refusing"
} >"$dir/log/setup" 2>&1 || fail "the printers could not be added"
[ "$(lpstat -d 2>/dev/null)" = "system default destination: $queue" ] || fail "$queue is not the default printer"

echo "server=$CUPS_SERVER"
echo "clientroot=$CUPS_SERVERROOT"
echo "home=$HOME"
echo "queue=$queue"
echo "outdir=$dir/out"
echo "refusing=$refusing"
echo "ready"

# Until the test is done. The wait ends at once for TERM, INT or HUP, whose
# trap then ends the script; a command in the foreground would delay the trap.
cat <&0 >/dev/null &
waiting_pid=$!
wait "$waiting_pid"
waiting_pid=
exit 0
