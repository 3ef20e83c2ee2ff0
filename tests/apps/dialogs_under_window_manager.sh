#!/usr/bin/env bash
# The 450-question program under a real window manager (openbox), run by the keyboard and mouse
# as a candidate would: the confirmation and the result dialog stay the topmost window when the
# candidate clicks the disabled exam screen behind them, and they carry no window-manager buttons.
# Run under Xvfb with a window manager (with_window_manager.sh):
# dialogs_under_window_manager.sh <program> <exam window title>
set -uo pipefail
program="$1"
exam_title="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
done

app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# Waits up to 60 s for a visible window of the program whose title starts with $1.
window() {
  for _ in $(seq 600); do
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
      [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == "$1"* ]] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$program" >/dev/null 2>&1 &
app=$!
# Waits until a window of the program has the keyboard (the program passes keys to its active
# screen, whichever of its windows has them); after 5 s, asks the window manager to activate
# window $1, as a user would click it.
has_keyboard() {
  for i in $(seq 300); do
    [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$app" ] && return 0
    [ "$i" = 50 ] && xdotool windowactivate "$1" 2>/dev/null
    sleep 0.1
  done
  echo "FAIL: no window of the program gets the keyboard"
  return 1
}

menu=$(window "TRƯỜNG DẠY LÁI XE") || { echo "FAIL: the menu never opened"; exit 1; }
has_keyboard "$menu" || exit 1
xdotool key Tab Return  # "ÔN THI " has the focus; the next button opens the class B exam
login=$(window "VelomarOrvanne") || { echo "FAIL: the login never opened"; exit 1; }
has_keyboard "$login" || exit 1
xdotool type 1234
xdotool key Return
exam=$(window "$exam_title") || { echo "FAIL: the exam screen never opened"; exit 1; }
has_keyboard "$exam" || exit 1

# Id of the topmost managed window, as the window manager stacks them.
topmost() { xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}'; }

# A click on the exam screen beside the dialog, then the dialog must be on top again before
# long: the window manager has had the click for a while and the program its activation.
click_exam_and_check() {
  local dialog="$1" what="$2" on_top=""
  eval "$(xdotool getwindowgeometry --shell "$exam")"
  xdotool mousemove $((X + 20)) $((Y + HEIGHT / 2)) click 1
  sleep 1.5
  for _ in $(seq 50); do
    [ "$(($(topmost)))" -eq "$dialog" ] && on_top=yes && break
    sleep 0.1
  done
  [ -n "$on_top" ] || fail "$what is not the topmost window after a click on the exam"
  local extents top bottom hints
  extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r _ _ top bottom <<<"$extents"
  [ "${top:-x}" = "${bottom:-y}" ] || fail "$what has a title bar ($extents)"
  hints=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  read -r flags _ decorations _ <<<"$hints"
  # decorations are asked for (flag 2) and none of all (1), title (8), menu (16),
  # minimise (32) or maximise (64) is among them
  (((flags & 2) && !(decorations & 121))) || fail "$what asks for window-manager buttons ($hints)"
}

xdotool key Escape
confirmation=$(window "Thong bao cua may tinh") || { echo "FAIL: Esc opened no confirmation"; exit 1; }
click_exam_and_check "$confirmation" "the confirmation"

has_keyboard "$confirmation" || exit 1
xdotool key Return  # "Có" has the focus
result=$(window "ketqua") || { echo "FAIL: no result dialog after Có"; exit 1; }
click_exam_and_check "$result" "the result dialog"

[ "$failures" -eq 0 ] && echo "dialogs stay above their exam screen"
exit $((failures > 0))
