#!/usr/bin/env bash
# Start-up figures of the window under one persistent Xvfb (Mesa's software renderer), for the game
# showing its first page, a bare SDL2 GLES window that shows one cleared frame, and the same window
# drawing one textured quad (the fixed cost of any picture on the software renderer), run in turns:
# - appears: from the launch until the frame that shows the picture is presented (measured by
#   bench/window/first_frame_probe.cpp, loaded into each program), quitting left out;
# - whole process: the run from launch to exit, and its peak resident memory;
# - three pages played: the peak resident memory of one run in which the demo joins the dots of
#   three pages in turn and paints them (each finished page is kept as a picture), stepped frame by
#   frame as fast as the renderer goes, beside the bare window's and the game's first page.
# Usage: bench-startup.sh [BUILD] [RUNS]   (21 turns by default: a single start-up here varies by tens
# of milliseconds, the bare window's too, and medians of fewer turns move by a tenth of the ratio)
set -euo pipefail
build=${1:-build}
runs=${2:-21}
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$data"' EXIT
sleep 1
probe=$(realpath "$build/bench/window/libfirst_frame_probe.so")
# The game presents nothing until its first page is complete (three frames: the play screen is
# built in the first, the dots in the second, and they have their first frame in the third), so
# its first presented frame is the page. It paces its frames at 60 a second once it is shown.
game=(1 "$build/dots" --frames 3 --data-dir "$data/store")
bare=(1 "$build/bench/window/bare_window" 0)
textured=(1 "$build/bench/window/textured_window" 0)
# Appends "appears_seconds whole_seconds peak_kilobytes" for one run of: FRAME PROGRAM ARGS...
measure() {
  local frame=$1 out=$2
  shift 2
  local start
  start=$(date +%s%N)
  DISPLAY=$display DOTS_PROBE_FRAME=$frame DOTS_PROBE_OUT="$data/shown" LD_PRELOAD="$probe" \
    /usr/bin/time -f "%e %M" -o "$data/t" "$@" > /dev/null 2>&1 || true
  awk -v start="$start" -v shown="$(cat "$data/shown")" '{ printf "%.3f %s %s\n", (shown - start) / 1e9, $1, $2 }' \
    "$data/t" >> "$data/$out"
}
DISPLAY=$display "${game[@]:1}" > /dev/null 2>&1 || true  # a first run fills Mesa's shader cache
for _ in $(seq "$runs"); do
  measure "${bare[@]:0:1}" bare "${bare[@]:1}"
  measure "${textured[@]:0:1}" textured "${textured[@]:1}"
  measure "${game[@]:0:1}" game "${game[@]:1}"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { cut -d' ' -f"$2" "$data/$1" | median; }
echo "Start-up to the first page, median of $runs (1280x720, Xvfb, llvmpipe):"
printf "  %-24s %8s %14s %10s\n" "" "appears" "whole process" "peak"
for who in bare textured game; do
  awk -v who="$who" -v a="$(column "$who" 1)" -v w="$(column "$who" 2)" -v k="$(column "$who" 3)" \
    'BEGIN { names["bare"] = "bare SDL2 GLES window"; names["textured"] = "one textured quad"; names["game"] = "game, first page"
             printf "  %-24s %7.3fs %13.2fs %6.1f MiB\n", names[who], a, w, k / 1024 }'
done
awk -v ba="$(column bare 1)" -v ga="$(column game 1)" -v bw="$(column bare 2)" -v gw="$(column game 2)" \
    -v bk="$(column bare 3)" -v gk="$(column game 3)" 'BEGIN {
  printf "  game / bare: appears %.2f (target 1.2), whole process %.2f; %.1f MiB above it (target 25)\n",
         ga / ba, gw / bw, (gk - bk) / 1024 }'
# The pictures it keeps go to the run's own folder, not the user's.
DISPLAY=$display XDG_PICTURES_DIR="$data/pictures" /usr/bin/time -f "%M" -o "$data/pages" "$build/dots" --demo-pages 3 --dt 0.0166667 \
  --data-dir "$data/pages-store" > /dev/null 2>&1 || true
awk -v pk="$(tail -1 "$data/pages")" -v bk="$(column bare 3)" -v gk="$(column game 3)" 'BEGIN {
  printf "  game, three pages played %6.1f MiB peak: %.1f MiB above the bare window, %.1f above the first page (target 5)\n",
         pk / 1024, (pk - bk) / 1024, (pk - gk) / 1024 }'
# Instructions to the first picture on the main thread, counted by callgrind: unlike the times,
# these barely move on a busy machine, so they show what a change saved. Work beside the frames (the
# music's decoding) is left out: how far it gets before the run ends depends on the machine. (The
# GL driver may start a short helper process, counted apart: the program's own count is the largest.)
if command -v valgrind > /dev/null; then
  # Counted over the main thread's whole run (quitting included, as the earlier figures were), and
  # up to the presented frame that shows the picture, where the probe stops callgrind's count.
  instructions() {  # PRELOAD PROGRAM ARGS...
    local preload=$1
    shift
    rm -f "$data"/cg.*
    rm -rf "$data/store"
    DISPLAY=$display DOTS_PROBE_FRAME=1 LD_PRELOAD=$preload \
      valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$data/cg.%p" "$@" > /dev/null 2>&1 || true
    cat "$data"/cg.*-01 | awk '/^totals:/ { if ($2 + 0 > most) most = $2 + 0 } END { print most }'
  }
  bi=$(instructions "" "${bare[@]:1}")
  ti=$(instructions "" "${textured[@]:1}")
  gi=$(instructions "" "${game[@]:1}")
  bs=$(instructions "$probe" "${bare[@]:1}")
  ts=$(instructions "$probe" "${textured[@]:1}")
  gs=$(instructions "$probe" "${game[@]:1}")
  awk -v b="$bi" -v t="$ti" -v g="$gi" -v bs="$bs" -v ts="$ts" -v gs="$gs" 'BEGIN {
    printf "Instructions on the main thread (callgrind, millions):   whole run   to the picture\n"
    printf "  bare SDL2 GLES window                           %9.0f %16.0f\n", b / 1e6, bs / 1e6
    printf "  one textured quad                               %9.0f %16.0f\n", t / 1e6, ts / 1e6
    printf "  game, first page                                %9.0f %16.0f\n", g / 1e6, gs / 1e6
    printf "  game / bare (target 1.2)                        %9.2f %16.2f\n", g / b, gs / bs
    printf "  game / textured quad                            %9.2f %16.2f\n", g / t, gs / ts }'
fi
