#!/usr/bin/env bash
# The 450-question program under a real window manager (openbox), run by the keyboard and mouse
# as a candidate would: the confirmation and the result dialog stay the topmost window when the
# candidate clicks the disabled exam screen behind them, and they carry no window-manager buttons.
# Run under Xvfb with a window manager (with_window_manager.sh):
# dialogs_under_window_manager.sh <program> <exam window title>
set -uo pipefail
program="$1"
exam_title="$2"
source "$(dirname "$0")/window_manager_road.sh"
start_program "$program"

login_of_class_b "VelomarOrvanne" >/dev/null || exit 1
xdotool type 1234
xdotool key Return
exam=$(window "$exam_title") || { echo "FAIL: the exam screen never opened"; exit 1; }
has_keyboard "$exam" || exit 1

click_exam_and_check() {
  stays_on_top "$1" "$2" "$exam"
  title_bar_buttons "$1" "$2" none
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
