#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing its windows:
# with_window_manager.sh <command> [arguments]
set -uo pipefail
command -v openbox >/dev/null || { echo "missing openbox (scripts/setup.sh installs it)"; exit 1; }
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
