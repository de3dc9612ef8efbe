#!/usr/bin/env bash
# End-to-end: 大きいフォント makes every window and its text 1.25 times as
# large. The real program under a virtual X server, started twice, once with
# 小さいフォント and once with 大きいフォント in rizazede.dat; each time a chart
# is typed by keyboard alone (Tab between the boxes, Enter) and the main and
# chart windows are measured.
#
#   large_font_e2e.sh KESORA      (run under xvfb-run -a)
#   SCREENSHOTS=folder keeps the pictures of both windows at both sizes.
set -euo pipefail

kesora=${1:?usage: large_font_e2e.sh KESORA}
: "${DISPLAY:?run this under xvfb-run -a}"

source "$(dirname "$0")/../../scripts/lib/program_on_x.sh"

readonly start_limit=60 window_limit=30
pictures=${SCREENSHOTS:-$work/pictures}
mkdir -p "$pictures"
copy_program "$kesora"

# Prints the widths and heights of the main window and the chart window.
windows_at() {  # 1 small fonts, 2 large fonts
  mkdir -p "$config"
  printf '2\r\n0\r\n1\r\n2\r\n%s\r\n1\r\n' "$1" > "$config/rizazede.dat"
  start_program
  local main chart
  main=$(poll "$start_limit" visible_window '^Kesora$') || fail "no main window Kesora (fonts $1)"
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  sleep 0.3
  # The name box has the focus at start: Tab leads through year, month, day and hour.
  xdotool key Tab; xdotool type --delay 40 59
  xdotool key Tab; xdotool type --delay 40 2
  xdotool key Tab; xdotool type --delay 40 4
  xdotool key Tab; xdotool type --delay 40 9
  xdotool key Return
  chart=$(poll "$window_limit" visible_window '^命式$') || fail "no chart window after Enter (fonts $1)"
  xdotool windowmove --sync "$chart" 640 0  # both open at 0,0 without a window manager
  sleep 0.5
  import -window "$main" "$pictures/main_window_fonts$1.png"
  import -window "$chart" "$pictures/chart_window_fonts$1.png"
  local w h cw ch
  eval "$(xdotool getwindowgeometry --shell "$main")"; w=$WIDTH; h=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$chart")"; cw=$WIDTH; ch=$HEIGHT
  stop_program
  echo "$w $h $cw $ch"
}

# Within two pixels of 1.25 times: Qt rounds each scaled length.
scaled() {  # small large what
  local expected=$(( ($1 * 125 + 50) / 100 ))
  (( $2 >= expected - 2 && $2 <= expected + 2 )) || fail "$3: $2 pixels with 大きいフォント, $1 without (expected about $expected)"
}

windows_at 1 > "$work/small"
windows_at 2 > "$work/large"
read -r w1 h1 cw1 ch1 < "$work/small"
read -r w2 h2 cw2 ch2 < "$work/large"
echo "小さいフォント: main ${w1}x${h1}, chart ${cw1}x${ch1}; 大きいフォント: main ${w2}x${h2}, chart ${cw2}x${ch2}"
scaled "$w1" "$w2" "main window width"
scaled "$cw1" "$cw2" "chart window width"
scaled "$ch1" "$ch2" "chart window height"
echo "PASS"
