#!/usr/bin/env bash
# SIGTERM (a desktop logout) and SIGINT (Ctrl+C in the terminal) end the program at once and
# cleanly: as soon as its first window shows, while a study screen plays its music, and while
# the study screen's no-answer notice is open over it. The windows are gone within a second; the
# program exits with status 0 and no sanitizer report.
# Run under Xvfb with a window manager (with_window_manager.sh):
# ends_on_signals.sh <program>
set -uo pipefail
program="$1"
source "$(dirname "$0")/window_manager_road.sh"
report=$(mktemp)
trap 'cleanup; rm -f "$report"' EXIT

# A job started in the background of a script has SIGINT ignored, and a program keeps a signal
# it was started with ignored; the terminal's Ctrl+C reaches a program that has it.
start() {
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy env --default-signal=INT,TERM "$program" >"$report" 2>&1 &
  app=$!
}

# Waits up to 10 s for the sound device's thread: the music is playing.
music_plays() {
  for _ in $(seq 100); do
    grep -qs '^SDLAudio' /proc/"$app"/task/*/comm && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 60 s for the program's first window and prints its title.
first_window() {
  local w
  for _ in $(seq 600); do
    w=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1)
    [ -n "$w" ] && { xdotool getwindowname "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# From the menu, whose first button "ÔN THI" has the focus, to the study screen at question 1.
# The 405-question program's intro is skipped with its button in the lower right corner.
open_study() {
  local first menu review
  first=$(first_window) || { fail "no window opened"; return 1; }
  if [[ "$first" == "Chuong trinh thi trac nghiem"* ]]; then
    xdotool mousemove --window "$(window "$first")" 674 510 click 1
  fi
  menu=$(window "TRƯỜNG DẠY LÁI XE") || { fail "the menu never opened"; return 1; }
  has_keyboard "$menu" || return 1
  xdotool key Return
  review=$(window "HOC VA ON THI") || { fail "the review menu never opened"; return 1; }
  has_keyboard "$review" || return 1
  xdotool type 1
  xdotool key Return
  window "ONTAP" >/dev/null || { fail "the study screen never opened"; return 1; }
  music_plays || { fail "the study screen plays no music"; return 1; }
}

# The check with nothing answered: Enter gives the check button the focus, the next one checks.
# Keys typed while the just-opened screen is still taking the keyboard from the review menu
# may be lost, so Enter is pressed one at a time until the notice shows.
open_notice() {
  for _ in 1 2 3 4; do
    xdotool key Return
    for _ in $(seq 5); do
      on_view " THONG BAO CUA MAY TINH" && return 0
      sleep 0.1
    done
  done
  fail "the no-answer notice never opened"
  return 1
}

# ends <signal> <moment>: the program's windows go within a second; the process may take longer
# to exit while the leak checker looks at its memory.
ends() {
  local signal="$1" moment="$2" status
  kill -"$signal" "$app"
  for _ in $(seq 10); do
    [ -z "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null)" ] && break
    sleep 0.1
  done
  if [ -n "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null)" ]; then
    fail "SIG$signal $moment: the program goes on"
    stop
    return
  fi
  for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && { fail "SIG$signal $moment: the windows closed but the program still runs"; stop; return; }
  wait "$app"
  status=$?
  app=""
  [ "$status" -eq 0 ] || fail "SIG$signal $moment: exit status $status"
  if grep -q "Sanitizer\|runtime error" "$report"; then
    fail "SIG$signal $moment: sanitizer report"
    cat "$report"
  fi
}

stop() {
  kill -KILL "$app"
  wait "$app" 2>/dev/null
  app=""
}

# reach <moment>: brings the program there.
reach() {
  case "$1" in
    "at its first window") first_window >/dev/null || { fail "no window opened"; return 1; } ;;
    "with music playing") open_study ;;
    "with a message box open") open_study && open_notice ;;
  esac
}

for signal in TERM INT; do
  for moment in "at its first window" "with music playing" "with a message box open"; do
    start
    if reach "$moment"; then ends "$signal" "$moment"; else stop; fi
  done
done

[ "$failures" -eq 0 ] && echo "ends cleanly on SIGTERM and SIGINT"
exit $((failures > 0))
