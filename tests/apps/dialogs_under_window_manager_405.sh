#!/usr/bin/env bash
# The 405-question program under a real window manager (openbox), run by the keyboard and mouse
# as a candidate would: intro, menu, login, details, exam. The exam screen hides while its
# confirmation and its result dialog are open; each of them stays the topmost window when the
# candidate clicks the backdrop behind, and carries the title bar of its frame: close alone on
# the fixed confirmation, minimise, maximise and close on the sizable result dialog.
# The review shows the exam screen again.
# Run under Xvfb with a window manager (with_window_manager.sh):
# dialogs_under_window_manager_405.sh <program>
set -uo pipefail
program="$1"
exam_title="THI TRAC NGHIEM LAI XE  O TO"
source "$(dirname "$0")/window_manager_road.sh"
start_program "$program"

login_of_class_b "NHAP SO BAO DANH" >/dev/null || exit 1  # the intro hands over to the menu
xdotool type K1
xdotool key Return  # the course is in; the check asks for the number
xdotool type 1234
xdotool key Return
details=$(window "KIEM TRA THONG TIN") || { echo "FAIL: the details never opened"; exit 1; }
has_keyboard "$details" || exit 1
xdotool key Return  # "Đúng "
exam=$(window "$exam_title") || { echo "FAIL: the exam screen never opened"; exit 1; }
has_keyboard "$exam" || exit 1
# The backdrop: the window of the program that stays on view under the exam and its dialogs.
backdrop=""
for w in $(xdotool search --onlyvisible --pid "$app"); do
  [ "$w" != "$exam" ] && backdrop=$w
done
[ -n "$backdrop" ] || { echo "FAIL: no backdrop behind the exam screen"; exit 1; }

dialog_over_backdrop() {
  local dialog="$1" what="$2" frame="$3"
  on_view "$exam_title" && fail "the exam screen is on view beside $what"
  stays_on_top "$dialog" "$what" "$backdrop"
  title_bar_buttons "$dialog" "$what" "$frame"
}

xdotool key Escape
confirmation=$(window "Thong bao cua may tinh") || { echo "FAIL: Esc opened no confirmation"; exit 1; }
dialog_over_backdrop "$confirmation" "the confirmation" close

has_keyboard "$confirmation" || exit 1
xdotool key Return  # "Có" has the focus
result=$(window "ketqua") || { echo "FAIL: no result dialog after Có"; exit 1; }
dialog_over_backdrop "$result" "the result dialog" sizable

has_keyboard "$result" || exit 1
xdotool key Return  # "Xem lại bài làm " has the focus
window "$exam_title" >/dev/null || fail "the review does not show the exam screen"

[ "$failures" -eq 0 ] && echo "dialogs stay above the backdrop while the exam screen is hidden"
exit $((failures > 0))
