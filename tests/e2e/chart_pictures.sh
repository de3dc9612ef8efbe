# Sourced by the end-to-end checks that compare the program's chart window 命式
# with a reference drawing of the expected chart (after program_on_x.sh). Gives:
#   render_reference NAME FOLDER ARGS…   the reference tool run in FOLDER (its
#                                        rizazede.dat applies): NAME.png, NAME.cells
#   chart_mismatches SHOT NAME CELLS_RE  cells whose name matches CELLS_RE that
#                                        differ, and the whole window; empty when it matches
#   wait_for_chart_like NAME CELLS_RE    screenshots the chart window until it
#                                        matches NAME or the bound is reached
# Needs: reference_tool, chart_window (set by the caller).

# Pixel tolerances: colour distance treated as equal, and how many differing
# pixels a cell or the whole window may have before it counts as different.
readonly fuzz=12%
readonly cell_tolerance=4
readonly window_tolerance=60
readonly chart_width=$(px 7095) chart_height=$(px 6705)
readonly paint_limit=20

render_reference() {  # name folder reference-tool-arguments…
  local name=$1 folder=$2
  shift 2
  (cd "$folder" && QT_QPA_PLATFORM=offscreen "$reference_tool" "$@" --png "$work/$name.png" --cells "$work/$name.cells") ||
    fail "reference $name ($*) not drawn (exit $?)"
}

differing_pixels() {  # picture reference [crop] → count of pixels beyond the fuzz
  local crop=${3:+[$3]}
  compare -metric AE -fuzz "$fuzz" "$1$crop" "$2$crop" null: 2>&1 >/dev/null || true
}

chart_cells() { grep -E "^($2)"$'\t' "$1"; }  # cells-file name-regex

chart_mismatches() {  # screenshot reference-name cells-regex
  local shot=$1 ref=$work/$2 name x y w h shown caption n report=
  while IFS=$'\t' read -r name x y w h shown caption; do
    [ "$shown" = 1 ] || continue
    n=$(differing_pixels "$shot" "$ref.png" "${w}x${h}+${x}+${y}")
    [[ "$n" =~ ^[0-9]+$ ]] || { report+="$name: compare failed ($n); "; continue; }
    [ "$n" -le "$cell_tolerance" ] || report+="$name ($caption): $n pixels; "
  done < <(chart_cells "$ref.cells" "$3")
  n=$(differing_pixels "$shot" "$ref.png")
  [[ "$n" =~ ^[0-9]+$ ]] && [ "$n" -le "$window_tolerance" ] || report+="whole window: $n pixels; "
  echo "$report"
}

# Painting may follow the window's mapping; look again until it matches or the bound is reached.
wait_for_chart_like() {  # reference-name cells-regex → fails with the report
  local shot=$work/screen-$1.png report="not taken" size deadline=$(( SECONDS + paint_limit ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if import -window "$chart_window" "$shot" 2>/dev/null; then
      size=$(identify -format '%wx%h' "$shot")
      if [ "$size" = "${chart_width}x${chart_height}" ]; then
        report=$(chart_mismatches "$shot" "$1" "$2")
        [ -z "$report" ] && return 0
      else
        report="window is $size, not ${chart_width}x${chart_height}"
      fi
    fi
    sleep 0.1
  done
  KEEP_PROGRAM_FILES=1
  fail "chart window differs from the reference $1: $report"
}
