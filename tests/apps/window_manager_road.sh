# What the window-manager road tests share, sourced by each: starting the program, finding its
# windows, giving them the keyboard, and checking that a dialog stays on top of the window
# clicked behind it. Run under Xvfb with a window manager (with_window_manager.sh).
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

# start_program <program>
start_program() {
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$1" >/dev/null 2>&1 &
  app=$!
}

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

# Whether a window of the program whose title starts with $1 is on view now.
on_view() {
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == "$1"* ]] && return 0
  done
  return 1
}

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

# Id of the topmost managed window, as the window manager stacks them.
topmost() { xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}'; }

# stays_on_top <dialog> <what> <window clicked>: a click near the left edge of the window
# behind, then the dialog must be on top again before long: the window manager has had the
# click for a while and the program its activation.
stays_on_top() {
  local dialog="$1" what="$2" behind="$3" on_top=""
  eval "$(xdotool getwindowgeometry --shell "$behind")"
  xdotool mousemove $((X + 20)) $((Y + HEIGHT / 2)) click 1
  sleep 1.5
  for _ in $(seq 50); do
    [ "$(($(topmost)))" -eq "$dialog" ] && on_top=yes && break
    sleep 0.1
  done
  [ -n "$on_top" ] || fail "$what is not the topmost window after a click on the window behind it"
}

# title_bar_buttons <dialog> <what> none|close|sizable: the window-manager decorations the
# dialog asks for, by its Motif hints: none at all; a title bar whose only button closes it; or
# the title bar of a sizable window, with its minimise and maximise buttons.
title_bar_buttons() {
  local dialog="$1" what="$2" expected="$3" extents top bottom hints flags decorations
  extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r _ _ top bottom <<<"$extents"
  hints=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  read -r flags _ decorations _ <<<"$hints"
  # decorations are asked for (flag 2); all (1), title (8), menu (16), minimise (32), maximise (64)
  if [ "$expected" = none ]; then
    [ "${top:-x}" = "${bottom:-y}" ] || fail "$what has a title bar ($extents)"
    (((flags & 2) && !(decorations & 121))) || fail "$what asks for window-manager buttons ($hints)"
    return
  fi
  [ "${top:-0}" -gt "${bottom:-0}" ] || fail "$what has no title bar ($extents)"
  local minmax=0
  [ "$expected" = sizable ] && minmax=96
  (((flags & 2) && (decorations & 8) && !(decorations & 1) && (decorations & 96) == minmax)) ||
    fail "$what asks for other buttons than a $expected window has ($hints)"
}

# login_of_class_b <login title>: from the menu, whose first button "ÔN THI" has the focus, the
# next button opens the class B login; prints the login's window.
login_of_class_b() {
  local menu login
  menu=$(window "TRƯỜNG DẠY LÁI XE") || { echo "FAIL: the menu never opened" >&2; return 1; }
  has_keyboard "$menu" >&2 || return 1
  xdotool key Tab Return
  login=$(window "$1") || { echo "FAIL: the login never opened" >&2; return 1; }
  has_keyboard "$login" >&2 || return 1
  echo "$login"
}
